#include "core/save/SaveCallbackReceiver.h"

#include "core/save/SaveController.h"
#include "engine/objects/GameObject.h"
#include "engine/time/Time.h"

namespace Brakmor {

SaveCallbackReceiver* SaveCallbackReceiver::Create() {
  engine::GameObject* object = engine::GameObject::Create(OBJECT_NAME);
  if (object == nullptr) return nullptr;
  object->DontDestroyOnLoad();
  return &object->AddComponent<SaveCallbackReceiver>();
}

void SaveCallbackReceiver::StartAutoSave(float delay) { StartRoutine(AutoSave(delay)); }

void SaveCallbackReceiver::Update() { SaveController::UpdateTime(engine::Time::GameTime()); }

void SaveCallbackReceiver::OnApplicationFocus(bool hasFocus) {
  if (!hasFocus) SaveController::Save(false, true);
}

engine::Routine SaveCallbackReceiver::AutoSave(float delay) {
  while (true) {
    co_await engine::WaitSeconds{delay};
    SaveController::Save(false, true);
  }
}

}  // namespace Brakmor
