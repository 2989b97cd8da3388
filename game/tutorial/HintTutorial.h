#pragma once
// The hint's first use: while the first hint is shown, a short instruction
// says what a hint is, and that one is on the house. It is recorded finished
// the moment it shows (a game closed during it does not hand out another
// free hint); the instruction goes once that hint is over.
#include <string>

#include "game/tutorial/BaseTutorial.h"

namespace Brakmor {

class HintTutorial final : public BaseTutorial {
 public:
  static constexpr int FONT_SIZE = 52;
  // Board units: the instruction sits under the board, clear of the hand.
  static constexpr float MESSAGE_HEIGHT = -5.6f;
  static constexpr int STEP_SHOWN = 1;

  HintTutorial() : BaseTutorial(TutorialID::Hint, true) {}

  std::string message = "A <color={0}>hint</color> shows the next move<br>of a way out. This one is free!";
  engine::Color textHighlightColor{0.2f, 0.7f, 0.25f, 1.0f};

  void Init() override { InitSave(); }
  int Step() const override { return step; }

  // The first hint is on the house.
  bool GivesNextHint() const { return !IsFinished(); }
  // The first hint is shown: the instruction appears and the lesson is recorded.
  void StartTutorial() override;
  // That hint is over (its move made or set aside).
  void HintOver();

 private:
  int step = 0;
};

}  // namespace Brakmor
