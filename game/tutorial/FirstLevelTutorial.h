#pragma once
// The first level's tutorial: it teaches the one move of the game. On level
// 1's board the first screw sits in the second board hole and the first
// board hole is free; the hand taps the screw's hole ("tap to unscrew"),
// then, once the screw is picked, the free hole ("tap to place"). Dropping
// the screw brings the first hint back. When the screw has left its hole
// the tutorial is finished for good; the rest of the level plays as usual,
// the countdown held and the page's exit, label and timer hidden.
#include <string>

#include "engine/events/Event.h"
#include "engine/math/Color.h"
#include "engine/objects/ObjectId.h"
#include "game/tutorial/BaseTutorial.h"

namespace Brakmor {

class BaseHoleBehavior;
class ScrewBehavior;
class UIGame;

class FirstLevelTutorial final : public BaseTutorial {
 public:
  static constexpr int FONT_SIZE = 52;
  // The hints sit this far below the screw's hole and above the free hole, board units.
  static constexpr float FIRST_MESSAGE_OFFSET = -2.8f;
  static constexpr float SECOND_MESSAGE_OFFSET = 2.4f;

  engine::Color textHighlightColor{1.0f, 0.0f, 0.0f, 1.0f};
  std::string firstMessage = "<color={0}>Tap</color> to unscrew!";
  std::string secondMessage = "<color={0}>Tap</color> to place screw!";

  FirstLevelTutorial() : BaseTutorial(TutorialID::FirstLevel, false) {}

  void Init() override;
  void StartTutorial() override;

  // 0 before the level, 1 showing the screw, 2 showing the free hole, 3 done.
  int Step() const override { return step; }

 protected:
  void OnDestroy() override;

 private:
  void OnLevelLoaded();
  void ShowFirstHint();
  void ShowSecondHint();
  void OnBottomHoleStateChanged(bool occupied);
  void StandDown();
  void Unsubscribe();

  engine::Weak<UIGame> gameUI;
  engine::Weak<ScrewBehavior> screw;
  engine::Weak<BaseHoleBehavior> bottomHole;
  engine::Weak<BaseHoleBehavior> topHole;
  engine::EventToken levelLoadedToken = 0;
  engine::EventToken holeToken = 0;
  engine::EventToken selectedToken = 0;
  engine::EventToken deselectedToken = 0;
  int step = 0;
};

}  // namespace Brakmor
