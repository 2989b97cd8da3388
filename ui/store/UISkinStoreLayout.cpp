#include "ui/store/UISkinStoreLayout.h"

#include "core/tween/AnimationCurve.h"
#include "economy/ui/EconomyWidgets.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ShapeCache.h"
#include "ui/PageStyle.h"

namespace Brakmor {
namespace {

using engine::Color;
using engine::Image;
using engine::RectTransform;

constexpr glm::vec2 PANEL_SIZE{1080.0f, 860.0f};
constexpr glm::vec2 TAB_SIZE{320.0f, 120.0f};
// How far the tabs' feet reach under the panel's top edge.
constexpr float TAB_TUCK = 30.0f;
constexpr glm::vec2 CELL_SIZE{300.0f, 290.0f};
constexpr glm::vec2 CELL_SPACING{36.0f, 30.0f};
constexpr float GRID_MARGIN = 24.0f;
// A tile: the skin's backdrop with its board at the top, its name below.
constexpr float BACKDROP_HEIGHT = 196.0f;
constexpr float NAME_HEIGHT = 50.0f;
// Below the title row.
constexpr float PREVIEW_TOP = 170.0f;
// The scroll fade's width, and how many steps its picture has.
constexpr float FADE_WIDTH = 110.0f;
constexpr int FADE_STEPS = 32;
// A board's width for its height, as the sample boards are drawn.
constexpr float BOARD_ASPECT = 9.6f / 13.4f;
constexpr Color OUTLINE_GOLD{1.0f, 0.78f, 0.16f, 1.0f};
// What the coins-for-a-video button's play and coin icons take on each side.
constexpr float COINS_ICON_ROOM = 120.0f;
constexpr Color VIDEO_PURPLE{0.48f, 0.31f, 0.79f, 1.0f};

// Adds an image that ignores touches, so a tap on decoration reaches the button under it. Graphics
// that must catch taps use PageStyle::AddImage directly or turn raycastTarget back on.
Image& Add(RectTransform& rect, Color color, Image::Shape shape = Image::Shape::RoundedRectangle,
           float radius = 30.0f) {
  Image& image = PageStyle::AddImage(rect, color, shape, radius);
  image.raycastTarget = false;
  return image;
}

// White, clear on the left and opaque on the right: tinted by the panel's
// colour, it fades the viewport's right edge into the panel.
std::shared_ptr<const engine::Picture> FadePicture() {
  auto picture = std::make_shared<engine::Picture>(FADE_STEPS, 1);
  for (int x = 0; x < FADE_STEPS; ++x) {
    // Dividing by FADE_STEPS - 1 lets the last column reach exactly 1. The curve is flat at both
    // ends, so the fade shows no hard edge: x = 0 gives alpha 0, x = 8 about 0.17, x = 16 about
    // 0.52 and x = 31 gives 1.
    const float t = static_cast<float>(x) / static_cast<float>(FADE_STEPS - 1);
    picture->SetPixel(x, 0, Color::White().WithAlpha(t * t * (3.0f - 2.0f * t)));
  }
  picture->Touch();
  return picture;
}

std::shared_ptr<engine::Prefab> BuildTab() {
  auto prefab = std::make_shared<engine::Prefab>("Store Tab");
  engine::GameObject& object = prefab->Root();
  RectTransform& root = RectTransform::Of(object);
  root.SetSizeDelta(TAB_SIZE);
  Image& back = PageStyle::AddImage(root, Color::White(), Image::Shape::RoundedRectangle, 36.0f);
  auto& button = object.AddComponent<engine::Button>();
  button.targetGraphic = &back;
  RectTransform& enabled = RectTransform::Create("Enabled Mask", &root);
  enabled.Place({0.5f, 1.0f}, {TAB_SIZE.x - 60.0f, 10.0f}, {0.0f, -12.0f});
  Image& enabledMask = Add(enabled, PageStyle::Orange, Image::Shape::RoundedRectangle, 5.0f);
  RectTransform& disabled = RectTransform::Create("Disabled Mask", &root);
  disabled.Stretch();
  Image& disabledMask = Add(disabled, Color(0.0f, 0.0f, 0.0f, 0.08f), Image::Shape::RoundedRectangle, 36.0f);
  RectTransform& caption = RectTransform::Create("Label", &root);
  // Centred in the part of the tab above the panel.
  caption.Stretch(10.0f, 10.0f, TAB_TUCK, 10.0f);
  engine::Label& text = PageStyle::AddLabel(caption, "", 48.0f, PageStyle::Ink);

  auto& tab = object.AddComponent<UISkinStoreTab>();
  tab.button = &button;
  tab.text = &text;
  tab.enabledMask = &enabledMask;
  tab.disabledMask = &disabledMask;
  tab.backImage = &back;
  return prefab;
}

std::shared_ptr<engine::Prefab> BuildItem() {
  auto prefab = std::make_shared<engine::Prefab>("Store Item");
  engine::GameObject& object = prefab->Root();
  RectTransform& root = RectTransform::Of(object);
  root.SetSizeDelta(CELL_SIZE);
  Image& back = PageStyle::AddImage(root, Color::White(), Image::Shape::RoundedRectangle, 34.0f);
  auto& button = object.AddComponent<engine::Button>();
  button.targetGraphic = &back;

  // The skin's own backdrop behind its board: night, contrast and the
  // other dark boards differ by it at a glance, locked or not.
  RectTransform& backdrop = RectTransform::Create("Backdrop", &root);
  backdrop.Place({0.5f, 1.0f}, {CELL_SIZE.x - 24.0f, BACKDROP_HEIGHT}, {0.0f, -12.0f});
  Image& backdropImage = Add(backdrop, Color::White(), Image::Shape::RoundedRectangle, 24.0f);
  RectTransform& picture = RectTransform::Create("Picture", &backdrop);
  const float height = BACKDROP_HEIGHT - 16.0f;
  picture.Place({0.5f, 0.5f}, {height * BOARD_ASPECT, height}, {0.0f, 0.0f});
  auto& image = picture.GetGameObject().AddComponent<engine::RawImage>();
  image.raycastTarget = false;

  // A small lock in the backdrop's corner leaves the board in view. It sits
  // on a dark disc, so it reads over light and dark skins alike.
  RectTransform& lock = RectTransform::Create("Lock", &backdrop);
  lock.Place({1.0f, 1.0f}, {64.0f, 64.0f}, {-8.0f, -8.0f});
  Image& lockDisc = Add(lock, PageStyle::Ink.WithAlpha(0.85f), Image::Shape::Circle);
  RectTransform& lockSymbol = RectTransform::Create("Lock Icon", &lock);
  lockSymbol.Stretch(14.0f, 14.0f, 14.0f, 14.0f);
  Add(lockSymbol, Color::White(), Image::Shape::Icon).icon = engine::IconKind::Lock;

  // The skin's name along the bottom, on the tile's own light colour.
  RectTransform& name = RectTransform::Create("Name", &root);
  name.Place({0.5f, 0.0f}, {CELL_SIZE.x - 20.0f, NAME_HEIGHT}, {0.0f, 8.0f});
  engine::Label& nameText = PageStyle::AddLabel(name, "", 34.0f, PageStyle::Ink);

  // The price stands over the foot of the backdrop, clear of the name.
  RectTransform& cost = RectTransform::Create("Cost", &root);
  cost.Place({0.5f, 0.0f}, {200.0f, 66.0f}, {0.0f, NAME_HEIGHT + 14.0f});
  Image& costOutline = Add(cost, Color(0.0f, 0.0f, 0.0f, 0.35f), Image::Shape::RoundedRectangle, 33.0f);
  RectTransform& costBack = RectTransform::Create("Cost Background", &cost);
  costBack.Stretch(4.0f, 4.0f, 4.0f, 4.0f);
  Image& costBackground = Add(costBack, PageStyle::Orange, Image::Shape::RoundedRectangle, 29.0f);
  RectTransform& icon = RectTransform::Create("Currency", &cost);
  icon.Place({0.0f, 0.5f}, {48.0f, 48.0f}, {12.0f, 0.0f});
  Image& currencyIcon = Add(icon, Color::White(), Image::Shape::Picture);
  RectTransform& text = RectTransform::Create("Cost Text", &cost);
  text.Stretch(62.0f, 12.0f, 0.0f, 0.0f);
  engine::Label& costText = PageStyle::AddLabel(text, "", 40.0f, Color::White());

  // A gold frame round the selected tile.
  RectTransform& selection = RectTransform::Create("Selection", &root);
  selection.Stretch(-6.0f, -6.0f, -6.0f, -6.0f);
  Image& outline = Add(selection, Color::Clear(), Image::Shape::Rectangle);
  constexpr float BAR = 10.0f;
  for (const auto& [min, max, size] : {std::tuple{glm::vec2(0, 1), glm::vec2(1, 1), glm::vec2(0, BAR)},
                                       std::tuple{glm::vec2(0, 0), glm::vec2(1, 0), glm::vec2(0, BAR)},
                                       std::tuple{glm::vec2(0, 0), glm::vec2(0, 1), glm::vec2(BAR, 0)},
                                       std::tuple{glm::vec2(1, 0), glm::vec2(1, 1), glm::vec2(BAR, 0)}}) {
    RectTransform& bar = RectTransform::Create("Edge", &selection);
    bar.SetAnchors(min, max);
    bar.SetPivot(min);
    bar.SetSizeDelta(size);
    bar.SetAnchoredPosition({0.0f, 0.0f});
    Add(bar, OUTLINE_GOLD, Image::Shape::Rectangle);
  }

  auto& item = object.AddComponent<UISkinItem>();
  // A tap squeezes the tile a little and lets it spring back.
  const AnimationCurve bounce({{0.0f, 1.0f, 0.0f, 0.0f}, {0.4f, 0.92f, 0.0f, 0.0f}, {1.0f, 1.0f, 0.0f, 0.0f}});
  item.bounce.bounceScaleX = bounce;
  item.bounce.bounceScaleY = bounce;
  item.bounce.bounceScaleZ = AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 1.0f);
  item.button = &button;
  item.productImage = &image;
  item.productMaskImage = &back;
  item.backdropImage = &backdropImage;
  item.nameText = &nameText;
  item.lockImage = &lockDisc;
  item.costOutline = &costOutline;
  item.costBackground = &costBackground;
  item.currencyImage = &currencyIcon;
  item.costText = &costText;
  item.selectionOutlineImage = &outline;
  return prefab;
}

}  // namespace

