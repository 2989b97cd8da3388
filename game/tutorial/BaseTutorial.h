#pragma once
// A tutorial living on a scene object. It is in the registry while it is
// enabled; with autoInitialise it initialises itself as it is enabled
// (nothing else starts the booster tutorials). Each tutorial keeps its saved
// record and answers IsActive, IsFinished and Progress from it.
#include <string>

#include "engine/math/Color.h"
#include "engine/objects/Component.h"
#include "game/tutorial/ITutorial.h"
#include "game/tutorial/TutorialBaseSave.h"

namespace Brakmor {

class BaseTutorial : public engine::Component, public ITutorial {
 public:
  BaseTutorial(TutorialID tutorialId, bool autoInitialise) : tutorialId(tutorialId), autoInitialise(autoInitialise) {}

  TutorialID TutorialId() const override { return tutorialId; }
  bool IsInitialised() const override { return isInitialised; }
  bool IsActive() const override { return saveData != nullptr && saveData->isActive; }
  bool IsFinished() const override { return saveData != nullptr && saveData->isFinished; }
  int Progress() const override { return saveData != nullptr ? saveData->progress : 0; }
  // Marks the record finished (once) and asks for a save.
  void FinishTutorial() override;
  void Unload() override {}
  // Where the script stands: 0 not under way, then the tutorial's own steps.
  virtual int Step() const = 0;
  // Under way: started and not finished.
  bool IsRunning() const { return Step() > 0 && !IsFinished(); }

  // A message's "{0}" replaced by `color` as "#RRGGBB" (each channel
  // clamped to 0..1; alpha is not written).
  static std::string FormatMessage(const std::string& format, engine::Color color);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  // Sets isInitialised and fetches the saved record.
  void InitSave();

  TutorialID tutorialId;
  bool autoInitialise;
  bool isInitialised = false;
  TutorialBaseSave* saveData = nullptr;
};

}  // namespace Brakmor
