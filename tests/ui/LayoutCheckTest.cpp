#include <fnmatch.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <map>
#include <optional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "economy/lives/LivesManager.h"
#include "engine/objects/GameObject.h"
#include "engine/prefs/Preferences.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SoftwareBackend.h"
#include "engine/ui/ActiveButtons.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/VisibleTexts.h"
#include "engine/render/Camera.h"
#include "game/LevelController.h"
#include "game/board/BaseHoleBehavior.h"
#include "game/board/PlankBehavior.h"
#include "game/board/ScrewBehavior.h"
#include "game/board/StageLoader.h"
#include "game/level/LevelSave.h"
#include "game/powerups/PUBehavior.h"
#include "game/powerups/PUSettings.h"
#include "game/powerups/PUUIBehavior.h"
#include "game/powerups/PUUIPurchasePanel.h"
#include "game/powerups/PUUIUnlockPanel.h"
#include "game/tutorial/TutorialController.h"
#include "game/tutorial/TutorialID.h"
#include "support/GameSceneFixture.h"
#include "support/OfflineAds.h"
#include "support/TempDir.h"
#include "ui/game/ReplayPopupBehavior.h"
#include "ui/game/UIGame.h"
#include "ui/complete/UIComplete.h"
#include "ui/gameover/UIGameOver.h"
#include "ui/lives/AddLivesPanel.h"
#include "ui/map/MapDragSurface.h"
#include "ui/pause/UILevelQuitPopUp.h"
#include "ui/pause/UIPause.h"
#include "ui/settings/SettingsPanelButton.h"
#include "ui/settings/UISettings.h"
#include "ui/store/UISkinStore.h"
#include "ui/store/UISkinStoreTab.h"

