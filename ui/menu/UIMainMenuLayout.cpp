#include "ui/menu/UIMainMenuLayout.h"

#include "economy/ui/EconomyWidgets.h"
#include "engine/objects/GameObject.h"
#include "ui/PageStyle.h"

namespace Brakmor {
namespace {

using engine::Image;
using engine::RectTransform;

// A plank with a screw at each end, in canvas units of the picture.
void Plank(RectTransform& board, glm::vec2 position, float width, engine::Color color) {
  RectTransform& plank = RectTransform::Create("Plank", &board);
  plank.Place({0.5f, 0.5f}, {width, 110.0f}, position);
  PageStyle::AddImage(plank, color, Image::Shape::RoundedRectangle, 55.0f).raycastTarget = false;
  for (float side : {-1.0f, 1.0f}) {
    RectTransform& screw = RectTransform::Create("Screw", &plank);
    screw.Place({0.5f, 0.5f}, {64.0f, 64.0f}, {side * (width * 0.5f - 55.0f), 0.0f});
    PageStyle::AddImage(screw, {0.85f, 0.87f, 0.9f, 1.0f}, Image::Shape::Circle).raycastTarget = false;
  }
}

}  // namespace

UIMainMenu& UIMainMenuLayout::Build(RectTransform& canvasRoot) {
  RectTransform& page = PageStyle::PageRoot("Main Menu", canvasRoot);
  PageStyle::AddBackdrop(page, PageStyle::SkyTop, PageStyle::SkyBottom);
  RectTransform& safe = PageStyle::SafeArea(page);

  RectTransform& title = RectTransform::Create("Title", &safe);
  title.Place({0.5f, 1.0f}, {1000.0f, 170.0f}, {0.0f, -260.0f});
  PageStyle::AddLabel(title, "SCREWBOARD", 124.0f, engine::Color::White());
  RectTransform& tagline = RectTransform::Create("Tagline", &safe);
  tagline.Place({0.5f, 1.0f}, {1000.0f, 90.0f}, {0.0f, -420.0f});
  PageStyle::AddLabel(tagline, "Unscrew every plank", 52.0f, engine::Color::White().WithAlpha(0.8f), false);

  RectTransform& board = RectTransform::Create("Board", &safe);
  board.Place({0.5f, 0.5f}, {820.0f, 600.0f}, {0.0f, 20.0f});
  PageStyle::AddImage(board, {0.93f, 0.86f, 0.72f, 1.0f}, Image::Shape::RoundedRectangle, 50.0f).raycastTarget = false;
  Plank(board, {-40.0f, 180.0f}, 600.0f, PageStyle::Orange);
  Plank(board, {50.0f, 0.0f}, 640.0f, PageStyle::Green);
  Plank(board, {-20.0f, -180.0f}, 560.0f, PageStyle::Red);

  engine::Button& play = PageStyle::AddButton(safe, "Play Button", "LEVEL 1", PageStyle::Green, {0.5f, 0.0f},
                                              {760.0f, 230.0f}, {0.0f, 250.0f});

  engine::Button& store = PageStyle::AddButton(safe, "Store Button", "SKINS", PageStyle::Orange, {1.0f, 1.0f},
                                               {260.0f, 130.0f}, {-40.0f, -200.0f});

  LivesIndicator& lives = EconomyWidgets::BuildLivesIndicator(safe, {0.0f, 1.0f}, {70.0f, -60.0f});
  CurrencyUIPanelSimple& coins = EconomyWidgets::BuildCoinCounter(safe, {1.0f, 1.0f}, {-40.0f, -60.0f});

  auto& menu = page.GetGameObject().AddComponent<UIMainMenu>();
  menu.coinsPanel = &coins;
  menu.livesIndicator = &lives;
  menu.playButton = &play;
  menu.skinsStoreButton = &store;
  menu.tapToPlayRect = &RectTransform::Of(play.GetGameObject());
  menu.playButtonText = PageStyle::Caption(play);
  menu.safeAreaRectTransform = &safe;
  return menu;
}

}  // namespace Brakmor
