/*
 * Holds the live save container in one state object and decides when it is read and written. Init
 * resets that state, creates the receiver, then loads the stored container or starts an empty one.
 * From then on the receiver moves the clock through UpdateTime and calls Save, which does nothing
 * until MarkAsSaveIsRequired has been called, unless forced. Typed look-ups reach the container
 * through LoadedSave and so get nullptr until loading has finished.
 */
#include "core/save/SaveController.h"

#include "core/save/BaseSaveWrapper.h"
#include "core/save/SaveCallbackReceiver.h"
#include "core/save/Serializer.h"
#include "engine/objects/GameObject.h"
#include "engine/time/Time.h"

namespace Brakmor {
namespace {

struct SaveControllerState {
  std::unique_ptr<GlobalSave> globalSave;
  bool isSaveLoaded = false;
  bool isSaveRequired = false;
  SimpleCallback onSaveLoaded;  // outlives Reset: subscribers come before Init
  // Weak, so a receiver destroyed elsewhere reads as nullptr in Reset.
  engine::Weak<SaveCallbackReceiver> receiver;
};

SaveControllerState& Current() {
  static SaveControllerState state;
  return state;
}

}  // namespace

void SaveController::Reset() {
  SaveControllerState& state = Current();
  // The receiver outlives scene changes and its routines loop forever, so a second Init would
  // otherwise leave two of them saving.
  if (SaveCallbackReceiver* old = state.receiver.Get()) engine::GameObject::Destroy(&old->GetGameObject());
  state.globalSave.reset();
  state.isSaveLoaded = false;
  state.isSaveRequired = false;
  state.receiver.Reset();
}

void SaveController::Init(float autoSaveDelay, bool clearSave, float overrideTime) {
  // Must come first: Load returns at once while isSaveLoaded is still set.
  Reset();
  SaveControllerState& state = Current();
  Serializer::Init();
  SaveCallbackReceiver* receiver = SaveCallbackReceiver::Create();
  state.receiver = receiver;
  // Exactly -1 selects the engine's clock; another negative value, such as -2, is used as the time
  // itself.
  const float time = overrideTime == -1.0f ? engine::Time::GameTime() : overrideTime;
  if (clearSave) {
    InitClear(time);
  } else {
    Load(time);
  }
  if (autoSaveDelay > 0.0f && receiver != nullptr) receiver->StartAutoSave(autoSaveDelay);
}

void SaveController::Load(float time) {
  SaveControllerState& state = Current();
  if (state.isSaveLoaded) return;
  state.globalSave = BaseSaveWrapper::ActiveWrapper().Load(SAVE_FILE_NAME);
  state.globalSave->Init(time);
  engine::Log::Info("[Save Controller]: Save is loaded!");
  // Set before the callbacks run, so that subscribers can already fetch save objects.
  state.isSaveLoaded = true;
  state.onSaveLoaded.Invoke();
}

// Does not invoke onSaveLoaded, and the stored file stays as it is until a save replaces it.
void SaveController::InitClear(float time) {
  SaveControllerState& state = Current();
  state.globalSave = std::make_unique<GlobalSave>();
  state.globalSave->Init(time);
  engine::Log::Info("[Save Controller]: Created clear save!");
  state.isSaveLoaded = true;
}

void SaveController::Save(bool forceSave, bool useThreads) {
  SaveControllerState& state = Current();
  if (!forceSave && !state.isSaveRequired) return;
  if (state.globalSave == nullptr) return;
  // Must precede the write, since it turns the live objects into the text that gets stored.
  state.globalSave->Flush(true);
  BaseSaveWrapper& wrapper = BaseSaveWrapper::ActiveWrapper();
  wrapper.Save(*state.globalSave, SAVE_FILE_NAME, useThreads && wrapper.UseThreads());
  engine::Log::Info("[Save Controller]: Game is saved!");
  state.isSaveRequired = false;
}

void SaveController::MarkAsSaveIsRequired() { Current().isSaveRequired = true; }

void SaveController::UpdateTime(float time) {
  if (GlobalSave* save = Current().globalSave.get()) save->time = time;
}

// Leaves isSaveRequired alone, so a pending mark still makes the next Save write the live
// container over this one.
void SaveController::SaveCustom(GlobalSave& globalSave) {
  globalSave.Flush(false);
  BaseSaveWrapper& wrapper = BaseSaveWrapper::ActiveWrapper();
  wrapper.Save(globalSave, SAVE_FILE_NAME, wrapper.UseThreads());
}

void SaveController::DeleteSaveFile() { BaseSaveWrapper::ActiveWrapper().Delete(SAVE_FILE_NAME); }

std::unique_ptr<GlobalSave> SaveController::GetGlobalSave() {
  std::unique_ptr<GlobalSave> save = BaseSaveWrapper::ActiveWrapper().Load(SAVE_FILE_NAME);
  // Fills the list that Find searches from the loaded array.
  save->Init(engine::Time::GameTime());
  return save;
}

bool SaveController::IsSaveLoaded() { return Current().isSaveLoaded; }

float SaveController::GameTime() {
  const GlobalSave* save = Current().globalSave.get();
  // With 100 s stored, the last flush at clock 20 and the clock now at 50, this gives 130.
  return save ? save->GameTime() : 0.0f;
}

Nrbf::DateTime SaveController::LastExitTime() {
  const GlobalSave* save = Current().globalSave.get();
  return save ? save->LastExitTime() : Nrbf::DateTime{};
}

SimpleCallback& SaveController::OnSaveLoaded() { return Current().onSaveLoaded; }

GlobalSave* SaveController::LoadedSave() {
  SaveControllerState& state = Current();
  if (!state.isSaveLoaded || state.globalSave == nullptr) {
    engine::Log::Error("Save controller has not been initialized");
    return nullptr;
  }
  return state.globalSave.get();
}

}  // namespace Brakmor
