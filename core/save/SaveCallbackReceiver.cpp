#include "core/save/SaveCallbackReceiver.h"

#include "core/save/SaveController.h"
#include "engine/objects/GameObject.h"
#include "engine/time/Time.h"

namespace Brakmor {

SaveCallbackReceiver* SaveCallbackReceiver::Create() {
  engine::GameObject* object = engine::GameObject::Create(OBJECT_NAME);
  if (object == nullptr) return nullptr;
  object->DontDestroyOnLoad();
  auto& receiver = object->AddComponent<SaveCallbackReceiver>();
  receiver.StartRoutine(PromptSave());
  return &receiver;
}

void SaveCallbackReceiver::StartAutoSave(float delay) { StartRoutine(AutoSave(delay)); }

void SaveCallbackReceiver::Update() { SaveController::UpdateTime(engine::Time::GameTime()); }

void SaveCallbackReceiver::OnApplicationFocus(bool hasFocus) {
  if (!hasFocus) SaveController::Save(false, true);
}

// Real time, so that a paused game (a page or an ad holding game time)
// still writes what the player did before it paused.
engine::Routine SaveCallbackReceiver::PromptSave() {
  while (true) {
    co_await engine::WaitSecondsRealtime{PROMPT_SAVE_DELAY};
    SaveController::Save(false, true);
  }
}

engine::Routine SaveCallbackReceiver::AutoSave(float delay) {
  while (true) {
    // The wait comes first, so the first automatic save falls one full delay after the start.
    co_await engine::WaitSeconds{delay};
    SaveController::Save(false, true);
  }
}

}  // namespace Brakmor
