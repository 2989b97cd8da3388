#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <vector>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UIInput.h"
#include "tests/ui/GamePagesFixture.h"

namespace ui_pages {
namespace {

using Brakmor::StageBehavior;
using Brakmor::TimeSpan;
using Brakmor::UIController;
using Brakmor::UIGame;
using Brakmor::UILevelNumberText;

class UIGameTest : public GamePagesTest {
 protected:
  void SetUp() override {
    GamePagesTest::SetUp();
    BuildPages();
  }

  // The row as drawn: "M" for an active marker, "M*" once reached, "-" for a gap.
  std::string Row() const {
    std::string row;
    engine::Transform& container = game->stagePanel.containerTransform.Get()->GetTransform();
    for (size_t i = 0; i < container.ChildCount(); ++i) {
      engine::GameObject& child = container.GetChild(i).GetGameObject();
      if (!child.ActiveSelf()) continue;
      if (const StageBehavior* stage = child.GetComponent<StageBehavior>()) {
        row += stage->centerImage.Get()->color == stage->activeColor ? "M*" : "M";
      } else {
        row += "-";
      }
    }
    return row;
  }

  engine::CanvasGroup& Indicator() const { return *game->noMoreMovesIndicator.Get(); }
};

TEST_F(UIGameTest, StageMarkersReadMarkerGapMarkerAndFillUpFromTheLeft) {
  game->SpawnLevelStages(1);
  EXPECT_EQ(Row(), "");  // a one-stage level shows no marker
  game->SetActiveStage(0);
  EXPECT_EQ(Row(), "");

  game->SpawnLevelStages(3);
  game->SetActiveStage(0);
  EXPECT_EQ(Row(), "M*-M-M");
  game->SetActiveStage(1);
  EXPECT_EQ(Row(), "M*-M*-M");
  game->SetActiveStage(1);  // the stage replayed
  game->SetActiveStage(3);  // outside the row: ignored
  game->SetActiveStage(-1);
  EXPECT_EQ(Row(), "M*-M*-M");

  // Laid out left to right in stage order.
  Frames(1);
  const auto& stages = game->stagePanel.Stages();
  ASSERT_EQ(stages.size(), 3u);
  float x = -1.0f;
  for (const auto& stage : stages) {
    const float centre = engine::RectTransform::Of(stage.Get()->GetGameObject()).ScreenRect().Center().x;
    EXPECT_GT(centre, x);
    x = centre;
  }

  // The next level reuses the pooled pieces, back in their default colour.
  game->SpawnLevelStages(2);
  EXPECT_EQ(Row(), "M-M");
  game->GideLevelStages();
  EXPECT_EQ(Row(), "");
  EXPECT_TRUE(game->stagePanel.Stages().empty());
}

TEST_F(UIGameTest, TheCountdownReadsMinutesAndSeconds) {
  const std::pair<double, const char*> cases[] = {{75.0, "01:15"}, {0.0, "00:00"}, {59.999, "00:59"}, {600.0, "10:00"}};
  for (const auto& [seconds, text] : cases) {
    EXPECT_EQ(Brakmor::TimerVisualiser::Format(TimeSpan::FromSeconds(seconds)), text) << seconds;
  }
}

// From 00:10 the time is red and beats once per second change; at 00:00 it
// stays red and still.
TEST_F(UIGameTest, TheLastTenSecondsOfTheCountdownAreRedAndPulse) {
  Brakmor::TimerVisualiser& display = *game->GameplayTimer();
  engine::Label& text = *display.timerText.Get();
  engine::Transform& t = text.GetTransform();
  const std::pair<double, bool> cases[] = {{75.0, false}, {11.0, false}, {10.99, true}, {3.0, true}, {0.0, true}};
  for (const auto& [seconds, red] : cases) {
    display.OnTimeChanged(TimeSpan::FromSeconds(seconds));
    EXPECT_EQ(text.color, red ? display.warningColor : display.defaultColor) << seconds;
    Frames(4);
    EXPECT_EQ(t.LocalScale().x > 1.01f, red && seconds > 0.0) << seconds;
    Frames(30);  // the beat is over well within the second
    EXPECT_FLOAT_EQ(t.LocalScale().x, 1.0f) << seconds;
  }
  // Hidden mid-beat, the time is back at its size.
  display.OnTimeChanged(TimeSpan::FromSeconds(5.0));
  Frames(4);
  display.Hide();
  EXPECT_FLOAT_EQ(t.LocalScale().x, 1.0f);
}

// Levels past the authored ones run to many digits: the label is written
// smaller to stay inside its slot, clear of the countdown and the top buttons
// (the hint button among them).
TEST_F(UIGameTest, ALevelLabelOfAnyLengthStaysInsideItsSlot) {
  EnableTimer(60.0f);
  Brakmor::GameplayTimer timer;
  timer.SetMaxTime(60.0f);
  game->SetLevelTimer(&timer);
  UIController::ShowPage<UIGame>();
  engine::Label& text = *UILevelNumberText::LevelNumberText();
  const float fullSize = text.fontSize;
  const engine::RectTransform& slot = engine::RectTransform::Of(text.GetGameObject());
  for (const int number : {7, 1234, 98765, 123456789, 3}) {
    SCOPED_TRACE(number);
    game->UpdateLevelNumber(number);
    Frames(1);
    EXPECT_LE(text.PreferredWidth(), slot.SizeDelta().x);
    EXPECT_LE(text.fontSize, fullSize);
    const engine::Rect label = slot.ScreenRect();
    for (engine::GameObject* other :
         {&game->GameplayTimer()->GetGameObject(), &game->exitButton.Get()->GetGameObject(),
          &game->replayButton.Get()->GetGameObject(), &game->hintButton.Get()->GetGameObject()}) {
      const engine::Rect r = engine::RectTransform::Of(*other).ScreenRect();
      const engine::Rect overlap = label.Intersect(r);
      EXPECT_TRUE(overlap.width <= 0.0f || overlap.height <= 0.0f) << other->Name();
    }
  }
  EXPECT_FLOAT_EQ(text.fontSize, fullSize);  // a short number at full size again
}

TEST_F(UIGameTest, TheCountdownFollowsTheStageTimerWhileThePageIsShown) {
  EnableTimer(75.0f);
  Brakmor::GameplayTimer timer;
  timer.SetMaxTime(75.0f);
  timer.Begin();
  game->SetLevelTimer(&timer);
  Brakmor::TimerVisualiser& display = *game->GameplayTimer();
  UIController::ShowPage<UIGame>();
  EXPECT_TRUE(display.GetGameObject().ActiveSelf());
  EXPECT_EQ(display.timerText.Get()->Text(), "01:15");  // right at once
  Frames(1);
  timer.Tick();
  EXPECT_EQ(display.timerText.Get()->Text(), "01:14");

  UIController::HidePage<UIGame>();
  EXPECT_FALSE(display.GetGameObject().ActiveSelf());
  EXPECT_TRUE(timer.OnTimeSpanChanged.Empty());
}

TEST_F(UIGameTest, WithTheTimerOffTheCountdownIsNeverShown) {
  Brakmor::GameplayTimer timer;
  game->SetLevelTimer(&timer);
  UIController::ShowPage<UIGame>();
  Frames(30);
  EXPECT_FALSE(game->GameplayTimer()->GetGameObject().ActiveSelf());
  EXPECT_TRUE(timer.OnTimeSpanChanged.Empty());
}

TEST_F(UIGameTest, NoMoreMovesFadesInAndOutAndAShownHintIsLeftAlone) {
  game->HideNoMoreMovesIndicator(false);  // inactive: nothing happens
  EXPECT_FALSE(Indicator().GetGameObject().ActiveSelf());

  game->ShowNoMoreMovesIndicator();
  EXPECT_TRUE(Indicator().GetGameObject().ActiveSelf());
  Frames(9);  // 0.15 s of 0.3 s
  EXPECT_GT(Indicator().alpha, 0.2f);
  EXPECT_LT(Indicator().alpha, 0.8f);
  Frames(12);
  EXPECT_FLOAT_EQ(Indicator().alpha, 1.0f);
  game->ShowNoMoreMovesIndicator();  // fully shown: nothing happens
  Frames(1);
  EXPECT_FLOAT_EQ(Indicator().alpha, 1.0f);

  // Half way out, shown again: it fades back in from where it stands.
  game->HideNoMoreMovesIndicator(false);
  Frames(9);
  const float half = Indicator().alpha;
  EXPECT_LT(half, 0.8f);
  game->ShowNoMoreMovesIndicator();
  Frames(1);
  EXPECT_GE(Indicator().alpha, half);
  Frames(20);
  EXPECT_FLOAT_EQ(Indicator().alpha, 1.0f);

  game->HideNoMoreMovesIndicator(false);
  Frames(21);
  EXPECT_FLOAT_EQ(Indicator().alpha, 0.0f);
  EXPECT_FALSE(Indicator().GetGameObject().ActiveSelf());
}

TEST_F(UIGameTest, HidingThePageRemovesTheHintAtOnce) {
  UIController::ShowPage<UIGame>();
  game->ShowNoMoreMovesIndicator();
  Frames(30);
  UIController::HidePage<UIGame>();
  EXPECT_FALSE(Indicator().GetGameObject().ActiveSelf());
  EXPECT_FLOAT_EQ(Indicator().alpha, 0.0f);
}

// A message left up by a tutorial never outlives the page: showing and
// hiding it both take the box down.
TEST_F(UIGameTest, ShowingOrHidingThePageTakesTheMessageBoxDown) {
  const engine::GameObject& box = game->MessageBox().rectTransform.Get()->GetGameObject();
  for (const bool showing : {true, false}) {
    SCOPED_TRACE(showing);
    if (!showing) UIController::ShowPage<UIGame>();
    game->MessageBox().Activate("Tap the screw", glm::vec3(0.0f), 40);
    ASSERT_TRUE(box.ActiveSelf());
    if (showing) {
      UIController::ShowPage<UIGame>();
    } else {
      UIController::HidePage<UIGame>();
    }
    EXPECT_FALSE(box.ActiveSelf());
  }
}

TEST_F(UIGameTest, TheLevelLabelAnimatesOnceWhenShownTwice) {
  game->UpdateLevelNumber(3);
  EXPECT_EQ(UILevelNumberText::LevelNumberText()->Text(), "LEVEL 3");
  EXPECT_FALSE(UILevelNumberText::IsDisplayed());
  engine::Transform& t = label->GetTransform();

  UIController::ShowPage<UIGame>();  // shows the label
  EXPECT_TRUE(UILevelNumberText::IsDisplayed());
  Frames(8);
  const float growing = t.LocalScale().x;
  EXPECT_GT(growing, 0.0f);
  UILevelNumberText::Show(false);  // already displayed: no second pop from 0
  Frames(1);
  EXPECT_GE(t.LocalScale().x, growing);
  Frames(30);
  EXPECT_FLOAT_EQ(t.LocalScale().x, 1.0f);

  // Hidden with the page; displayed until the pop-out has ended.
  UIController::HidePage<UIGame>();
  EXPECT_TRUE(UILevelNumberText::IsDisplayed());
  Frames(40);
  EXPECT_FALSE(UILevelNumberText::IsDisplayed());
  EXPECT_FALSE(UILevelNumberText::LevelNumberText()->Enabled());
}

TEST_F(UIGameTest, TheStageCompleteOverlayCallsBackOnceWhileTheBoardIsHiddenThenGoesAway) {
  UIController::ShowPage<UIGame>();
  Frames(30);
  Brakmor::StageCompletePopup& popup = *game->stageCompletePopup.Get();
  EXPECT_FALSE(popup.GetGameObject().ActiveSelf());
  EXPECT_FALSE(engine::UIInput::IsPointerOverUI(ScreenCenter()));  // taps reach the board

  std::vector<float> coverAtCall;
  game->ShowStageComplete([&] { coverAtCall.push_back(popup.GetGameObject().GetComponent<engine::CanvasGroup>()->alpha); });
  EXPECT_TRUE(popup.GetGameObject().ActiveSelf());
  Frames(1);
  EXPECT_TRUE(engine::UIInput::IsPointerOverUI(ScreenCenter()));  // the board takes no taps meanwhile
  Frames(120);  // 2 s, past the whole animation
  EXPECT_EQ(coverAtCall, std::vector<float>{1.0f});
  EXPECT_FALSE(popup.GetGameObject().ActiveSelf());
  EXPECT_FALSE(engine::UIInput::IsPointerOverUI(ScreenCenter()));

  // A second Show before the first has covered the board: only the new callback runs.
  int first = 0;
  int second = 0;
  game->ShowStageComplete([&] { ++first; });
  Frames(5);
  game->ShowStageComplete([&] { ++second; });
  Frames(120);
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);
  EXPECT_FALSE(popup.GetGameObject().ActiveSelf());

