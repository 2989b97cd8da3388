/*
 * Builds the game-over page back to front: a tinted backdrop, the title card and buttons in the
 * safe area, then the add-lives panel above them. The parts that move are wrapped in separate
 * animations, so the backdrop can fade while the card and each button scale on their own.
 * Everything is handed to a UIGameOver, which does the showing and hiding.
 */
#include "ui/gameover/UIGameOverLayout.h"

#include "economy/ui/EconomyWidgets.h"
#include "engine/objects/GameObject.h"
#include "ui/PageStyle.h"
#include "ui/lives/AddLivesPanelLayout.h"

namespace Brakmor {

UIGameOver& UIGameOverLayout::Build(engine::RectTransform& canvasRoot) {
  using engine::Image;
  using engine::RectTransform;
  RectTransform& page = PageStyle::PageRoot("Game Over", canvasRoot);
  // A child of the page itself, so the tint also reaches the margins outside the safe area.
  RectTransform& background = RectTransform::Create("Background", &page);
  background.Stretch();
  PageStyle::AddBackdrop(background, engine::Color{0.42f, 0.12f, 0.2f, 0.93f}, engine::Color{0.16f, 0.06f, 0.14f, 0.97f});
  RectTransform& safe = PageStyle::SafeArea(page);

  RectTransform& title = RectTransform::Create("Level Failed", &safe);
  title.Place({0.5f, 0.5f}, {900.0f, 600.0f}, {0.0f, 300.0f});
  PageStyle::AddImage(title, PageStyle::Paper, Image::Shape::RoundedRectangle, 60.0f);
  RectTransform& heading = RectTransform::Create("Heading", &title);
  heading.Place({0.5f, 1.0f}, {840.0f, 150.0f}, {0.0f, -60.0f});
  PageStyle::AddLabel(heading, "OUT OF TIME", 96.0f, PageStyle::Red);
  RectTransform& offer = RectTransform::Create("Offer", &title);
  offer.Place({0.5f, 0.5f}, {800.0f, 90.0f}, {0.0f, -10.0f});
  PageStyle::AddLabel(offer, "Keep playing with extra time", 48.0f, PageStyle::Ink.WithAlpha(0.75f), false);
  RectTransform& time = RectTransform::Create("Additional Time", &title);
  time.Place({0.5f, 0.0f}, {420.0f, 160.0f}, {0.0f, 70.0f});
  // The radius of 80 is half the height of 160, which gives the pill fully round ends.
  PageStyle::AddImage(time, PageStyle::Orange, Image::Shape::RoundedRectangle, 80.0f);
  RectTransform& timeText = RectTransform::Create("Additional Time Text", &time);
  timeText.Stretch();
  engine::Label& additional = PageStyle::AddLabel(timeText, "+30", 96.0f, engine::Color::White());

  engine::Button& revive = PageStyle::AddButton(safe, "Revive Button", "KEEP PLAYING", PageStyle::Green,
                                                {0.5f, 0.0f}, {820.0f, 210.0f}, {0.0f, 520.0f});
  PageStyle::AddVideoMark(revive);
  // Replay and menu together match the revive button's width of 820: centred at -212.5 and 212.5
  // with a width of 395, they span -410 to -15 and 15 to 410, with a gap of 30 between them.
  engine::Button& replay = PageStyle::AddButton(safe, "Replay Button", "REPLAY", PageStyle::Orange, {0.5f, 0.0f},
                                                {395.0f, PageStyle::ButtonHeight}, {-212.5f, 290.0f});
  engine::Button& menu = PageStyle::AddButton(safe, "Menu Button", "MENU", PageStyle::Blue, {0.5f, 0.0f},
                                              {395.0f, PageStyle::ButtonHeight}, {212.5f, 290.0f});

  // What a replay spends, at the top where the game page showed the level.
  LivesIndicator& lives = EconomyWidgets::BuildLivesIndicator(safe, {0.5f, 1.0f}, {0.0f, -70.0f});
  // Parented to the page after the safe area, so it draws over the card and buttons. The lives
  // counter and the page share this one panel.
  AddLivesPanel& addLives = AddLivesPanelLayout::Build(page);
  lives.addLivesPanel = &addLives;

  auto& gameOver = page.GetGameObject().AddComponent<UIGameOver>();
  gameOver.safeAreaRectTransform = &safe;
  gameOver.additionalTimeText = &additional;
  gameOver.menuButton = &menu;
  gameOver.replayButton = &replay;
  gameOver.reviveButton = &revive;
  // Wraps the whole card, so heading, offer and time scale together with it.
  gameOver.levelFailed = UIScaleAnimation(title);
  gameOver.backgroundFade = UIFadeAnimation(background.GetGameObject());
  gameOver.menuButtonScalable = UIScaleAnimation(menu);
  gameOver.replayButtonScalable = UIScaleAnimation(replay);
  gameOver.reviveButtonScalable = UIScaleAnimation(revive);
  gameOver.livesIndicator = &lives;
  gameOver.addLivesPanel = &addLives;
  return gameOver;
}

}  // namespace Brakmor
