#include "ui/game/UIGameLayout.h"

#include "engine/log/Format.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LinearLayoutGroup.h"
#include "ui/PageStyle.h"
#include "ui/SlicedFilledImage.h"

namespace Brakmor {
namespace {

using engine::Image;
using engine::RectTransform;

constexpr float MARKER_SIZE = 56.0f;
constexpr glm::vec2 kSpacerSize{64.0f, 12.0f};

RectTransform& Sized(const char* name, RectTransform& parent, glm::vec2 size) {
  RectTransform& rect = RectTransform::Create(name, &parent);
  rect.SetSizeDelta(size);
  auto& element = rect.GetGameObject().AddComponent<engine::LayoutElement>();
  element.preferredWidth = size.x;
  element.preferredHeight = size.y;
  return rect;
}

// Markers and gaps, kept inactive under the page for the pools to copy.
void BuildStageRow(RectTransform& safe, RectTransform& page, StagePanel& panel) {
  RectTransform& row = RectTransform::Create("Stages", &safe);
  row.Place({0.5f, 1.0f}, {900.0f, 80.0f}, {0.0f, -215.0f});
  auto& layout = row.GetGameObject().AddComponent<engine::HorizontalLayoutGroup>();
  layout.childAlignment = engine::ChildAlignment::MiddleCenter;

  RectTransform& templates = RectTransform::Create("Templates", &page);
  templates.GetGameObject().SetActive(false);
  RectTransform& marker = Sized("Stage", templates, {MARKER_SIZE, MARKER_SIZE});
  PageStyle::AddImage(marker, PageStyle::Shade, Image::Shape::Circle);
  RectTransform& center = RectTransform::Create("Center", &marker);
  center.Stretch(10.0f, 10.0f, 10.0f, 10.0f);
  auto& stage = marker.GetGameObject().AddComponent<StageBehavior>();
  stage.centerImage = &PageStyle::AddImage(center, stage.defaultColor, Image::Shape::Circle);
  RectTransform& spacer = Sized("Spacer", templates, kSpacerSize);
  PageStyle::AddImage(spacer, PageStyle::Shade, Image::Shape::RoundedRectangle, kSpacerSize.y * 0.5f);

  panel.containerTransform = &row;
  panel.stageTemplate = &marker.GetGameObject();
  panel.spacerTemplate = &spacer.GetGameObject();
}

TimerVisualiser& BuildTimer(RectTransform& safe) {
  RectTransform& pill = RectTransform::Create("Timer", &safe);
  pill.Place({1.0f, 1.0f}, {250.0f, 130.0f}, {-40.0f, -50.0f});
  PageStyle::AddImage(pill, PageStyle::Shade, Image::Shape::RoundedRectangle, 65.0f);
  RectTransform& text = RectTransform::Create("Time", &pill);
  text.Stretch(0.0f, 0.0f, 14.0f, 0.0f);
  engine::Label& label = PageStyle::AddLabel(text, "00:00", 66.0f, engine::Color::White());
  // The freeze bar along the pill's bottom edge.
  RectTransform& bar = RectTransform::Create("Freeze", &pill);
  bar.SetAnchorMin({0.0f, 0.0f});
  bar.SetAnchorMax({1.0f, 0.0f});
  bar.SetPivot({0.5f, 0.0f});
  bar.SetSizeDelta({-70.0f, 12.0f});
  bar.SetAnchoredPosition({0.0f, 16.0f});
  auto& fill = bar.GetGameObject().AddComponent<SlicedFilledImage>();
  fill.color = {0.55f, 0.85f, 1.0f, 1.0f};
  fill.cornerRadius = 6.0f;
  fill.raycastTarget = false;
  fill.SetFillAmount(0.0f);
  auto& timer = pill.GetGameObject().AddComponent<TimerVisualiser>();
  timer.timerText = &label;
  timer.fillImage = &fill;
  pill.GetGameObject().SetActive(false);  // shown while a countdown runs
  return timer;
}

engine::CanvasGroup& BuildNoMoreMoves(RectTransform& safe) {
  RectTransform& pill = RectTransform::Create("No More Moves", &safe);
  pill.Place({0.5f, 0.0f}, {780.0f, 140.0f}, {0.0f, 260.0f});
  PageStyle::AddImage(pill, PageStyle::Red.WithAlpha(0.92f), Image::Shape::RoundedRectangle, 70.0f).raycastTarget = false;
  RectTransform& text = RectTransform::Create("Text", &pill);
  text.Stretch();
  PageStyle::AddLabel(text, "NO MORE MOVES", 62.0f, engine::Color::White());
  auto& group = pill.GetGameObject().AddComponent<engine::CanvasGroup>();
  group.alpha = 0.0f;
  group.blocksRaycasts = false;  // a hint: taps reach the board
  pill.GetGameObject().SetActive(false);
  return group;
}

StageCompletePopup& BuildStageComplete(RectTransform& page) {
  RectTransform& cover = RectTransform::Create("Stage Complete", &page);
  cover.GetGameObject().SetActive(false);  // its animation plays on activation
  cover.Stretch();
  PageStyle::AddBackdrop(cover, PageStyle::SkyTop, PageStyle::SkyBottom);  // opaque: hides the board
  RectTransform& card = RectTransform::Create("Card", &cover);
  card.Place({0.5f, 0.5f}, {860.0f, 480.0f}, {0.0f, 40.0f});
  PageStyle::AddImage(card, PageStyle::Paper, Image::Shape::RoundedRectangle, 56.0f);
  RectTransform& badge = RectTransform::Create("Badge", &card);
  badge.Place({0.5f, 1.0f}, {190.0f, 190.0f}, {0.0f, 95.0f});
  PageStyle::AddImage(badge, PageStyle::Green, Image::Shape::Circle);
  RectTransform& check = RectTransform::Create("Check", &badge);
  check.Stretch(45.0f, 45.0f, 45.0f, 45.0f);
  PageStyle::AddImage(check, engine::Color::White(), Image::Shape::Icon).icon = engine::IconKind::Check;
  RectTransform& title = RectTransform::Create("Title", &card);
  title.Place({0.5f, 0.5f}, {800.0f, 130.0f}, {0.0f, 10.0f});
  PageStyle::AddLabel(title, "STAGE COMPLETE", 74.0f, PageStyle::Ink);
  RectTransform& note = RectTransform::Create("Note", &card);
  note.Place({0.5f, 0.0f}, {800.0f, 100.0f}, {0.0f, 80.0f});
  PageStyle::AddLabel(note, "Get ready for the next board", 46.0f, PageStyle::Ink.WithAlpha(0.7f), false);

  auto& group = cover.GetGameObject().AddComponent<engine::CanvasGroup>();
  group.alpha = 0.0f;
  auto& popup = cover.GetGameObject().AddComponent<StageCompletePopup>();
  popup.canvasGroup = &group;
  popup.card = &card;
  return popup;
}

}  // namespace

UILevelNumberText& UIGameLayout::BuildLevelLabel(RectTransform& canvasRoot) {
  RectTransform& panel = RectTransform::Create("Level Number", &canvasRoot);
  panel.Stretch();
  // A canvas of its own, so it draws in its place among the pages' canvases.
  panel.GetGameObject().AddComponent<engine::Canvas>();
  RectTransform& text = RectTransform::Create("Level Number Text", &panel);
  text.Place({0.5f, 1.0f}, {600.0f, 130.0f}, {0.0f, -60.0f});
  PageStyle::AddLabel(text, engine::Format(UILevelNumberText::LEVEL_LABEL, 1), 76.0f, engine::Color::White());
  return text.GetGameObject().AddComponent<UILevelNumberText>();
}

UIGame& UIGameLayout::Build(RectTransform& canvasRoot, UILevelNumberText& levelLabel) {
  RectTransform& page = PageStyle::PageRoot("Game", canvasRoot);
  StageCompletePopup& stageComplete = BuildStageComplete(page);  // under the top bar
  RectTransform& safe = PageStyle::SafeArea(page);
  engine::Button& exit = PageStyle::AddIconButton(safe, "Exit Button", engine::IconKind::Close, PageStyle::Red,
                                                  {0.0f, 1.0f}, 150.0f, {40.0f, -40.0f});
  TimerVisualiser& timer = BuildTimer(safe);
  engine::CanvasGroup& noMoreMoves = BuildNoMoreMoves(safe);

  auto& game = page.GetGameObject().AddComponent<UIGame>();
  BuildStageRow(safe, page, game.stagePanel);
  game.safeAreaRectTransform = &safe;
  game.levelNumberText = &levelLabel;
  game.gameplayTimer = &timer;
  game.noMoreMovesIndicator = &noMoreMoves;
  game.exitButton = &exit;
  game.stageCompletePopup = &stageComplete;
  return game;
}

}  // namespace Brakmor
