#pragma once
// The object that outlives every scene and saves when the application
// loses focus, and every `autoSaveDelay` seconds of game time when the
// auto-save runs. Both save only when a save is required. Each frame it
// moves the save's clock to the engine's game time, so that every save adds
// the time played since the one before to the stored game time.
#include "engine/objects/Component.h"
#include "engine/routines/Routine.h"

namespace Brakmor {

class SaveCallbackReceiver : public engine::Component {
 public:
  static constexpr const char* OBJECT_NAME = "[SAVE CALLBACK RECIEVER]";

  // A new receiver object, kept across scene loads; nullptr without an engine.
  static SaveCallbackReceiver* Create();
  void StartAutoSave(float delay);

 protected:
  void Update() override;
  void OnApplicationFocus(bool hasFocus) override;

 private:
  static engine::Routine AutoSave(float delay);
};

}  // namespace Brakmor
