#include "ui/menu/UIMainMenuLayout.h"

#include <string>

#include "economy/ui/EconomyWidgets.h"
#include "engine/objects/GameObject.h"
#include "ui/PageStyle.h"
#include "ui/lives/AddLivesPanelLayout.h"
#include "ui/settings/UISettingsLayout.h"

namespace Brakmor {

using engine::RectTransform;

namespace {

// How far the shade reaches into the safe area from its top, solid and then
// fading out, and how far above it (into a notch, off the screen) it goes on.
constexpr float TOP_SHADE_SOLID = 200.0f;
constexpr float TOP_SHADE_FADE = 110.0f;
constexpr float TOP_SHADE_OVERHANG = 400.0f;

// A strip of shade along the top, under the counters and the level label, so
// their white text stays readable over the map's buttons and pictures. It
// takes no taps: a press on it drags the map.
void BuildTopShade(RectTransform& safe) {
  const auto strip = [&safe](const std::string& name, float top, float height) -> engine::Image& {
    RectTransform& rect = RectTransform::Create(name, &safe);
    rect.SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    rect.SetPivot({0.5f, 1.0f});
    rect.SetSizeDelta({0.0f, height});
    rect.SetAnchoredPosition({0.0f, top});
    engine::Image& image = PageStyle::AddImage(rect, PageStyle::Shade, engine::Image::Shape::Rectangle);
    image.raycastTarget = false;
    return image;
  };
  strip("Top Shade", TOP_SHADE_OVERHANG, TOP_SHADE_OVERHANG + TOP_SHADE_SOLID);
  engine::Image& fade = strip("Top Shade Fade", -TOP_SHADE_SOLID, TOP_SHADE_FADE);
  fade.gradient = true;
  fade.gradientTop = engine::Color::White();
  fade.gradientBottom = engine::Color::White().WithAlpha(0.0f);
}

}  // namespace

UIMainMenu& UIMainMenuLayout::Build(RectTransform& canvasRoot) {
  RectTransform& page = PageStyle::PageRoot("Main Menu", canvasRoot);
  RectTransform& safe = PageStyle::SafeArea(page);
  BuildTopShade(safe);

  engine::Button& play = PageStyle::AddButton(safe, "Play Button", "LEVEL 1", PageStyle::Green, {0.5f, 0.0f},
                                              {760.0f, 230.0f}, {0.0f, 250.0f});

  LivesIndicator& lives = EconomyWidgets::BuildLivesIndicator(safe, {0.0f, 1.0f}, {70.0f, -60.0f});
  CurrencyUIPanelSimple& coins = EconomyWidgets::BuildCoinCounter(safe, {1.0f, 1.0f}, {-40.0f, -60.0f});
  engine::Button& settings =
      UISettingsLayout::BuildPanelButton(safe, {1.0f, 1.0f}, {SIDE_BUTTON_X, SIDE_BUTTON_TOP});
  engine::Button& store = PageStyle::AddIconButton(safe, "Store Button", engine::IconKind::Star, PageStyle::Orange,
                                                   {1.0f, 1.0f}, 150.0f, {SIDE_BUTTON_X, SIDE_BUTTON_TOP + SIDE_BUTTON_STEP});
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