UISkinStore& UISkinStoreLayout::Build(RectTransform& canvasRoot) {
  RectTransform& page = PageStyle::PageRoot(PAGE_NAME, canvasRoot);
  // The backdrop takes the taps: nothing below the store is tappable.
  Image& background = PageStyle::AddImage(page, PageStyle::SkyTop, Image::Shape::Rectangle);
  RectTransform& safe = PageStyle::SafeArea(page);

  // The preview fills what the title row and the panel with its tabs leave.
  RectTransform& preview = RectTransform::Create("Preview", &safe);
  preview.Stretch(0.0f, 0.0f, PANEL_SIZE.y + TAB_SIZE.y, PREVIEW_TOP);
  auto& previewGroup = preview.GetGameObject().AddComponent<engine::CanvasGroup>();
  RectTransform& live = RectTransform::Create("Preview 3D", &preview);
  live.Stretch();
  auto& preview3D = live.GetGameObject().AddComponent<SkinPreview3D>();
  preview3D.raycastTarget = false;
  RectTransform& flat = RectTransform::Create("Preview 2D", &preview);
  flat.Place({0.5f, 0.5f}, {640.0f * BOARD_ASPECT, 640.0f}, {0.0f, -20.0f});
  auto& preview2D = flat.GetGameObject().AddComponent<engine::RawImage>();
  preview2D.raycastTarget = false;

  RectTransform& title = RectTransform::Create("Title", &safe);
  title.Place({0.5f, 1.0f}, {600.0f, 120.0f}, {0.0f, -60.0f});
  PageStyle::AddLabel(title, "SKINS", 84.0f, Color::White());
  CurrencyUIPanelSimple& coins = EconomyWidgets::BuildCoinCounter(safe, {0.0f, 1.0f}, {40.0f, -60.0f});
  // In the corner every popup card keeps its close badge in.
  engine::Button& close = PageStyle::AddCloseButton(safe, CLOSE_BUTTON_NAME);

  RectTransform& panel = RectTransform::Create("Store Panel", &safe);
  panel.Place({0.5f, 0.0f}, PANEL_SIZE, {0.0f, 0.0f});
  RectTransform& tabsRow = RectTransform::Create("Tabs", &panel);
  tabsRow.Place({0.5f, 1.0f}, {PANEL_SIZE.x - 80.0f, TAB_SIZE.y}, {0.0f, TAB_SIZE.y - TAB_TUCK});
  RectTransform& panelBack = RectTransform::Create("Panel Background", &panel);
  panelBack.Stretch(0.0f, 0.0f, -60.0f, 0.0f);
  Image& panelImage = PageStyle::AddImage(panelBack, PageStyle::Paper, Image::Shape::RoundedRectangle, 60.0f);

  RectTransform& viewport = RectTransform::Create("Products", &panel);
  viewport.Place({0.5f, 1.0f}, {PANEL_SIZE.x - 40.0f, 2.0f * CELL_SIZE.y + CELL_SPACING.y + 2.0f * GRID_MARGIN},
                 {0.0f, -20.0f});
  viewport.GetGameObject().AddComponent<engine::RectMask>();
  // The viewport takes drags anywhere over it, between tiles too.
  Add(viewport, Color::Clear(), Image::Shape::Rectangle).raycastTarget = true;
  auto& scroll = viewport.GetGameObject().AddComponent<engine::ScrollRect>();
  scroll.horizontal = true;
  scroll.vertical = false;
  RectTransform& gridRect = RectTransform::Create("Grid", &viewport);
  // A grid narrower than the viewport stands in its middle.
  gridRect.SetAnchors({0.5f, 0.0f}, {0.5f, 1.0f});
  gridRect.SetPivot({0.5f, 1.0f});
  gridRect.SetSizeDelta({0.0f, 0.0f});
  gridRect.SetAnchoredPosition({0.0f, 0.0f});
  auto& gridLayout = gridRect.GetGameObject().AddComponent<engine::GridLayoutGroup>();
  gridLayout.cellSize = CELL_SIZE;
  gridLayout.spacing = CELL_SPACING;
  gridLayout.constraint = engine::GridLayoutGroup::Constraint::FixedRowCount;
  gridLayout.constraintCount = 2;
  gridLayout.padding = {GRID_MARGIN + 10.0f, GRID_MARGIN + 10.0f, GRID_MARGIN, GRID_MARGIN};
  auto& grid = gridRect.GetGameObject().AddComponent<UISkinItemsGrid>();
  grid.gridLayourGroup = &gridLayout;
  scroll.content = &gridRect;
  scroll.viewport = &viewport;

  // Tiles beyond the right edge of the viewport melt into the panel.
  RectTransform& fade = RectTransform::Create("Scroll Fade", &viewport);
  fade.SetAnchors({1.0f, 0.0f}, {1.0f, 1.0f});
  fade.SetPivot({1.0f, 0.5f});
  fade.SetSizeDelta({FADE_WIDTH, 0.0f});
  fade.SetAnchoredPosition({0.0f, 0.0f});
  Image& fadeImage = Add(fade, PageStyle::Paper, Image::Shape::Picture);
  fadeImage.picture = FadePicture();

  RectTransform& track = RectTransform::Create("Scrollbar", &panel);
  track.Place({0.5f, 0.0f}, {560.0f, 18.0f}, {0.0f, 172.0f});
  Add(track, Color(0.0f, 0.0f, 0.0f, 0.12f), Image::Shape::RoundedRectangle, 9.0f);
  RectTransform& handle = RectTransform::Create("Handle", &track);
  Add(handle, PageStyle::Blue, Image::Shape::RoundedRectangle, 9.0f);
  auto& scrollbar = track.GetGameObject().AddComponent<StepScrollbar>();
  scrollbar.handle = &handle;

  engine::Button& coinsForAds = PageStyle::AddButton(panel, COINS_FOR_ADS_BUTTON_NAME, "GET", VIDEO_PURPLE,
                                                     {0.5f, 0.0f}, {460.0f, 130.0f}, {0.0f, 20.0f});
  RectTransform& coinsRect = RectTransform::Of(coinsForAds.GetGameObject());
  RectTransform& play = RectTransform::Create("Video Icon", &coinsRect);
  play.Place({0.0f, 0.5f}, {70.0f, 70.0f}, {30.0f, 0.0f});
  Add(play, Color::White(), Image::Shape::Icon).icon = engine::IconKind::Play;
  RectTransform& coinIcon = RectTransform::Create("Currency", &coinsRect);
  coinIcon.Place({1.0f, 0.5f}, {80.0f, 80.0f}, {-30.0f, 0.0f});
  Image& coinImage = Add(coinIcon, Color::White(), Image::Shape::Picture);
  // The label keeps to one line between the two icons.
  engine::Label* coinsText = PageStyle::Caption(coinsForAds);
  if (coinsText != nullptr) {
    coinsText->fontSize = 46.0f;
    RectTransform::Of(coinsText->GetGameObject()).Stretch(COINS_ICON_ROOM, COINS_ICON_ROOM, 0.0f, 0.0f);
  }

  auto& store = page.GetGameObject().AddComponent<UISkinStore>();
  store.tabTemplate = BuildTab();
  store.tabContainer = &tabsRow;
  store.storeAnimatedPanelRect = &panel;
  store.storePanelBackground = &panelImage;
  store.productsScroll = &scroll;
  store.scrollbarHorizontal = &scrollbar;
  store.scrollFadeImage = &fadeImage;
  store.storeGrid = &grid;
  store.storeItemTemplate = BuildItem();
  store.adsIcon = engine::ShapeCache::Icon(engine::IconKind::Play, 64);
  store.previewCanvasGroup = &previewGroup;
  store.backgroundImage = &background;
  store.previewImage = &preview2D;
  store.storePreview3D = &preview3D;
  store.closeButton = &close;
  store.currencyPanel = &coins;
  store.coinsForAdsButton = &coinsForAds;
  store.coinsForAdsText = coinsText;
  store.coinsForAdsCurrencyImage = &coinImage;
  store.safeAreaRectTransform = &safe;
  return store;
}

}  // namespace Brakmor
