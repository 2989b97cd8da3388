/*
 * Folds group settings from an object up through its ancestors, starting with a group on the
 * object itself.
 */
#include "engine/ui/CanvasGroup.h"

#include <algorithm>

#include "engine/objects/GameObject.h"

namespace engine {
namespace {

// Disabled groups are skipped, and a visitor that returns false ends the climb.
template <class Visit>
void ForEachGroup(const GameObject& object, Visit visit) {
  for (const Transform* t = &object.GetTransform(); t != nullptr; t = t->Parent()) {
    if (auto* group = t->GetGameObject().GetComponent<CanvasGroup>(); group && group->Enabled()) {
      if (!visit(*group)) return;
    }
  }
}

}  // namespace

float CanvasGroup::AlphaOf(const GameObject& object) {
  float alpha = 1.0f;
  ForEachGroup(object, [&](const CanvasGroup& g) {
    // Each factor is clamped before multiplying, so no group can brighten what another fades: 0.5
    // under 0.5 gives 0.25.
    alpha *= std::clamp(g.alpha, 0.0f, 1.0f);
    return true;
  });
  return alpha;
}

bool CanvasGroup::InteractableOf(const GameObject& object) {
  bool result = true;
  ForEachGroup(object, [&](const CanvasGroup& g) {
    result = g.interactable;
    // The first group that says no settles it; a group further up cannot turn it back on.
    return result;
  });
  return result;
}

bool CanvasGroup::BlocksRaycastsOf(const GameObject& object) {
  bool result = true;
  ForEachGroup(object, [&](const CanvasGroup& g) {
    result = g.blocksRaycasts;
    return result;
  });
  return result;
}

}  // namespace engine
