#include "engine/ui/UIDrawListChanges.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "engine/image/Picture.h"
#include "engine/ui/UIDrawList.h"

namespace {

using engine::Color;
using engine::Rect;

const Rect kWhole{0, 0, 1, 1};

// A popup over a dimming backdrop, both untextured (one batch), and an icon
// over them with a picture of its own.
struct Popup {
  Rect panel{20, 50, 60, 40};
  float dim = 0.5f;
  const engine::Picture* icon = nullptr;

  engine::UIDrawList List() const {
    engine::UIDrawList list;
    list.AddQuad({0, 0, 100, 200}, kWhole, nullptr, Color(0, 0, 0, dim));
    list.AddQuad(panel, kWhole, nullptr, Color::White());
    list.AddQuad({40, 120, 10, 10}, kWhole, icon, Color::White());
    return list;
  }
};

// Only what differs between two frames is drawn again: a popup that moves
// over an unchanged backdrop is not a change of the whole screen.
TEST(DrawListChangesTest, AnswersOnlyTheAreaThatDrawsDifferently) {
  engine::Picture icon(4, 4);
  struct Case {
    const char* name;
    std::function<void(Popup&)> change;
    std::optional<Rect> area;  // with the pixel spared on each side
  };
  const Case cases[] = {
      {"nothing changed", [](Popup&) {}, std::nullopt},
      {"the popup grew over the same backdrop", [](Popup& p) { p.panel = {15, 45, 70, 50}; }, Rect::MinMax({14, 44}, {86, 96})},
      {"the backdrop faded", [](Popup& p) { p.dim = 0.6f; }, Rect::MinMax({-1, -1}, {101, 201})},
      {"the icon's picture was drawn anew", [&icon](Popup&) { icon.Touch(); }, Rect::MinMax({39, 119}, {51, 131})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::UIDrawListChanges changes;
    Popup popup;
    popup.icon = &icon;
    ASSERT_TRUE(changes.Compare(popup.List()).has_value()) << "the first list changes everything it covers";
    c.change(popup);
    const std::optional<Rect> area = changes.Compare(popup.List());
    ASSERT_EQ(area.has_value(), c.area.has_value());
    if (!area) continue;
    EXPECT_EQ(area->x, c.area->x);
    EXPECT_EQ(area->y, c.area->y);
    EXPECT_EQ(area->width, c.area->width);
    EXPECT_EQ(area->height, c.area->height);
  }
}

}  // namespace