  // Shown again as the cover lifts, after the board was swapped: it plays
  // again, so the new callback runs too, under a full cover.
  game->ShowStageComplete([] {});
  const engine::CanvasGroup& cover = *popup.GetGameObject().GetComponent<engine::CanvasGroup>();
  for (int frame = 0; frame < 120 && !(frame > 30 && cover.alpha < 0.9f); ++frame) Frames(1);
  ASSERT_LT(cover.alpha, 0.9f);
  ASSERT_TRUE(popup.GetGameObject().ActiveSelf());
  coverAtCall.clear();
  game->ShowStageComplete([&] { coverAtCall.push_back(cover.alpha); });
  Frames(150);
  EXPECT_EQ(coverAtCall, std::vector<float>{1.0f});
  EXPECT_FALSE(popup.GetGameObject().ActiveSelf());
}

// The overlay's animation: the card springs up from under its size and its
// check badge pops in after it, both at rest by the time the board is hidden.
TEST_F(UIGameTest, TheStageCompleteCardSpringsUpAndItsBadgePopsIn) {
  UIController::ShowPage<UIGame>();
  Frames(30);
  Brakmor::StageCompletePopup& popup = *game->stageCompletePopup.Get();
  engine::Transform& card = *popup.GetTransform().Find("Card");
  engine::Transform& badge = *card.Find("Badge");
  float cardAtCover = 0.0f;
  float badgeAtCover = 0.0f;
  game->ShowStageComplete([&] {
    cardAtCover = card.LocalScale().x;
    badgeAtCover = badge.LocalScale().x;
  });
  Frames(2);
  EXPECT_LT(card.LocalScale().x, 0.8f);
  EXPECT_LT(badge.LocalScale().x, 0.05f) << "the badge waits for the card";
  float largestCard = 0.0f;
  float largestBadge = 0.0f;
  for (int frame = 0; frame < 40; ++frame) {
    Frames(1);
    largestCard = std::max(largestCard, card.LocalScale().x);
    largestBadge = std::max(largestBadge, badge.LocalScale().x);
  }
  EXPECT_GT(largestCard, 1.03f) << "the card overshoots";
  EXPECT_GT(largestBadge, 1.15f) << "the badge pops past its size";
  Frames(120);
  EXPECT_FLOAT_EQ(cardAtCover, 1.0f);
  EXPECT_FLOAT_EQ(badgeAtCover, 1.0f);
}

TEST_F(UIGameTest, TheExitButtonOpensThePausePageOverTheGame) {
  UIController::ShowPage<UIGame>();
  Frames(30);
  TapButton(game->exitButton);
  EXPECT_TRUE(UIController::IsDisplayed<Brakmor::UIPause>());
  EXPECT_TRUE(UIController::IsDisplayed<UIGame>());
}

}  // namespace
}  // namespace ui_pages
