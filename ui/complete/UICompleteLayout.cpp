/*
 * Assembles the level-complete page as a tree of UI objects and returns the UIComplete component
 * that holds pointers to its parts. Build works from the outside in: page, backdrop, safe area,
 * then one fixed-height column for the card, the tiles and the buttons. BuildRewardLine hands its
 * label and coin back through reference parameters, while BuildRewardTiles writes straight into
 * the reward panel it is given. That panel belongs to UIComplete, so the component has to exist
 * before the tiles are built; its other fields are filled in at the end, when the widgets they
 * point to exist.
 */
#include "ui/complete/UICompleteLayout.h"

#include "economy/ui/EconomyWidgets.h"
#include "engine/log/Format.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LinearLayoutGroup.h"
#include "game/powerups/PURewardUIBehavior.h"
#include "ui/PageStyle.h"

namespace Brakmor {
namespace {

using engine::Image;
using engine::RectTransform;

constexpr float TILE_SIZE = 140.0f;
// The icon stands inside its tile by the share the booster bar gives it.
constexpr float ICON_INSET = 20.0f;
// From the bottom of the home button to the top of the card (its star
// reaches higher): the buttons, the booster tiles above them and the card,
// each clear of the next.
constexpr float COLUMN_HEIGHT = 1400.0f;

// The coin reward line at the bottom of the card: a coin (gold until the
// page gets the coins' picture) and "+50".
RectTransform& BuildRewardLine(RectTransform& card, engine::Label*& amount, Image*& coinIcon) {
  // The corner radius of 65 is half the line's height of 130, which rounds the ends fully. The
  // line is returned so that the caller can give it a scale animation of its own.
  RectTransform& line = RectTransform::Create("Reward", &card);
  line.Place({0.5f, 0.0f}, {460.0f, 130.0f}, {0.0f, 40.0f});
  PageStyle::AddImage(line, PageStyle::Shade, Image::Shape::RoundedRectangle, 65.0f);
  RectTransform& coin = RectTransform::Create("Coin", &line);
  coin.Place({0.0f, 0.5f}, {96.0f, 96.0f}, {20.0f, 0.0f});
  coinIcon = &PageStyle::AddImage(coin, PageStyle::Gold, Image::Shape::Circle);
  coinIcon->raycastTarget = false;
  RectTransform& text = RectTransform::Create("Reward Amount", &line);
  // The coin takes up 20 to 116 from the line's left edge, so an inset of 120 keeps the amount
  // clear of it.
  text.Stretch(120.0f, 30.0f, 0.0f, 0.0f);
  amount = &PageStyle::AddLabel(text, "+0", 80.0f, engine::Color::White());
  return line;
}

// The row the booster tiles go into, and the inactive tile they are copied from.
void BuildRewardTiles(RectTransform& column, RectTransform& page, PURewardPanel& panel) {
  RectTransform& row = RectTransform::Create("Power Ups Reward", &column);
  row.Place({0.5f, 0.0f}, {900.0f, TILE_SIZE}, {0.0f, 610.0f});
  auto& layout = row.GetGameObject().AddComponent<engine::HorizontalLayoutGroup>();
  layout.childAlignment = engine::ChildAlignment::MiddleCenter;
  layout.spacing = 30.0f;

  // The holder hangs under the page and not under the row, so the row's layout group does not
  // count the template as one of its tiles. The holder is what gets switched off; the tile's own
  // active flag is left alone.
  RectTransform& templates = RectTransform::Create("Templates", &page);
  templates.GetGameObject().SetActive(false);
  RectTransform& tile = RectTransform::Create("Power Up Reward", &templates);
  tile.SetSizeDelta({TILE_SIZE, TILE_SIZE});
  auto& element = tile.GetGameObject().AddComponent<engine::LayoutElement>();
  element.preferredWidth = TILE_SIZE;
  element.preferredHeight = TILE_SIZE;
  Image& background = PageStyle::AddImage(tile, PageStyle::Blue, Image::Shape::RoundedRectangle, 36.0f);
  background.raycastTarget = false;
  RectTransform& iconRect = RectTransform::Create("Icon", &tile);
  iconRect.Stretch(ICON_INSET, ICON_INSET, ICON_INSET, ICON_INSET);
  Image& icon = PageStyle::AddImage(iconRect, engine::Color::White(), Image::Shape::Picture);
  icon.raycastTarget = false;
  RectTransform& amount = RectTransform::Create("Amount", &tile);
  amount.Place({1.0f, 0.0f}, {110.0f, 70.0f}, {10.0f, -10.0f});
  PageStyle::AddImage(amount, PageStyle::Ink, Image::Shape::RoundedRectangle, 35.0f).raycastTarget = false;
  engine::Label& amountText = PageStyle::AddLabel(amount, "x1", 46.0f, engine::Color::White());
  auto& behavior = tile.GetGameObject().AddComponent<PURewardUIBehavior>();
  behavior.iconImage = &icon;
  behavior.backgroundImage = &background;
  behavior.amountText = &amountText;

  panel.containerTransform = &row;
  panel.powerUpTemplate = &tile.GetGameObject();
}

}  // namespace

UIComplete& UICompleteLayout::Build(RectTransform& canvasRoot) {
  RectTransform& page = PageStyle::PageRoot("Level Complete", canvasRoot);
  RectTransform& background = RectTransform::Create("Background", &page);
  background.Stretch();
  PageStyle::AddBackdrop(background, PageStyle::SkyTop.WithAlpha(0.93f), PageStyle::SkyBottom.WithAlpha(0.97f));
  RectTransform& safe = PageStyle::SafeArea(page);

  CurrencyUIPanelSimple& coins = EconomyWidgets::BuildCoinCounter(safe, {1.0f, 1.0f}, {-40.0f, -50.0f});

  // The card, the reward tiles and the buttons stand together in one column
  // in the middle of the safe area: a taller phone adds room above and below
  // it, never a band inside it.
  RectTransform& column = RectTransform::Create("Column", &safe);
  // Measured up from the column's bottom, the home button starts at 0, the next button spans 200
  // to 400, the multiply button starts at 420, the tiles span 610 to 750 and the card 780 to 1400.
  // The offsets are fixed numbers, so a change to one height means moving its neighbours and
  // perhaps changing COLUMN_HEIGHT.
  column.Place({0.5f, 0.5f}, {1080.0f, COLUMN_HEIGHT}, {0.0f, 0.0f});
  RectTransform& title = RectTransform::Create("Title", &column);
  title.Place({0.5f, 1.0f}, {900.0f, 620.0f}, {0.0f, 0.0f});
  PageStyle::AddImage(title, PageStyle::Paper, Image::Shape::RoundedRectangle, 60.0f);
  RectTransform& star = RectTransform::Create("Star", &title);
  star.Place({0.5f, 1.0f}, {300.0f, 300.0f}, {0.0f, 120.0f});
  PageStyle::AddImage(star, PageStyle::Gold, Image::Shape::Circle);
  RectTransform& starIcon = RectTransform::Create("Star Icon", &star);
  starIcon.Stretch(60.0f, 60.0f, 60.0f, 60.0f);
  PageStyle::AddImage(starIcon, engine::Color::White(), Image::Shape::Icon).icon = engine::IconKind::Star;
  RectTransform& heading = RectTransform::Create("Heading", &title);
  heading.Place({0.5f, 0.5f}, {840.0f, 140.0f}, {0.0f, 30.0f});
  engine::Label& headingText =
      PageStyle::AddLabel(heading, engine::Format(UIComplete::HEADING_LABEL, 1), UIComplete::HEADING_SIZE, PageStyle::Ink);
  headingText.wrap = false;
  // Both are set by BuildRewardLine through its reference parameters and are null only until that
  // call.
  engine::Label* rewardText = nullptr;
  Image* rewardCoin = nullptr;
  RectTransform& reward = BuildRewardLine(title, rewardText, rewardCoin);

  // Added ahead of the tiles because BuildRewardTiles stores the row and the template in this
  // component's powerUpsRewardPanel.
  auto& complete = page.GetGameObject().AddComponent<UIComplete>();
  BuildRewardTiles(column, page, complete.powerUpsRewardPanel);

  engine::Button& multiply = PageStyle::AddButton(column, "Multiply Reward Button", "CLAIM x3", PageStyle::Orange,
                                                  {0.5f, 0.0f}, {720.0f, PageStyle::ButtonHeight}, {0.0f, 420.0f});
  PageStyle::AddVideoMark(multiply);
  engine::Button& next = PageStyle::AddButton(column, "Next Level Button", "NEXT", PageStyle::Green, {0.5f, 0.0f},
                                              {720.0f, 200.0f}, {0.0f, 200.0f});
  engine::Button& home = PageStyle::AddButton(column, "Home Button", "HOME", PageStyle::Blue, {0.5f, 0.0f},
                                              {720.0f, PageStyle::ButtonHeight}, {0.0f, 0.0f});

  complete.headingText = &headingText;
  complete.safeAreaTransform = &safe;
  // The fade is given the backdrop object alone. The card and the buttons are not its children, so
  // they need the separate animations set below.
  complete.backgroundFade = UIFadeAnimation(background.GetGameObject());
  // The star, the heading and the reward line are children of the card and scale with it. The
  // reward line also has its own animation, and the two scales multiply: a line at 0.5 inside a
  // card at 0.5 shows at a quarter of its size.
  complete.levelCompleteLabel = UIScaleAnimation(title);
  complete.rewardLabel = UIScaleAnimation(reward);
  complete.rewardAmountText = rewardText;
  complete.rewardCoinIcon = rewardCoin;
  complete.coinsPanelScalable = UIScaleAnimation(coins);
  complete.coinsPanelUI = &coins;
  complete.multiplyRewardButton = &multiply;
  complete.multiplyRewardButtonFade = UIFadeAnimation(multiply.GetGameObject());
  complete.homeButton = &home;
  complete.nextLevelButton = &next;
  complete.homeButtonScaleAnimation = UIScaleAnimation(home);
  complete.nextLevelButtonScaleAnimation = UIScaleAnimation(next);
  return complete;
}

}  // namespace Brakmor
