#pragma once
// The object that outlives every scene and writes the save: within
// `PROMPT_SAVE_DELAY` of real time after some part marked a save as required
// (a phone's system may kill a backgrounded game without a word, so progress
// cannot wait for the game to close), when the application loses focus, and
// every `autoSaveDelay` seconds of game time when the periodic auto-save runs.
// Each writes only when a save is required. Each frame it moves the save's
// clock to the engine's game time, so that every save adds the time played
// since the one before to the stored game time.
#include "engine/objects/Component.h"
#include "engine/routines/Routine.h"

namespace Brakmor {

class SaveCallbackReceiver : public engine::Component {
 public:
  static constexpr const char* OBJECT_NAME = "[SAVE CALLBACK RECIEVER]";
  // Seconds of real time: a burst of changes (a slider dragged) is one write.
  static constexpr float PROMPT_SAVE_DELAY = 0.5f;

  // A new receiver object, kept across scene loads, already saving promptly;
  // nullptr without an engine.
  static SaveCallbackReceiver* Create();
  void StartAutoSave(float delay);

 protected:
  void Update() override;
  void OnApplicationFocus(bool hasFocus) override;

 private:
  static engine::Routine PromptSave();
  static engine::Routine AutoSave(float delay);
};

}  // namespace Brakmor
