/*
 * Assembles the game page as a tree of rectangles and components and returns a UIGame that points
 * at its parts. Build creates the page root, lets small helpers add their subtrees and return the
 * component that drives each, then wires the results into UIGame. Siblings draw in creation order,
 * so the stage-complete cover is made before the safe area and stays under the top bar, while the
 * replay popup is made after it and covers the bar. Where a component reads its pointers on
 * waking, its object is switched off before the component is added. The level label is built
 * separately and only referenced by the page.
 */
#include "ui/game/UIGameLayout.h"

#include "engine/animation/Animator.h"
#include "engine/log/Format.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LinearLayoutGroup.h"
#include "economy/ui/EconomyWidgets.h"
#include "economy/ui/UICurrencyButton.h"
#include "ui/PageStyle.h"
#include "ui/game/BoardViewFitter.h"
#include "ui/game/BoosterBarLayout.h"
#include "ui/game/HintButton.h"
#include "ui/game/StageCompleteAnimation.h"
#include "ui/game/StageCompletePopup.h"
#include "ui/SlicedFilledImage.h"

namespace Brakmor {
namespace {

using engine::Image;
using engine::RectTransform;

// The top of the page holds two rows inside the safe area: exit button,
// level label, hint and replay buttons; then coins, stage markers and countdown.
constexpr float EDGE = UIGameLayout::EDGE;
constexpr float ROW_ONE_TOP = UIGameLayout::ROW_ONE_TOP;
constexpr float TOP_BUTTON_SIZE = UIGameLayout::TOP_BUTTON_SIZE;
// The hint button, smaller than its neighbours (still a tap target over 7 mm
// wide), centred on the row, with its price badge hanging under it.
constexpr float BUTTON_GAP = 24.0f;
constexpr float HINT_BUTTON_SIZE = 124.0f;
constexpr glm::vec2 HINT_BADGE_SIZE{96.0f, 44.0f};
constexpr float ROW_TWO_TOP = UIGameLayout::ROW_TWO_TOP;
// The height also enters the board frame's top inset in Build, so a taller pill pushes the board
// down.
constexpr glm::vec2 TIMER_SIZE{250.0f, 116.0f};
// What lies between the coins and the countdown.
constexpr float STAGE_ROW_WIDTH = 1080.0f - 2.0f * (EDGE + 300.0f + 20.0f);
constexpr float MARKER_SIZE = 50.0f;
constexpr glm::vec2 kSpacerSize{40.0f, 12.0f};
// The level label keeps clear of the buttons beside it, as wide on both
// sides of the centre (the menu shows it too, without the hint).
constexpr float LEVEL_LABEL_WIDTH =
    1080.0f - 2.0f * (EDGE + TOP_BUTTON_SIZE + BUTTON_GAP + HINT_BUTTON_SIZE + BUTTON_GAP);

// Gives the size twice: as the rectangle's own size, and as preferred size in a LayoutElement,
// which is what a layout group measures. The stage row's templates need both, since their copies
// are arranged by the row's horizontal group.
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
  // The row is 1080 - 2 * (36 + 300 + 20) = 368 units wide. It starts 195 + 15 = 210 below the
  // safe area's top and is 80 high, so its middle lies at 250, level with the countdown pill: 192
  // + 116 / 2 = 250. Change one offset and the other has to follow.
  RectTransform& row = RectTransform::Create("Stages", &safe);
  row.Place({0.5f, 1.0f}, {STAGE_ROW_WIDTH, 80.0f}, {0.0f, -ROW_TWO_TOP - 15.0f});
  auto& layout = row.GetGameObject().AddComponent<engine::HorizontalLayoutGroup>();
  layout.childAlignment = engine::ChildAlignment::MiddleCenter;