// Every page and popup of the game, opened through the real scene on phones
// of three shapes at two widths, is checked for what a player would see as
// a fault: a text cut or wrapped beyond its box, a text lying on another
// text, icon or button, a button partly off screen or under something else,
// a tap target narrower than 7 mm on a 65 mm wide phone. Each page is also
// drawn into a PNG (layout_<page>_<shape>.png, in SCREWBOARD_LAYOUT_SHOTS or
// build/tests/layout-shots; under the sanitizers only when asked for).
namespace layout_check {
namespace {

using Brakmor::UIController;
using engine::Rect;

struct Shape {
  const char* name;
  int width;
  int height;
  // How wide the device's screen is: a phone's 65 mm, a 3:4 tablet's about 148.
  float widthMm;
};
void PrintTo(const Shape& shape, std::ostream* out) { *out << shape.name; }

// Overlaps the design means, by the paths of the two elements (PathOf, in
// either order; '*' stands for any run of characters): a badge sits on its
// button, a count on its icon.
struct Intended {
  const char* first;
  const char* second;
};
constexpr Intended INTENDED[] = {
    // A booster's count, or the plus that offers more, on the booster's picture.
    {"Booster */Contents/Icon", "Contents/Amount/Amount Text"},
    {"Booster */Contents/Icon", "Contents/Purchase/Plus"},
    // The store's tabs stand on the panel, their feet tucked under its top edge.
    {"Store Panel/Tabs/Store Tab *", "Safe Area/Store Panel/Panel Background"},
    // A tutorial's hand presses the booster button it teaches.
    {"Tutorial Canvas/Pointer/Hand *", "*Booster *"},
};

// What the design lays on the board's pieces, by path: the tutorial's hand
// and ring point at the screw or hole to tap.
constexpr const char* ON_THE_BOARD[] = {"Tutorial Canvas/Pointer/*"};

// Faults of the open issue still on screen, by page and shape ('*' as
// above) and a piece of the message: printed, not failed, until mended.
struct Known {
  const char* page;
  const char* shape;
  const char* fragment;
};
constexpr Known KNOWN[] = {
    // The lives counter runs its count, the heart and the infinity sign into the time.
    {"*", "*", "Lives Indicator/Heart"},
    {"*", "*", "Lives Indicator/Duration"},
    {"*", "9x*", "Add Lives Button (270, 70, 90 x 90) is a tap target"},
    {"*", "9x*", "Add Lives Button (135, 35, 45 x 45) is a tap target"},
    // The map's levels lie under the play button, the side buttons and the top bar.
    {"menu_*", "*", "Map Level"},
    // The replay-stage offer's coin touches its price.
    {"replay_stage_popup", "*", "Contents/Coin"},
    // The first level's message box covers the plank and lies where the hand presses.
    {"tutorial_first_level_*", "*", "Message Box/Message Text"},
    {"tutorial_first_level_*", "*", "lies under Game/Safe Area/Message Box"},
};

// A tap target at least this wide and tall.
constexpr float MIN_TARGET_MM = 7.0f;
// Texts and icons keep this share of the screen's width apart (4 px on a 1080 px wide phone).
constexpr float GAP_SHARE = 4.0f / 1080.0f;

// The object's name with its parent's and grandparent's, enough to tell it in a message.
std::string PathOf(const engine::GameObject& object) {
  std::string path = object.Name();
  const engine::Transform* t = object.GetTransform().Parent();
  for (int i = 0; i < 2 && t != nullptr; ++i, t = t->Parent()) path = t->GetGameObject().Name() + "/" + path;
  return path;
}

bool IsWithin(const engine::GameObject& object, const engine::GameObject& ancestor) {
  for (const engine::Transform* t = &object.GetTransform(); t != nullptr; t = t->Parent()) {
    if (&t->GetGameObject() == &ancestor) return true;
  }
  return false;
}

std::string Describe(const Rect& r) {
  std::ostringstream out;
  out << "(" << r.x << ", " << r.y << ", " << r.width << " x " << r.height << ")";
  return out.str();
}

Rect Inflated(const Rect& r, float by) { return {r.x - by, r.y - by, r.width + 2 * by, r.height + 2 * by}; }
bool Overlap(const Rect& a, const Rect& b) {
  const Rect i = a.Intersect(b);
  return i.width > 0.0f && i.height > 0.0f;
}

// What a player sees and taps on the screen now, uncovered by an open page or panel.
struct Element {
  enum class Kind { Text, Icon, Button };
  Kind kind;
  const engine::GameObject* object;
  std::string name;  // PathOf, with the text of a text
  Rect rect;         // the glyphs' box for a text, else the object's rectangle, clipped by masks
};

const char* KindName(Element::Kind kind) {
  switch (kind) {
    case Element::Kind::Text: return "text";
    case Element::Kind::Icon: return "icon";
    case Element::Kind::Button: return "button";
  }
  return "";
}

bool Matches(const std::string& text, const char* pattern) { return fnmatch(pattern, text.c_str(), 0) == 0; }

bool IsIntended(const engine::GameObject& a, const engine::GameObject& b) {
  const std::string pathA = PathOf(a);
  const std::string pathB = PathOf(b);
  for (const Intended& pair : INTENDED) {
    if ((Matches(pathA, pair.first) && Matches(pathB, pair.second)) ||
        (Matches(pathA, pair.second) && Matches(pathB, pair.first))) {
      return true;
    }
  }
  return false;
}

// Content that scrolls (the level map, the store's grid) runs past the
// edges of its view: what is not wholly in view is not checked.
bool Scrolls(const engine::GameObject& object) {
  for (const engine::Transform* t = &object.GetTransform(); t != nullptr; t = t->Parent()) {
    const engine::GameObject& o = t->GetGameObject();
    if (o.GetComponent<engine::ScrollRect>() != nullptr || o.GetComponent<Brakmor::MapDragSurface>() != nullptr) return true;
  }
  return false;
}

// Whether the rectangle lies wholly on the screen and inside the clip.
bool InView(const Rect& rect, const std::optional<Rect>& clip) {
  const float width = static_cast<float>(engine::Screen::Width());
  const float height = static_cast<float>(engine::Screen::Height());
  Rect view{0.0f, 0.0f, width, height};
  if (clip) view = view.Intersect(*clip);
  return rect.x >= view.x - 0.5f && rect.y >= view.y - 0.5f && rect.XMax() <= view.XMax() + 0.5f &&
         rect.YMax() <= view.YMax() + 0.5f;
}

bool InsideButton(const engine::GameObject& object) {
  for (const engine::Transform* t = &object.GetTransform(); t != nullptr; t = t->Parent()) {
    if (t->GetGameObject().GetComponent<engine::Button>() != nullptr) return true;
  }
  return false;
}

// Lines the text has as written, before any wrapping.
int WrittenLines(const std::string& text) {
  int lines = 1;
  for (size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', at + 1)) ++lines;
  for (size_t at = text.find("<br>"); at != std::string::npos; at = text.find("<br>", at + 1)) ++lines;
  return lines;
}

// A board point on screen, with the part of the board the player must see around it.
struct BoardPoint {
  std::string name;
  glm::vec2 screen;
  float radius;  // pixels
};

// The screws, the board's holes and the planks (their middles and holes) of the stage shown.
std::vector<BoardPoint> BoardPoints() {
  std::vector<BoardPoint> points;
  const Brakmor::StageLoader* loader = Brakmor::LevelController::StageLoader();
  const engine::Camera* camera = engine::Camera::Main();
  if (loader == nullptr || !loader->StageLoaded() || camera == nullptr) return points;
  // About a screw head's radius on the board.
  constexpr float RADIUS = 0.3f;
  const auto add = [&](const std::string& name, glm::vec3 world) {
    const glm::vec3 at = camera->WorldToScreenPoint({world.x, world.y, 0.0f});
    const glm::vec3 side = camera->WorldToScreenPoint({world.x + RADIUS, world.y, 0.0f});
    points.push_back({name, {at.x, at.y}, std::abs(side.x - at.x)});
  };
  for (size_t i = 0; i < loader->Screws().size(); ++i) {
    const Brakmor::ScrewBehavior* screw = loader->Screws()[i];
    if (screw->GetGameObject().ActiveInHierarchy()) add("screw " + std::to_string(i), screw->Position());
  }
  for (size_t i = 0; i < loader->BaseHoles().size(); ++i) {
    const Brakmor::BaseHoleBehavior* hole = loader->BaseHoles()[i];
    if (hole->GetGameObject().ActiveInHierarchy()) add("board hole " + std::to_string(i), hole->Position());
  }
  for (size_t i = 0; i < loader->Planks().size(); ++i) {
    const Brakmor::PlankBehavior* plank = loader->Planks()[i];
    if (!plank->GetGameObject().ActiveInHierarchy()) continue;
    add("plank " + std::to_string(i), plank->Position());
    for (size_t h = 0; h < plank->Holes().size(); ++h) {
      add("plank " + std::to_string(i) + " hole " + std::to_string(h), plank->Holes()[h]->Position());
    }
  }
  return points;
}

// What of the interface is drawn over the board's screws, holes and planks.
// A page or panel drawn over the whole screen (a popup's backdrop, the
// tutorial's dimming) puts the board out of play, and nothing is checked.
void BoardFaults(std::vector<std::string>& faults) {
  const std::vector<BoardPoint> points = BoardPoints();
  if (points.empty()) return;
  const float width = static_cast<float>(engine::Screen::Width());
  const float height = static_cast<float>(engine::Screen::Height());
  struct Drawn {
    const engine::Graphic* graphic;
    Rect rect;
  };
  std::vector<Drawn> over;
  for (const engine::UISystem::DrawnGraphic& drawn : engine::UISystem::Get().Drawn()) {
    const engine::Graphic& graphic = *drawn.graphic;
    if (graphic.color.a * engine::CanvasGroup::AlphaOf(graphic.GetGameObject()) < 0.05f) continue;
    const auto* label = dynamic_cast<const engine::Label*>(&graphic);
    if (label != nullptr && label->Text().empty()) continue;
    Rect rect = label != nullptr ? label->GlyphRect() : graphic.GetRectTransform().ScreenRect();
    if (drawn.clip) rect = rect.Intersect(*drawn.clip);
    if (rect.width <= 0.0f || rect.height <= 0.0f) continue;
    const std::string path = PathOf(graphic.GetGameObject());
    if (std::any_of(std::begin(ON_THE_BOARD), std::end(ON_THE_BOARD),
                    [&path](const char* pattern) { return Matches(path, pattern); })) {
      continue;
    }
    if (rect.width >= width - 1.0f && rect.height >= height - 1.0f) {
      if (graphic.color.a * engine::CanvasGroup::AlphaOf(graphic.GetGameObject()) >= 0.2f) return;
      continue;  // a faint wash over everything
    }
    over.push_back({&graphic, rect});
  }
  for (const BoardPoint& point : points) {
    const Rect around{point.screen.x - point.radius, point.screen.y - point.radius, 2 * point.radius, 2 * point.radius};
    for (const Drawn& drawn : over) {
      if (!Overlap(drawn.rect, around)) continue;
      faults.push_back("the board's " + point.name + " " + Describe(around) + " lies under " +
                       PathOf(drawn.graphic->GetGameObject()) + " " + Describe(drawn.rect));
      break;
    }
  }
}

// Every fault of the screen as shown now, one line each, for a screen `widthMm` wide.
std::vector<std::string> Faults(float widthMm) {
  std::vector<std::string> faults;
  const float width = static_cast<float>(engine::Screen::Width());
  const float height = static_cast<float>(engine::Screen::Height());
  const Rect screen{0.0f, 0.0f, width, height};
  engine::UISystem& ui = engine::UISystem::Get();
  ui.Refresh();

  std::vector<Element> elements;
  std::map<const engine::GameObject*, std::optional<Rect>> clips;
  const auto clipOf = [&clips](const engine::GameObject& object) {
    const auto found = clips.find(&object);
    return found != clips.end() ? found->second : std::optional<Rect>();
  };
  for (const engine::UISystem::DrawnGraphic& drawn : ui.Drawn()) {
    clips[&drawn.graphic->GetGameObject()] = drawn.clip;
    const auto* icon = dynamic_cast<const engine::Image*>(drawn.graphic);
    if (icon == nullptr || (icon->shape != engine::Image::Shape::Icon && icon->shape != engine::Image::Shape::Picture)) continue;
    if (icon->color.a * engine::CanvasGroup::AlphaOf(icon->GetGameObject()) <= 0.0f) continue;
    Rect rect = icon->GetRectTransform().ScreenRect();
    if (Scrolls(icon->GetGameObject()) && !InView(rect, drawn.clip)) continue;
    if (drawn.clip) rect = rect.Intersect(*drawn.clip);
    if (rect.width <= 0.0f || rect.height <= 0.0f || ui.IsCovered(*icon, rect.Center())) continue;
    elements.push_back({Element::Kind::Icon, &icon->GetGameObject(), PathOf(icon->GetGameObject()), rect});
  }
  for (const engine::VisibleText& text : engine::VisibleTexts()) {
    const engine::GameObject& object = text.label->GetGameObject();
    const std::optional<Rect> clip = clipOf(object);
    if (text.covered || (Scrolls(object) && !InView(text.screenRect, clip))) continue;
    const std::string name = PathOf(object) + " \"" + text.text + "\"";
    if (!text.fits) {
      faults.push_back("text " + name + " does not fit its box: glyphs " + Describe(text.screenRect) + " in " +
                       Describe(text.label->GetRectTransform().ScreenRect()));
    }
    // A caption stays on the lines it is written on.
    if (InsideButton(object) && text.label->LineCount() > WrittenLines(text.text)) {
      faults.push_back("caption " + name + " " + Describe(text.screenRect) + " wraps onto " +
                       std::to_string(text.label->LineCount()) + " lines");
    }
    elements.push_back({Element::Kind::Text, &object, name, clip ? text.screenRect.Intersect(*clip) : text.screenRect});
  }
  const float minTarget = MIN_TARGET_MM / widthMm * width;
  for (const engine::ActiveButton& button : engine::ActiveButtons()) {
    if (!button.reachable) continue;
    const engine::GameObject& object = button.button->GetGameObject();
    const std::string name = PathOf(object);
    const std::optional<Rect> clip = clipOf(object);
    if (Scrolls(object) && !InView(button.screenRect, clip)) continue;
    const Rect rect = clip ? button.screenRect.Intersect(*clip) : button.screenRect;
    if (rect.x < -0.5f || rect.y < -0.5f || rect.XMax() > width + 0.5f || rect.YMax() > height + 0.5f) {
      faults.push_back("button " + name + " " + Describe(rect) + " lies partly off the screen " + Describe(screen));
    }
    if (std::min(button.screenRect.width, button.screenRect.height) < minTarget - 0.5f) {
      faults.push_back("button " + name + " " + Describe(button.screenRect) + " is a tap target under 7 mm (" +
                       std::to_string(static_cast<int>(minTarget)) + " px)");
    }
    // Taps across its face reach it: nothing lies on a part of it.
    for (const glm::vec2 share : {glm::vec2{0.2f, 0.2f}, glm::vec2{0.8f, 0.2f}, glm::vec2{0.2f, 0.8f},
                                  glm::vec2{0.8f, 0.8f}}) {
      const glm::vec2 point = rect.Min() + rect.Size() * share;
      const engine::Graphic* hit = ui.Raycast(point);
      if (hit != nullptr && !IsWithin(hit->GetGameObject(), object) && !IsWithin(object, hit->GetGameObject()) &&
          !IsIntended(object, hit->GetGameObject())) {
        faults.push_back("button " + name + " " + Describe(rect) + " lies partly under " +
                         PathOf(hit->GetGameObject()) + " " + Describe(hit->GetRectTransform().ScreenRect()));
        break;
      }
    }
    elements.push_back({Element::Kind::Button, &object, name, rect});
  }

  const float gap = GAP_SHARE * width;
  for (size_t i = 0; i < elements.size(); ++i) {
    for (size_t j = i + 1; j < elements.size(); ++j) {
      const Element& a = elements[i];
      const Element& b = elements[j];
      if (IsWithin(*a.object, *b.object) || IsWithin(*b.object, *a.object)) continue;  // one is the other's ground
      if (a.kind == Element::Kind::Button && b.kind == Element::Kind::Button) {
        // Two buttons: the raycasts above tell which one lies under the other.
        continue;
      }
      const float by = (a.kind == Element::Kind::Button || b.kind == Element::Kind::Button) ? 0.0f : gap * 0.5f;
      if (!Overlap(Inflated(a.rect, by), Inflated(b.rect, by)) || IsIntended(*a.object, *b.object)) continue;
      faults.push_back(std::string(KindName(a.kind)) + " " + a.name + " " + Describe(a.rect) + " overlaps " +
                       KindName(b.kind) + " " + b.name + " " + Describe(b.rect));
    }
  }
  BoardFaults(faults);
  return faults;
}

class LayoutCheckTest : public testing_support::GameSceneTest, public ::testing::WithParamInterface<Shape> {
 protected:
  void SetUp() override {
    GameSceneTest::SetUp();
    engine::Screen::SetSize(GetParam().width, GetParam().height);
    engine::Preferences::Load(prefs.Path());
    Brakmor::CurrenciesController::Reset();
    StartCurrencies();
    testing_support::StartAds();
  }
  void TearDown() override {
    Brakmor::AdsManager::Reset();
    Brakmor::CurrenciesController::Reset();
    GameSceneTest::TearDown();
  }

  // Checks the screen as it is now under the page's name, and draws it.
  void Check(const std::string& page) {
    for (const std::string& fault : Faults(GetParam().widthMm)) {
      const Known* known = KnownFault(page, fault);
      if (known != nullptr) {
        std::cout << "[ KNOWN    ] " << page << " at " << GetParam().name << ": " << fault << "\n";
        continue;
      }
      ADD_FAILURE() << page << " at " << GetParam().name << ": " << fault;
    }
    Shoot(page);
  }

  static const Known* KnownFault(const std::string& page, const std::string& fault) {
    for (const Known& known : KNOWN) {
      if (Matches(page, known.page) && Matches(GetParam().name, known.shape) &&
          fault.find(known.fragment) != std::string::npos) {
        return &known;
      }
    }
    return nullptr;
  }

  // Drawing in software is slow: only the frame of the picture is drawn.
  void Shoot(const std::string& page) {
    const char* folder = std::getenv("SCREWBOARD_LAYOUT_SHOTS");
    const std::filesystem::path dir = folder != nullptr ? folder : SCREWBOARD_LAYOUT_SHOTS_DIR;
    if (dir.empty()) {  // a sanitizer build, not asked for pictures: the same frame, undrawn
      Frames(1);
      return;
    }
    std::filesystem::create_directories(dir);
    auto renderer = std::make_unique<engine::RenderSystem>(
        *engine, std::make_unique<engine::SoftwareBackend>(GetParam().width, GetParam().height));
    Frames(1);
    const std::string file = "layout_" + page + "_" + GetParam().name + ".png";
    EXPECT_TRUE(renderer->SaveScreenshot((dir / file).string()));
  }

  // The menu over the map with `reached` the highest level reached.
  void BuildMenuAt(int reached) {
    SetData({{"showTutorial", false}, {"infiniteLevels", true}, {"gameplayTimer", {{"enabled", true}, {"value", 60.0f}}}});
    auto* save = Brakmor::SaveController::GetSaveObject<Brakmor::LevelSave>(Brakmor::LevelSave::SAVE_NAME);
    save->MaxReachedLevelIndex = reached;
    save->DisplayLevelIndex = reached;
    Build();
    Frames(90);  // the first video loads; the menu's buttons have popped and slid in
  }

  static engine::Button* Named(const std::string& name) {
    for (const engine::ActiveButton& b : engine::ActiveButtons()) {
      if (b.name == name && b.reachable) return b.button;
    }
    ADD_FAILURE() << "no reachable button " << name;
    return nullptr;
  }
  void TapAndSettle(engine::Component* button, int frames = 45) {
    TapButtonOf(button);
    Frames(frames);
  }
  static Brakmor::UIGame& Game() { return *UIController::GetPage<Brakmor::UIGame>(); }
  static Brakmor::PUUIController& Bar() { return *Game().PowerUpsUIController(); }

  testing_support::TempDir prefs;
};

TEST_P(LayoutCheckTest, MenuAndItsPages) {
  BuildMenuAt(0);
  Check("menu_new_level");

  TapAndSettle(Named(Brakmor::SettingsPanelButton::NAME));
  ASSERT_TRUE(UIController::IsDisplayed<Brakmor::UISettings>());
  Check("settings");
  TapAndSettle(UIController::GetPage<Brakmor::UISettings>()->closeButton.Get());

  TapAndSettle(UIController::GetPage<Brakmor::UIMainMenu>()->skinsStoreButton.Get());
  Brakmor::UISkinStore& store = *UIController::GetPage<Brakmor::UISkinStore>();
  ASSERT_TRUE(store.IsPageDisplayed());
  ASSERT_GE(store.Tabs().size(), 2u);
  for (size_t tab = 0; tab < 2; ++tab) {
    TapAndSettle(store.Tabs()[tab]->button.Get(), 20);
    Check("store_tab_" + std::to_string(tab + 1));
  }
  TapAndSettle(store.closeButton.Get());
  Frames(40);  // the menu's side buttons slide back in

  // No lives left: the counter shows the time to the next one, the plus opens the panel.
  for (int i = 0; i < 5; ++i) Brakmor::LivesManager::RemoveLife();
  Frames(30);
  Check("menu_no_lives");
  Brakmor::LivesIndicator& lives = *UIController::GetPage<Brakmor::UIMainMenu>()->livesIndicator.Get();
  TapAndSettle(lives.addButton.Get());
  Check("menu_add_lives");
}

TEST_P(LayoutCheckTest, MenuAtALateLevel) {
  BuildMenuAt(49);
  Check("menu_level_50");
  Brakmor::LivesManager::StartInfiniteLives(5399.0f);
  Frames(30);
  Check("menu_infinite_lives");
}

TEST_P(LayoutCheckTest, GameAndItsPopups) {
  UseBoosterBarBoosters();
  BuildMenuAt(4);
  // Level 5 unlocks two boosters: the unlock popup shows them page by page.
  UIController::DisablePage<Brakmor::UIMainMenu>();
  Brakmor::GameController::LoadLevel(4);
  Frames(45);
  Brakmor::PUUIUnlockPanel& unlock = *Bar().PowerUpUnlockPanel();
  ASSERT_TRUE(unlock.IsOpened());
  Check("unlock_popup");
  TapAndSettle(unlock.closeButton.Get(), 20);
  TapAndSettle(unlock.closeButton.Get(), 30);
  ASSERT_FALSE(unlock.IsOpened());
  Check("game_booster_bar");

  // Nothing owned: a booster's tap offers it, for coins or for a video.
  Brakmor::PUUIPurchasePanel& purchase = *Bar().PowerUpPurchasePanel();
  for (const Brakmor::PUType type : {Brakmor::PUType::AddExtraHole, Brakmor::PUType::RemoveScrew}) {
    TapAndSettle(Bar().GetPanel(type)->button.Get(), 30);
    ASSERT_TRUE(purchase.IsOpened());
    Check(type == Brakmor::PUType::AddExtraHole ? "purchase_popup_coins" : "purchase_popup_video");
    TapAndSettle(purchase.smallCloseButton.Get(), 30);
  }

  Brakmor::ReplayPopupBehavior& offer = *Game().replayPopupBehavior.Get();
  TapAndSettle(Game().replayButton.Get(), 30);
  ASSERT_TRUE(offer.IsOpened());
  Check("replay_stage_popup");
  TapAndSettle(offer.exitButton.Get(), 30);

  TapAndSettle(Game().exitButton.Get());
  Brakmor::UIPause& pause = *UIController::GetPage<Brakmor::UIPause>();
  ASSERT_TRUE(pause.IsPageDisplayed());
  Check("pause");
  TapAndSettle(pause.quitButton.Get(), 30);
  ASSERT_TRUE(pause.levelQuitPopUp.Get()->IsShown());
  Check("quit_question");
  TapAndSettle(pause.levelQuitPopUp.Get()->closeSmallButton.Get(), 30);
  TapAndSettle(pause.continueButton.Get());

  Brakmor::GameController::OnLevelFailed();
  Frames(120);  // the title and every button have popped in
  Brakmor::UIGameOver& over = *UIController::GetPage<Brakmor::UIGameOver>();
  ASSERT_TRUE(over.IsPageDisplayed());
  Check("game_over");
  for (int i = 0; i < 5; ++i) Brakmor::LivesManager::RemoveLife();
  TapAndSettle(over.replayButton.Get());
  ASSERT_TRUE(over.addLivesPanel.Get()->IsOpened());
  Check("game_over_add_lives");
  TapAndSettle(over.addLivesPanel.Get()->closeButton.Get());
  Brakmor::LivesManager::SetLifes(5);
  TapAndSettle(over.replayButton.Get(), 60);

  Brakmor::GameController::OnLevelCompleted();
  Frames(180);  // the coins have landed and the buttons popped in
  ASSERT_TRUE(UIController::IsDisplayed<Brakmor::UIComplete>());
  Check("level_complete");
}

TEST_P(LayoutCheckTest, AdPlaceholders) {
  BuildMenuAt(4);
  UIController::DisablePage<Brakmor::UIMainMenu>();
  Brakmor::GameController::LoadLevel(0);
  Frames(30);
  Brakmor::AdsManager::ShowInterstitial({}, true);
  Frames(2);
  ASSERT_TRUE(testing_support::DummyAds()->IsInterstitialShown());
  Check("interstitial");
  TapScreen(testing_support::CentreOf(testing_support::DummyAds()->interstitialCloseButton));
  Frames(30);
  Brakmor::AdsManager::ShowRewardBasedVideo({}, true);
  Frames(2);
  ASSERT_TRUE(testing_support::DummyAds()->IsRewardedVideoShown());
  Check("rewarded");
}

// The tutorials on the shipped levels for a new player: each step of the
// first level's, and each booster's lesson before and after its button is
// tapped.
TEST_P(LayoutCheckTest, TutorialSteps) {
  const auto useShippedLevels = [this] {
    const std::string root = engine::ContentFile::Root();
    engine::ContentFile::SetRoot(SCREWBOARD_SOURCE_CONTENT_DIR);
    content.levels = Brakmor::LevelDatabase{};
    const auto problems = Brakmor::LevelDatabase::Load(content.levels);
    engine::ContentFile::SetRoot(root);
    ASSERT_TRUE(problems.empty()) << problems.front();
  };
  const auto tutorialSave = [](Brakmor::TutorialID id) {
    return Brakmor::SaveController::GetSaveObject<Brakmor::TutorialBaseSave>(Brakmor::ITutorial::SaveName(id));
  };
  useShippedLevels();
  tutorialSave(Brakmor::TutorialID::FirstLevel)->isFinished = false;
  Build();
  Frames(45);  // the box's bounce and the hand's first press
  Brakmor::StageLoader& loader = Loader();
  const glm::vec2 screwHole = glm::vec2(loader.BaseHoles()[1]->Position());
  const glm::vec2 freeHole = glm::vec2(loader.BaseHoles()[0]->Position());
  Check("tutorial_first_level_1");
  TapBoard(screwHole);
  Frames(30);
  Check("tutorial_first_level_2");

  struct Lesson {
    Brakmor::PUType type;
    const char* name;
  };
  for (const Lesson lesson : {Lesson{Brakmor::PUType::DestroyPlank, "destroy_plank"},
                              Lesson{Brakmor::PUType::AddExtraHole, "extra_hole"},
                              Lesson{Brakmor::PUType::RemoveScrew, "remove_screw"},
                              Lesson{Brakmor::PUType::Timer, "freeze"}}) {
    TearDown();
    SetUp();
    useShippedLevels();
    Build();
    const int level = Brakmor::PUController::GetPowerUpBehavior(lesson.type)->Settings().RequiredLevel();
    UIController::DisablePage<Brakmor::UIMainMenu>();
    Brakmor::GameController::LoadLevel(level - 1);
    Frames(30);
    Brakmor::PUController::SetPowerUpAmount(lesson.type, 1);
    TapAndSettle(Named("Got It Button"), 30);  // the dimming's fade
    Check(std::string("tutorial_") + lesson.name + "_1");
    if (lesson.type == Brakmor::PUType::Timer) continue;  // tapped, the freeze is used and the lesson ends
    TapAndSettle(Bar().GetPanel(lesson.type)->button.Get(), 30);
    Check(std::string("tutorial_") + lesson.name + "_2");
  }
}

INSTANTIATE_TEST_SUITE_P(Screens, LayoutCheckTest,
                         ::testing::Values(Shape{"9x16_540", 540, 960, 65.0f}, Shape{"9x16_1080", 1080, 1920, 65.0f},
                                           Shape{"9x21_540", 540, 1260, 65.0f}, Shape{"9x21_1080", 1080, 2520, 65.0f},
                                           Shape{"3x4_540", 540, 720, 148.0f}, Shape{"3x4_1080", 1080, 1440, 148.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace layout_check
