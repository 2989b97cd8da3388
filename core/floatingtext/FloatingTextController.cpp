/*
 * Maps hashed names to pools of text copies and serves spawns through one current controller.
 * AddCase fills the list, Init then builds a pool and a link for each valid case, and the static
 * spawn functions look cases up there. A copy is not handed back by the caller: the text variants
 * deactivate themselves when their animation ends. Unload empties the scene of texts but keeps
 * pools and links, while OnDestroy gives up both.
 */
#include "core/floatingtext/FloatingTextController.h"

#include "core/common/NameHash.h"
#include "core/pool/PoolManager.h"
#include "engine/log/Log.h"
#include "engine/objects/GameObject.h"

namespace Brakmor {
namespace {
FloatingTextController* floatingTextController = nullptr;
}

void FloatingTextController::AddCase(std::string name, FloatingTextBaseBehavior* floatingTextBehavior) {
  // Call this before Init only: the links point into this vector, and growing it may move the
  // cases and leave those pointers dangling.
  floatingTextCases.push_back({std::move(name), floatingTextBehavior, nullptr});
}

void FloatingTextController::Init() {
  // The latest controller to run Init serves the static calls.
  floatingTextController = this;
  floatingTextLink.clear();
  for (FloatingTextCase& textCase : floatingTextCases) {
    if (textCase.name.empty()) {
      engine::Log::Error(
          "[Floating Text]: Floating Text initialization failed. A unique name (ID) must be provided. Please ensure "
          "the 'name' field is not empty before proceeding.");
      continue;
    }
    if (textCase.floatingTextBehavior == nullptr) {
      engine::Log::Error(engine::Format(
          "Floating Text ({0}) initialization failed. No Floating Text Behavior linked. Please assign a valid Floating "
          "Text Behavior before proceeding.",
          textCase.name));
      continue;
    }
    // Uniqueness is judged by hash, so two different names with the same hash also count as a
    // duplicate.
    const std::int32_t key = NameHash(textCase.name);
    // One case per name: a second one of the same name is left out.
    if (floatingTextLink.contains(key)) {
      engine::Log::Error(engine::Format("[Floating Text]: Floating Text ({0}) is already registered!", textCase.name));
      continue;
    }
    engine::GameObject& templateObject = textCase.floatingTextBehavior->GetGameObject();
    textCase.floatingTextPool = std::make_unique<Pool>(&templateObject, templateObject.Name());
    // Linked only once the pool exists, which lets SpawnFloatingText use the pool without a check.
    floatingTextLink.emplace(key, &textCase);
  }
}

FloatingTextBaseBehavior* FloatingTextController::SpawnFloatingText(std::string_view name, const std::string& text,
                                                                    glm::vec3 position, glm::quat rotation,
                                                                    engine::Color color) {
  return SpawnFloatingText(NameHash(name), text, position, rotation, color);
}

FloatingTextBaseBehavior* FloatingTextController::SpawnFloatingText(std::int32_t hash, const std::string& text,
                                                                    glm::vec3 position, glm::quat rotation,
                                                                    engine::Color color) {
  // Without a controller, a linked case or a free copy the result is null, and nothing is logged
  // here, so callers have to check it.
  if (floatingTextController == nullptr) return nullptr;
  const auto found = floatingTextController->floatingTextLink.find(hash);
  if (found == floatingTextController->floatingTextLink.end()) return nullptr;
  engine::GameObject* copy = found->second->floatingTextPool->GetPooledObject();
  if (copy == nullptr) return nullptr;
  // Position comes before Activate because variants take their starting point from the transform
  // at that moment.
  copy->GetTransform().SetPosition(position);
  copy->GetTransform().SetRotation(rotation);
  copy->SetActive(true);
  auto* behavior = copy->GetComponent<FloatingTextBaseBehavior>();
  if (behavior != nullptr) behavior->Activate(text, color);
  return behavior;
}

void FloatingTextController::Unload() {
  if (floatingTextController == nullptr) return;
  for (FloatingTextCase& textCase : floatingTextController->floatingTextCases) {
    // Cases that Init rejected have no pool.
    if (textCase.floatingTextPool) textCase.floatingTextPool->ReturnToPoolEverything(true);
  }
}

void FloatingTextController::OnDestroy() {
  for (FloatingTextCase& textCase : floatingTextCases) {
    if (textCase.floatingTextPool) PoolManager::DestroyPool(textCase.floatingTextPool.get());
  }
  floatingTextLink.clear();
  // If another controller has run Init since, it stays registered.
  if (floatingTextController == this) floatingTextController = nullptr;
}

}  // namespace Brakmor
