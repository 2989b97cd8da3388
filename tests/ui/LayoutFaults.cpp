#include "tests/ui/LayoutFaults.h"

#include <fnmatch.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <sstream>

#include "engine/platform/Screen.h"
#include "engine/objects/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/ActiveButtons.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/VisibleTexts.h"
#include "game/LevelController.h"
#include "game/board/BaseHoleBehavior.h"
#include "game/board/PlankBehavior.h"
#include "game/board/PlankHoleBehavior.h"
#include "game/board/ScrewBehavior.h"
#include "game/board/StageLoader.h"
#include "ui/map/MapDragSurface.h"

namespace layout_check {
namespace {

using engine::Rect;

// The object's name after its parent's and grandparent's, enough to tell it in a message.
std::string PathOf(const engine::GameObject& object) {
  std::string path = object.Name();
  const engine::Transform* t = object.GetTransform().Parent();
  for (int i = 0; i < 2 && t != nullptr; ++i, t = t->Parent()) path = t->GetGameObject().Name() + "/" + path;
  return path;
}

bool Matches(const std::string& text, const char* pattern) { return fnmatch(pattern, text.c_str(), 0) == 0; }

// A tap target at least this wide and tall.
constexpr float MIN_TARGET_MM = 7.0f;
// Texts and icons keep this share of the screen's width apart (4 px on a 1080 px wide phone).
constexpr float GAP_SHARE = 4.0f / 1080.0f;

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

bool IsIntended(const LayoutRules& rules, const engine::GameObject& a, const engine::GameObject& b) {
  const std::string pathA = PathOf(a);
  const std::string pathB = PathOf(b);
  for (const IntendedOverlap& pair : rules.intended) {
    if ((Matches(pathA, pair.first) && Matches(pathB, pair.second)) ||
        (Matches(pathA, pair.second) && Matches(pathB, pair.first))) {
      return true;
    }
  }
  return false;
}

// Content that scrolls (the level map, the store's grid) runs past the
// edges of its view, under the bars across the top and the bottom of the
// screen: what is not wholly in view is not checked.
bool Scrolls(const engine::GameObject& object) {
  for (const engine::Transform* t = &object.GetTransform(); t != nullptr; t = t->Parent()) {
    const engine::GameObject& o = t->GetGameObject();
    if (o.GetComponent<engine::ScrollRect>() != nullptr || o.GetComponent<Brakmor::MapDragSurface>() != nullptr) return true;
  }
  return false;
}

// Whether `inner` lies within `outer`, give or take half a pixel.
bool Encloses(const Rect& outer, const Rect& inner) {
  return inner.x >= outer.x - 0.5f && inner.y >= outer.y - 0.5f && inner.XMax() <= outer.XMax() + 0.5f &&
         inner.YMax() <= outer.YMax() + 0.5f;
}

// Whether the rectangle lies wholly on the screen and inside the clip.
bool InView(const Rect& rect, const std::optional<Rect>& clip) {
  Rect view{0.0f, 0.0f, static_cast<float>(engine::Screen::Width()), static_cast<float>(engine::Screen::Height())};
  if (clip) view = view.Intersect(*clip);
  return Encloses(view, rect);
}

// The button a hit graphic belongs to, or nullptr.
const engine::GameObject* ButtonOf(const engine::Graphic* hit) {
  for (const engine::Transform* t = hit != nullptr ? &hit->GetTransform() : nullptr; t != nullptr; t = t->Parent()) {
    if (t->GetGameObject().GetComponent<engine::Button>() != nullptr) return &t->GetGameObject();
  }
  return nullptr;
}

// Whether `button` lies on a panel (a card, a backdrop, a blocker) that
// covers all of `rect`: a popup's button over the page below it.
bool OnPanelOver(const engine::GameObject& button, const Rect& rect) {
  for (const engine::Transform* t = button.GetTransform().Parent(); t != nullptr; t = t->Parent()) {
    const engine::GameObject& panel = t->GetGameObject();
    if (panel.GetComponent<engine::Graphic>() == nullptr) continue;
    const Rect area = panel.GetComponent<engine::RectTransform>()->ScreenRect();
    if (Encloses(area, rect)) return true;
  }
  return false;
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
void BoardFaults(const LayoutRules& rules, std::vector<std::string>& faults) {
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
    if (std::any_of(rules.onTheBoard.begin(), rules.onTheBoard.end(),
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

// The masks' clip of each drawn object, and the icons and pictures shown.
struct Screen {
  std::map<const engine::GameObject*, std::optional<Rect>> clips;
  // Where scrolled content shows: the screen between its top and bottom bars.
  Rect scrollView;
  std::vector<Element> elements;
  std::vector<std::string> faults;

  std::optional<Rect> ClipOf(const engine::GameObject& object) const {
    const auto found = clips.find(&object);
    return found != clips.end() ? found->second : std::optional<Rect>();
  }
  // Whether scrolled content at `rect` is wholly in view (all else is).
  bool InScrolledView(const engine::GameObject& object, const Rect& rect) const {
    if (!Scrolls(object)) return true;
    const std::optional<Rect> clip = ClipOf(object);
    return InView(rect, clip ? clip->Intersect(scrollView) : scrollView);
  }
};

// The screen less the solid bars drawn across its top and its bottom edge
// (the menu's top and bottom bars, the banner).
Rect ScrollView() {
  const float width = static_cast<float>(engine::Screen::Width());
  const float height = static_cast<float>(engine::Screen::Height());
  float top = 0.0f;
  float bottom = height;
  for (const engine::UISystem::DrawnGraphic& drawn : engine::UISystem::Get().Drawn()) {
    const engine::Graphic& graphic = *drawn.graphic;
    if (graphic.color.a * engine::CanvasGroup::AlphaOf(graphic.GetGameObject()) < 0.5f) continue;
    const Rect rect = graphic.GetRectTransform().ScreenRect();
    if (rect.width < width - 1.0f || rect.height >= height * 0.5f) continue;
    if (rect.y <= 0.5f) top = std::max(top, rect.YMax());
    if (rect.YMax() >= height - 0.5f) bottom = std::min(bottom, rect.y);
  }
  return {0.0f, top, width, std::max(0.0f, bottom - top)};
}

void AddIcons(Screen& screen) {
  const engine::UISystem& ui = engine::UISystem::Get();
  for (const engine::UISystem::DrawnGraphic& drawn : ui.Drawn()) {
    screen.clips[&drawn.graphic->GetGameObject()] = drawn.clip;
    const auto* icon = dynamic_cast<const engine::Image*>(drawn.graphic);
    if (icon == nullptr || (icon->shape != engine::Image::Shape::Icon && icon->shape != engine::Image::Shape::Picture)) {
      continue;
    }
    if (icon->color.a * engine::CanvasGroup::AlphaOf(icon->GetGameObject()) <= 0.0f) continue;
    Rect rect = icon->GetRectTransform().ScreenRect();
    if (!screen.InScrolledView(icon->GetGameObject(), rect)) continue;
    if (drawn.clip) rect = rect.Intersect(*drawn.clip);
    if (rect.width <= 0.0f || rect.height <= 0.0f || ui.IsCovered(*icon, rect.Center())) continue;
    screen.elements.push_back({Element::Kind::Icon, &icon->GetGameObject(), PathOf(icon->GetGameObject()), rect});
  }
}

void AddTexts(Screen& screen) {
  for (const engine::VisibleText& text : engine::VisibleTexts()) {
    const engine::GameObject& object = text.label->GetGameObject();
    const std::optional<Rect> clip = screen.ClipOf(object);
    if (text.covered || !screen.InScrolledView(object, text.screenRect)) continue;
    const std::string name = PathOf(object) + " \"" + text.text + "\"";
    if (!text.fits) {
      screen.faults.push_back("text " + name + " does not fit its box: glyphs " + Describe(text.screenRect) + " in " +
                              Describe(text.label->GetRectTransform().ScreenRect()));
    }
    if (!InView(text.screenRect, std::nullopt)) {
      screen.faults.push_back("text " + name + " " + Describe(text.screenRect) + " lies partly off the screen");
    }
    // A caption stays on the lines it is written on.
    if (InsideButton(object) && text.label->LineCount() > WrittenLines(text.text)) {
      screen.faults.push_back("caption " + name + " " + Describe(text.screenRect) + " wraps onto " +
                              std::to_string(text.label->LineCount()) + " lines");
    }
    screen.elements.push_back(
        {Element::Kind::Text, &object, name, clip ? text.screenRect.Intersect(*clip) : text.screenRect});
  }
}

void AddButtons(const LayoutRules& rules, Screen& screen) {
  const engine::UISystem& ui = engine::UISystem::Get();
  const float minTarget = MIN_TARGET_MM / rules.screenWidthMm * static_cast<float>(engine::Screen::Width());
  for (const engine::ActiveButton& button : engine::ActiveButtons()) {
    const engine::GameObject& object = button.button->GetGameObject();
    const std::string name = PathOf(object);
    const std::optional<Rect> clip = screen.ClipOf(object);
    if (!screen.InScrolledView(object, button.screenRect)) continue;
    const Rect rect = clip ? button.screenRect.Intersect(*clip) : button.screenRect;
    if (!button.reachable) {
      // Under a page or panel, or wholly under another button laid on it.
      const engine::GameObject* over = ButtonOf(ui.Raycast(rect.Center()));
      if (over != nullptr && !IsWithin(object, *over) && !OnPanelOver(*over, rect) &&
          !IsIntended(rules, object, *over)) {
        screen.faults.push_back("button " + name + " " + Describe(rect) + " lies under button " + PathOf(*over) + " " +
                                Describe(over->GetComponent<engine::RectTransform>()->ScreenRect()));
      }
      continue;
    }
    if (!InView(rect, std::nullopt)) screen.faults.push_back("button " + name + " " + Describe(rect) + " lies partly off the screen");
    if (std::min(button.screenRect.width, button.screenRect.height) < minTarget - 0.5f) {
      screen.faults.push_back("button " + name + " " + Describe(button.screenRect) + " is a tap target under 7 mm (" +
                              std::to_string(static_cast<int>(minTarget)) + " px)");
    }
    // Taps across its face reach it: nothing lies on a part of it.
    for (const glm::vec2 share : {glm::vec2{0.2f, 0.2f}, glm::vec2{0.8f, 0.2f}, glm::vec2{0.2f, 0.8f},
                                  glm::vec2{0.8f, 0.8f}}) {
      const engine::Graphic* hit = ui.Raycast(rect.Min() + rect.Size() * share);
      if (hit != nullptr && !IsWithin(hit->GetGameObject(), object) && !IsWithin(object, hit->GetGameObject()) &&
          !IsIntended(rules, object, hit->GetGameObject())) {
        screen.faults.push_back("button " + name + " " + Describe(rect) + " lies partly under " +
                                PathOf(hit->GetGameObject()) + " " + Describe(hit->GetRectTransform().ScreenRect()));
        break;
      }
    }
    screen.elements.push_back({Element::Kind::Button, &object, name, rect});
  }
}

// Texts and icons on each other or on buttons not their own. Two buttons
// are left to the taps across their faces, which tell which lies under which.
void AddOverlaps(const LayoutRules& rules, Screen& screen) {
  const float gap = GAP_SHARE * static_cast<float>(engine::Screen::Width());
  const std::vector<Element>& elements = screen.elements;
  for (size_t i = 0; i < elements.size(); ++i) {
    for (size_t j = i + 1; j < elements.size(); ++j) {
      const Element& a = elements[i];
      const Element& b = elements[j];
      if (IsWithin(*a.object, *b.object) || IsWithin(*b.object, *a.object)) continue;  // one is the other's ground
      const bool aButton = a.kind == Element::Kind::Button;
      const bool bButton = b.kind == Element::Kind::Button;
      if (aButton && bButton) continue;
      const float by = aButton || bButton ? 0.0f : gap * 0.5f;
      if (!Overlap(Inflated(a.rect, by), Inflated(b.rect, by)) || IsIntended(rules, *a.object, *b.object)) continue;
      screen.faults.push_back(std::string(KindName(a.kind)) + " " + a.name + " " + Describe(a.rect) + " overlaps " +
                              KindName(b.kind) + " " + b.name + " " + Describe(b.rect));
    }
  }
}

}  // namespace

std::vector<std::string> LayoutFaults(const LayoutRules& rules) {
  engine::UISystem::Get().Refresh();
  Screen screen;
  screen.scrollView = ScrollView();
  AddIcons(screen);
  AddTexts(screen);
  AddButtons(rules, screen);
  AddOverlaps(rules, screen);
  BoardFaults(rules, screen.faults);
  return screen.faults;
}

}  // namespace layout_check
