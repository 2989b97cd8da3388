#include "ui/menu/UIMainMenuLayout.h"

#include <string>

#include "economy/ui/EconomyWidgets.h"
#include "engine/objects/GameObject.h"
#include "ui/PageStyle.h"
#include "ui/game/UIGameLayout.h"
#include "ui/lives/AddLivesPanelLayout.h"
#include "ui/settings/UISettingsLayout.h"

namespace Brakmor {

using engine::RectTransform;

namespace {

// The bars' colour: the map's darkest green, so the bars read as its frame.
constexpr engine::Color BAR{0.11f, 0.2f, 0.12f, 1.0f};
// How far a bar goes on beyond the safe area (into a notch, under the banner).
constexpr float BAR_OVERHANG = 400.0f;
// The soft edge a bar ends in, over the map.
constexpr float BAR_FADE = 60.0f;

// A solid bar along the top (edge 1) or bottom (edge 0) of the safe area,
// `height` into it, with a fading edge beyond. It takes the taps: a map
// button under it is neither seen nor reached.
void BuildBar(RectTransform& safe, const std::string& name, float edge, float height) {
  const float inwards = edge > 0.5f ? -1.0f : 1.0f;
  RectTransform& bar = RectTransform::Create(name, &safe);
  bar.SetAnchors({0.0f, edge}, {1.0f, edge});
  bar.SetPivot({0.5f, edge});
  bar.SetSizeDelta({0.0f, height + BAR_OVERHANG});
  bar.SetAnchoredPosition({0.0f, -inwards * BAR_OVERHANG});
  PageStyle::AddImage(bar, BAR, engine::Image::Shape::Rectangle);
  RectTransform& fade = RectTransform::Create(name + " Fade", &safe);
  fade.SetAnchors({0.0f, edge}, {1.0f, edge});
  fade.SetPivot({0.5f, edge});
  fade.SetSizeDelta({0.0f, BAR_FADE});
  fade.SetAnchoredPosition({0.0f, inwards * height});
  engine::Image& soft = PageStyle::AddImage(fade, engine::Color::White(), engine::Image::Shape::Rectangle);
  soft.gradient = true;
  soft.gradientTop = edge > 0.5f ? BAR : BAR.WithAlpha(0.0f);
  soft.gradientBottom = edge > 0.5f ? BAR.WithAlpha(0.0f) : BAR;
  soft.raycastTarget = false;
}

}  // namespace

UIMainMenu& UIMainMenuLayout::Build(RectTransform& canvasRoot) {
  RectTransform& page = PageStyle::PageRoot("Main Menu", canvasRoot);
  RectTransform& safe = PageStyle::SafeArea(page);
  BuildBar(safe, "Top Bar", 1.0f, TOP_BAR_HEIGHT);
  BuildBar(safe, "Bottom Bar", 0.0f, BOTTOM_BAR_HEIGHT);

  engine::Button& play = PageStyle::AddButton(safe, "Play Button", "LEVEL 1", PageStyle::Green, {0.5f, 0.0f},
                                              {760.0f, 190.0f}, {0.0f, 20.0f});

  constexpr float EDGE = UIGameLayout::EDGE;
  LivesIndicator& lives =
      EconomyWidgets::BuildLivesIndicator(safe, {0.0f, 1.0f}, {EDGE, -UIGameLayout::ROW_TWO_TOP});
  CurrencyUIPanelSimple& coins =
      EconomyWidgets::BuildCoinCounter(safe, {1.0f, 1.0f}, {-EDGE, -UIGameLayout::ROW_TWO_TOP});
  // Where the game page has its exit and replay buttons.
  const glm::vec2 rowOne{EDGE, -UIGameLayout::ROW_ONE_TOP};
  engine::Button& settings = UISettingsLayout::BuildPanelButton(safe, {0.0f, 1.0f}, rowOne);
  engine::Button& store = PageStyle::AddIconButton(safe, "Store Button", engine::IconKind::Star, PageStyle::Orange,
                                                   {1.0f, 1.0f}, UIGameLayout::TOP_BUTTON_SIZE, {-rowOne.x, rowOne.y});
  // Over everything else of the page: offered by the lives counter and by a
  // level started without a life.
  AddLivesPanel& addLives = AddLivesPanelLayout::Build(page);
  lives.addLivesPanel = &addLives;

  auto& menu = page.GetGameObject().AddComponent<UIMainMenu>();
  menu.coinsPanel = &coins;
  menu.livesIndicator = &lives;
  menu.playButton = &play;
  menu.skinsStoreButton = &store;
  menu.tapToPlayRect = &RectTransform::Of(play.GetGameObject());
  menu.playButtonText = PageStyle::Caption(play);
  menu.safeAreaRectTransform = &safe;
  menu.addLivesPanel = &addLives;
  UIMainMenuButton side;
  side.rect = &RectTransform::Of(settings.GetGameObject());
  side.button = &settings;
  menu.sideButtons.push_back(side);
  side.rect = &RectTransform::Of(store.GetGameObject());
  side.button = &store;
  menu.sideButtons.push_back(side);
  return menu;
}

}  // namespace Brakmor