  // The templates hang under the page and not under the row, because the row's layout group would
  // otherwise count them among its children. The inactive parent keeps both from drawing while
  // they stay active themselves, so a copy placed in the row needs no activation of its own.
  RectTransform& templates = RectTransform::Create("Templates", &page);
  templates.GetGameObject().SetActive(false);
  RectTransform& marker = Sized("Stage", templates, {MARKER_SIZE, MARKER_SIZE});
  PageStyle::AddImage(marker, PageStyle::Shade, Image::Shape::Circle);
  RectTransform& center = RectTransform::Create("Center", &marker);
  // An inset of 9 on each side leaves a disc 50 - 18 = 32 across, with the shaded marker showing
  // around it as a ring. Only this inner disc is handed to StageBehavior as the image to recolour.
  center.Stretch(9.0f, 9.0f, 9.0f, 9.0f);
  auto& stage = marker.GetGameObject().AddComponent<StageBehavior>();
  stage.centerImage = &PageStyle::AddImage(center, stage.defaultColor, Image::Shape::Circle);
  RectTransform& spacer = Sized("Spacer", templates, kSpacerSize);
  PageStyle::AddImage(spacer, PageStyle::Shade, Image::Shape::RoundedRectangle, kSpacerSize.y * 0.5f);

  // The panel belongs to the caller's UIGame and is filled in place; it receives the live row as
  // container and the two hidden objects as sources for the pools.
  panel.containerTransform = &row;
  panel.stageTemplate = &marker.GetGameObject();
  panel.spacerTemplate = &spacer.GetGameObject();
}

TimerVisualiser& BuildTimer(RectTransform& safe) {
  RectTransform& pill = RectTransform::Create("Timer", &safe);
  pill.Place({1.0f, 1.0f}, TIMER_SIZE, {-EDGE, -ROW_TWO_TOP + 3.0f});
  PageStyle::AddImage(pill, PageStyle::Shade, Image::Shape::RoundedRectangle, TIMER_SIZE.y * 0.5f);
  RectTransform& text = RectTransform::Create("Time", &pill);
  // The inset of 14 at the bottom lifts the middle of the text by 7 units, making room for the
  // freeze bar below the digits.
  text.Stretch(0.0f, 0.0f, 14.0f, 0.0f);
  engine::Label& label = PageStyle::AddLabel(text, "00:00", 62.0f, engine::Color::White());
  // The freeze bar along the pill's bottom edge.
  RectTransform& bar = RectTransform::Create("Freeze", &pill);
  // The anchors span the pill's width, so the size's x is a difference and not a width: 250 - 70 =
  // 180 units. That keeps the bar's ends clear of the pill's round ends, whose radius is 58.
  bar.SetAnchors({0.0f, 0.0f}, {1.0f, 0.0f});
  bar.SetPivot({0.5f, 0.0f});
  bar.SetSizeDelta({-70.0f, 12.0f});
  bar.SetAnchoredPosition({0.0f, 14.0f});
  auto& fill = bar.GetGameObject().AddComponent<SlicedFilledImage>();
  fill.color = {0.55f, 0.85f, 1.0f, 1.0f};
  fill.cornerRadius = 6.0f;
  fill.raycastTarget = false;
  // Starts empty; TimerVisualiser gets the image below and is the one to fill it.
  fill.SetFillAmount(0.0f);
  auto& timer = pill.GetGameObject().AddComponent<TimerVisualiser>();
  timer.timerText = &label;
  timer.fillImage = &fill;
  pill.GetGameObject().SetActive(false);  // shown while a countdown runs
  return timer;
}

// The pill is hidden in two ways, by zero alpha and by an inactive object. Whoever shows it
// through the returned group has to activate the object as well as raise the alpha. It sits 150
// units above the booster bar, measured from the bar's height constant so that it moves along with
// it.
engine::CanvasGroup& BuildNoMoreMoves(RectTransform& safe) {
  RectTransform& pill = RectTransform::Create("No More Moves", &safe);
  pill.Place({0.5f, 0.0f}, {780.0f, 140.0f}, {0.0f, BoosterBarLayout::BAR_HEIGHT + 150.0f});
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

// The cover is a child of the page and not of the safe area, so its backdrop also fills the
// margins outside the safe area. It is switched off before the animator and popup are added, so
// neither runs until the cover is activated with everything in place.
StageCompletePopup& BuildStageComplete(RectTransform& page) {
  RectTransform& cover = RectTransform::Create("Stage Complete", &page);
  cover.GetGameObject().SetActive(false);  // its animation plays on activation
  cover.Stretch();
  PageStyle::AddBackdrop(cover, PageStyle::SkyTop, PageStyle::SkyBottom);  // opaque: hides the board
  RectTransform& card = RectTransform::Create("Card", &cover);
  card.Place({0.5f, 0.5f}, {860.0f, 480.0f}, {0.0f, 40.0f});
  PageStyle::AddImage(card, PageStyle::Paper, Image::Shape::RoundedRectangle, 56.0f);
  RectTransform& badge = RectTransform::Create("Badge", &card);
  // Raised by 95, half its height of 190, the badge sits astride the card's top edge. The title
  // below is placed from the card's middle and so stays clear of the badge's lower half.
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

  // The group starts at zero alpha so that the first frame after activation does not flash the
  // opaque cover before the animation has taken hold of it.
  cover.GetGameObject().AddComponent<engine::CanvasGroup>().alpha = 0.0f;
  auto& animator = cover.GetGameObject().AddComponent<engine::Animator>();
  animator.SetController(StageCompleteAnimation::Controller());
  auto& popup = cover.GetGameObject().AddComponent<StageCompletePopup>();
  popup.animator = &animator;
  return popup;
}

// Left of the replay button; shown by the page at the levels that offer hints.
engine::Button& BuildHintButton(RectTransform& safe) {
  // Positions count from the safe area's top right corner. x is -(36 + 140 + 24) = -200, one gap
  // to the left of the replay button; y is -(30 + (140 - 124) / 2) = -38, which centres the
  // smaller button on the row.
  const glm::vec2 position{-(EDGE + TOP_BUTTON_SIZE + BUTTON_GAP),
                           -(ROW_ONE_TOP + (TOP_BUTTON_SIZE - HINT_BUTTON_SIZE) * 0.5f)};
  engine::Button& hint = PageStyle::AddButton(safe, "Hint Button", HintButton::GLYPH, PageStyle::Blue, {1.0f, 1.0f},
                                              {HINT_BUTTON_SIZE, HINT_BUTTON_SIZE}, position);
  engine::Label& glyph = *PageStyle::Caption(hint);
  glyph.fontSize = HINT_BUTTON_SIZE * 0.6f;
  RectTransform& rect = engine::RectTransform::Of(hint.GetGameObject());
  RectTransform& badge = RectTransform::Create("Price", &rect);
  // Hangs 44 * 0.35 = 15.4 units below the button's bottom edge, with the rest overlapping the
  // button. Its image takes no raycasts, so a tap on the badge falls through to the button behind
  // it.
  badge.Place({0.5f, 0.0f}, HINT_BADGE_SIZE, {0.0f, -HINT_BADGE_SIZE.y * 0.35f});
  PageStyle::AddImage(badge, PageStyle::Ink, Image::Shape::RoundedRectangle, HINT_BADGE_SIZE.y * 0.5f).raycastTarget =
      false;
  RectTransform& priceText = RectTransform::Create("Text", &badge);
  priceText.Stretch();
  engine::Label& price = PageStyle::AddLabel(priceText, "", 32.0f, engine::Color::White());
  // Hidden until a level offers hints; wired first: it binds its button when it wakes.
  hint.GetGameObject().SetActive(false);
  auto& button = hint.GetGameObject().AddComponent<HintButton>();
  button.button = &hint;
  button.glyph = &glyph;
  button.price = &price;
  return hint;
}

// The replay-stage offer: a dimming cover and a card that slides up from
// below the screen, with its own canvas, off while the offer is closed.
ReplayPopupBehavior& BuildReplayPopup(RectTransform& page) {
  RectTransform& root = RectTransform::Create("Replay Popup", &page);
  root.Stretch();
  root.GetGameObject().SetActive(false);  // wired first: it binds its buttons when it wakes
  engine::Canvas& canvas = root.GetGameObject().AddComponent<engine::Canvas>();
  // A nested canvas needs its own raycaster, or the buttons inside it would receive no taps.
  root.GetGameObject().AddComponent<engine::GraphicRaycaster>();
  RectTransform& fade = RectTransform::Create("Fade", &root);
  fade.Stretch();
  // Begins fully transparent; the popup holds the image so that it can dim the page while the card
  // moves.
  Image& fadeImage = PageStyle::AddImage(fade, engine::Color{0.0f, 0.0f, 0.0f, 0.0f}, Image::Shape::Rectangle);
  RectTransform& safe = PageStyle::SafeArea(root);
  RectTransform& panel = RectTransform::Create("Panel", &safe);
  // This is the card's place when open, the middle of the safe area.
  panel.Place({0.5f, 0.5f}, {PageStyle::CardWidth, 860.0f});
  PageStyle::AddImage(panel, PageStyle::Paper, Image::Shape::RoundedRectangle, 60.0f);
  PageStyle::AddCardTitle(panel, "REPLAY STAGE?");
  RectTransform& note = RectTransform::Create("Note", &panel);
  note.Place({0.5f, 1.0f}, {760.0f, 150.0f}, {0.0f, -PageStyle::CardTitleRowBottom - 10.0f});
  engine::Label& noteText =
      PageStyle::AddLabel(note, ReplayPopupBehavior::DEFAULT_NOTE, 48.0f, PageStyle::Ink.WithAlpha(0.75f), false);

  // The two buttons stand 290 and 90 above the card's bottom edge, so PageStyle::ButtonHeight has
  // to stay below 200 or they would overlap.
  engine::Button& pay = PageStyle::AddButton(panel, "Replay For Coins Button", "0", PageStyle::Green, {0.5f, 0.0f},
                                             {600.0f, PageStyle::ButtonHeight}, {0.0f, 290.0f});
  RectTransform& payRect = engine::RectTransform::Of(pay.GetGameObject());
  RectTransform& payContents = RectTransform::Create("Contents", &payRect);
  payContents.Stretch();
  auto& payGroup = payContents.GetGameObject().AddComponent<engine::CanvasGroup>();
  // Coin and price lie over the button; with raycasts off for the whole group, the taps reach the
  // button's own image.
  payGroup.blocksRaycasts = false;
  engine::Label& price = *PageStyle::Caption(pay);
  Image& coinImage = PageStyle::AddCoinAndPrice(pay, payContents, price);
  // The root is still inactive, so this component too has all its pointers and colours before it
  // wakes. The price label is shared: the popup gets the same one as its coinsText.
  auto& currencyButton = pay.GetGameObject().AddComponent<UICurrencyButton>();
  currencyButton.button = &pay;
  currencyButton.buttonImage = pay.GetComponent<Image>();
  currencyButton.buttonText = &price;
  currencyButton.currencyImage = &coinImage;
  currencyButton.textAndIconCanvasGroup = &payGroup;
  currencyButton.activeButtonColor = PageStyle::Green;
  currencyButton.disabledButtonColor = {0.62f, 0.64f, 0.68f, 1.0f};

  engine::Button& video = PageStyle::AddButton(panel, "Replay For Video Button", "FREE", PageStyle::Blue, {0.5f, 0.0f},
                                               {600.0f, PageStyle::ButtonHeight}, {0.0f, 90.0f});
  PageStyle::AddVideoMark(video);
  engine::Button& close = PageStyle::AddCloseButton(panel, "Replay Close Button");

  auto& popup = root.GetGameObject().AddComponent<ReplayPopupBehavior>();
  popup.canvas = &canvas;
  popup.fadeImage = &fadeImage;
  popup.panel = &panel;
  popup.adButton = &video;
  popup.coinsButton = &currencyButton;
  popup.exitButton = &close;
  popup.coinsText = &price;
  popup.noteText = &noteText;
  // The canvas is disabled before the root is activated, so the popup can wake and bind its
  // buttons without being drawn. From here on it is the canvas that separates open from closed,
  // while the object stays active.
  canvas.SetEnabled(false);
  root.GetGameObject().SetActive(true);
  return popup;
}

}  // namespace

// The text is 1080 - 2 * (36 + 140 + 24 + 124 + 24) = 384 units wide, reserving room for the hint
// button on both sides to stay centred. The Label has to be added before UILevelNumberText, whose
// Awake looks it up on the same object, hides it and records its font size. "LEVEL 1" only stands
// in until a number is set.
UILevelNumberText& UIGameLayout::BuildLevelLabel(RectTransform& canvasRoot) {
  RectTransform& panel = RectTransform::Create("Level Number", &canvasRoot);
  panel.Stretch();
  // A canvas of its own, so it draws in its place among the pages' canvases.
  panel.GetGameObject().AddComponent<engine::Canvas>();
  RectTransform& text = RectTransform::Create("Level Number Text", &panel);
  text.Place({0.5f, 1.0f}, {LEVEL_LABEL_WIDTH, TOP_BUTTON_SIZE}, {0.0f, -ROW_ONE_TOP});
  PageStyle::AddLabel(text, engine::Format(UILevelNumberText::LEVEL_LABEL, 1), 76.0f, engine::Color::White());
  return text.GetGameObject().AddComponent<UILevelNumberText>();
}

// Expects a level label that already exists and keeps only a pointer to it. The order of the calls
// matters, as it decides what draws over what inside the page.
UIGame& UIGameLayout::Build(RectTransform& canvasRoot, UILevelNumberText& levelLabel) {
  RectTransform& page = PageStyle::PageRoot("Game", canvasRoot);
  StageCompletePopup& stageComplete = BuildStageComplete(page);  // under the top bar
  RectTransform& safe = PageStyle::SafeArea(page);
  engine::Button& exit = PageStyle::AddIconButton(safe, "Exit Button", engine::IconKind::Close, PageStyle::Red,
                                                  {0.0f, 1.0f}, TOP_BUTTON_SIZE, {EDGE, -ROW_ONE_TOP});
  engine::Button& replay = PageStyle::AddButton(safe, "Replay Button", "\u21BB", PageStyle::Orange, {1.0f, 1.0f},
                                                {TOP_BUTTON_SIZE, TOP_BUTTON_SIZE}, {-EDGE, -ROW_ONE_TOP});
  engine::Label& replayGlyph = *PageStyle::Caption(replay);
  replayGlyph.fontSize = TOP_BUTTON_SIZE * 0.62f;
  // The inset of 8 at the bottom moves the glyph's middle up by 4 units.
  engine::RectTransform::Of(replayGlyph.GetGameObject()).Stretch(0.0f, 0.0f, 8.0f, 0.0f);
  engine::Button& hint = BuildHintButton(safe);
  // Shared by the coin counter and the booster bar's builder, so both work from the same spot.
  const glm::vec2 coinCounterPosition{EDGE, -ROW_TWO_TOP};
  CurrencyUIPanelSimple& coins = EconomyWidgets::BuildCoinCounter(safe, {0.0f, 1.0f}, coinCounterPosition);
  TimerVisualiser& timer = BuildTimer(safe);
  engine::CanvasGroup& noMoreMoves = BuildNoMoreMoves(safe);
  PUUIController& boosters = BoosterBarLayout::Build(safe, page, coinCounterPosition);
  ReplayPopupBehavior& replayPopup = BuildReplayPopup(page);

  // What the top rows and the booster bar leave of the screen holds the board.
  RectTransform& boardFrame = RectTransform::Create("Board Frame", &safe);
  // The insets are left, right, bottom and top. The top one is 195 + 116 + 14 = 325: the second
  // row's start, the countdown's height and a small gap. The fitter on the page receives this
  // frame as the area for the board.
  boardFrame.Stretch(12.0f, 12.0f, BoosterBarLayout::BAR_HEIGHT, ROW_TWO_TOP + TIMER_SIZE.y + 14.0f);
  page.GetGameObject().AddComponent<BoardViewFitter>().frame = &boardFrame;

  auto& game = page.GetGameObject().AddComponent<UIGame>();
  // Needs the UIGame component to exist, since it writes straight into its stagePanel.
  BuildStageRow(safe, page, game.stagePanel);
  game.safeAreaRectTransform = &safe;
  game.coinsPanel = &coins;
  game.levelNumberText = &levelLabel;
  game.gameplayTimer = &timer;
  game.noMoreMovesIndicator = &noMoreMoves;
  game.exitButton = &exit;
  game.replayButton = &replay;
  game.hintButton = &hint;
  game.powerUpsUIController = &boosters;
  game.replayPopupBehavior = &replayPopup;
  game.stageCompletePopup = &stageComplete;
  // Built last, the message box draws over the other children of the safe area.
  game.messageBox = MessageBox::Build(safe);
  return game;
}

}  // namespace Brakmor
