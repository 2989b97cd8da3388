/*
 * Builds a whole object tree under a canvas the caller owns and hands back pointers to the three
 * parts that tests touch later. Nothing is initialised or shown here: the caller runs Init and
 * then InitPages on the controller, and only then shows pages by their type. Siblings are created
 * from back to front, menu first and pause second, while the overlay gets its place from a sorting
 * order. Sizes and offsets are canvas units, with positive y pointing up from the anchor.
 */
#pragma once
// A demonstration of the page system: a main menu page, a pause page that
// opens over it (dimmed backdrop, card, buttons, a sliced filled bar), a
// swap overlay among the root canvas's children, and the system message
// bar on its own canvas.
#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/LinearLayoutGroup.h"
#include "engine/ui/RawImage.h"
#include "tests/engine/ui/DemoPage.h"
#include "tests/ui/PageFixture.h"
#include "ui/SlicedFilledImage.h"
#include "ui/SwapOverlayPanel.h"

namespace ui_pages {

// The two classes are empty because the controller looks pages up by type, so each page needs a
// type of its own.
class UIDemoMenu final : public FadingPage {};
class UIDemoPause final : public FadingPage {};

// None of these pointers owns anything. They point at components on the canvas's objects and are
// valid only as long as those objects live.
struct PageDemo {
  Brakmor::UIController* controller = nullptr;
  Brakmor::SwapOverlayPanel* swap = nullptr;
  Brakmor::SlicedFilledImage* bar = nullptr;
};

// Lays the buttons out from left to right in the order given, in a row placed at the anchor and
// moved up by y. The layout group does the sizing, so the buttons get no size of their own here.
// With two buttons, one gap of 30 leaves 790 of the 820 units for them.
inline void DemoButtons(engine::RectTransform& parent, glm::vec2 anchor, float y,
                        std::initializer_list<std::pair<const char*, engine::Color>> buttons) {
  using namespace engine;
  RectTransform& row = RectTransform::Create("Buttons", &parent);
  row.Place(anchor, {820.0f, 150.0f}, {0.0f, y});
  auto& layout = row.GetGameObject().AddComponent<HorizontalLayoutGroup>();
  layout.spacing = 30.0f;
  layout.childForceExpandWidth = true;
  layout.childForceExpandHeight = true;
  for (const auto& [text, color] : buttons) {
    RectTransform& b = RectTransform::Create(text, &row);
    ui_testing::AddImage(b, color, Image::Shape::RoundedRectangle, 40.0f);
    b.GetGameObject().AddComponent<Button>();
    // The label is a stretched child, so it follows whatever size the layout gives its button.
    RectTransform& label = RectTransform::Create("Label", &b);
    label.Stretch();
    ui_testing::AddLabel(label, text, 52.0f, Color::White(), true);
  }
}

inline PageDemo BuildPageDemo(engine::Canvas& canvas) {
  using namespace engine;
  PageDemo demo;
  RectTransform& root = RectTransform::Of(canvas.GetGameObject());
  demo.controller = &canvas.GetGameObject().AddComponent<Brakmor::UIController>();

  // Main menu.
  RectTransform& menu = RectTransform::Create("Main Menu", &root);
  menu.Stretch();
  Image& sky = ui_testing::AddImage(menu, Color::White(), Image::Shape::Rectangle);
  sky.gradient = true;
  sky.gradientTop = {0.25f, 0.42f, 0.78f, 1.0f};
  // Even the lower end keeps its blue at 0.42. The overlay screenshot relies on that when it
  // expects more than 0.3 near the bottom edge.
  sky.gradientBottom = {0.14f, 0.2f, 0.42f, 1.0f};
  RectTransform& title = RectTransform::Create("Title", &menu);
  title.Place({0.5f, 1.0f}, {1000.0f, 160.0f}, {0.0f, -420.0f});
  ui_testing::AddLabel(title, "SCREWBOARD", 110.0f, Color::White(), true);
  RectTransform& level = RectTransform::Create("Level", &menu);
  level.Place({0.5f, 0.0f}, {700.0f, 200.0f}, {0.0f, 420.0f});
  ui_testing::AddImage(level, {0.2f, 0.7f, 0.35f, 1.0f}, Image::Shape::RoundedRectangle, 60.0f);
  level.GetGameObject().AddComponent<Button>();
  RectTransform& levelText = RectTransform::Create("Label", &level);
  levelText.Stretch();
  ui_testing::AddLabel(levelText, "Level 12", 72.0f, Color::White(), true);
  menu.GetGameObject().AddComponent<UIDemoMenu>();

  // Pause, over the menu.
  RectTransform& pause = RectTransform::Create("Pause", &root);
  pause.Stretch();
  // The backdrop covers 60 % of what lies behind it. Half way down the sky, blue is about 0.6, so
  // it ends near 0.6 * 0.4 + 0.08 * 0.6 = 0.29, below the 0.4 the screenshot test allows and still
  // above red.
  ui_testing::AddImage(pause, {0.02f, 0.03f, 0.08f, 0.6f}, Image::Shape::Rectangle);
  RectTransform& card = RectTransform::Create("Card", &pause);
  card.Place({0.5f, 0.5f}, {900.0f, 900.0f});
  ui_testing::AddImage(card, {0.98f, 0.96f, 0.92f, 1.0f}, Image::Shape::RoundedRectangle, 48.0f);
  RectTransform& heading = RectTransform::Create("Heading", &card);
  heading.Place({0.5f, 1.0f}, {800.0f, 140.0f}, {0.0f, -120.0f});
  ui_testing::AddLabel(heading, "PAUSED", 90.0f, {0.13f, 0.15f, 0.22f, 1.0f}, true);
  RectTransform& note = RectTransform::Create("Note", &card);
  note.Place({0.5f, 1.0f}, {780.0f, 160.0f}, {0.0f, -270.0f});
  ui_testing::AddLabel(note, "Time left on this stage: <color=#e8590c><b>0:42</b></color>", 50.0f,
                       {0.13f, 0.15f, 0.22f, 1.0f});
  RectTransform& track = RectTransform::Create("Timer Track", &card);
  track.Place({0.5f, 0.5f}, {780.0f, 80.0f}, {0.0f, -40.0f});
  ui_testing::AddImage(track, {0.08f, 0.1f, 0.2f, 0.25f}, Image::Shape::RoundedRectangle, 40.0f);
  RectTransform& fill = RectTransform::Create("Timer Fill", &track);
  // An inset of 6 on each side leaves 768 x 68 of the 780 x 80 track. The radii follow from this:
  // 40 is half the track's height and 34 half the fill's, so both have fully round ends.
  fill.Stretch(6.0f, 6.0f, 6.0f, 6.0f);
  demo.bar = &fill.GetGameObject().AddComponent<Brakmor::SlicedFilledImage>();
  demo.bar->color = {0.95f, 0.6f, 0.1f, 1.0f};
  demo.bar->cornerRadius = 34.0f;
  // The end caps are kept at any fill, so the drawn part is longer than 35 %: about 70 + (768 -
  // 70) * 0.35 = 314 units, or 41 % of the width. The screenshot test samples at 15 % and 80 %,
  // well clear of that edge.
  demo.bar->SetFillAmount(0.35f);
  DemoButtons(card, {0.5f, 0.0f}, 150.0f, {{"Resume", {0.2f, 0.7f, 0.35f, 1}}, {"Quit", {0.86f, 0.25f, 0.3f, 1}}});
  // The page sits on the same object as the backdrop, so one fade takes the backdrop, the card and
  // the buttons together.
  pause.GetGameObject().AddComponent<UIDemoPause>();

  // The overlay: a dark strip with soft ends.
  RectTransform& overlay = RectTransform::Create("Swap Overlay", &root);
  overlay.Stretch();
  auto& overlayCanvas = overlay.GetGameObject().AddComponent<Canvas>();
  // Without its own sorting the nested canvas would be ordered by its place among the siblings.
  // With 900 it draws above the pages.
  overlayCanvas.overrideSorting = true;
  overlayCanvas.sortingOrder = 900;
  RectTransform& strip = RectTransform::Create("Strip", &overlay);
  auto& stripImage = strip.GetGameObject().AddComponent<RawImage>();
  demo.swap = &overlay.GetGameObject().AddComponent<Brakmor::SwapOverlayPanel>();
  // The strip gets no size or position here. The panel drives it through this image, so the link
  // has to be in place before the controller's Init.
  demo.swap->image = &stripImage;
  demo.swap->gradient.colorKeys = {{{0.1f, 0.12f, 0.2f, 1.0f}, 0.0f}, {{0.05f, 0.06f, 0.12f, 1.0f}, 1.0f}};
  // Each key is an alpha and its place along the strip. The opaque stretch runs from 0.2 to 0.8,
  // and the strip is made long enough for that stretch to fill the screen: 1 / 0.6, or about 1.67
  // screens.
  demo.swap->gradient.alphaKeys = {{0.0f, 0.0f}, {1.0f, 0.2f}, {1.0f, 0.8f}, {0.0f, 1.0f}};
  return demo;
}

}  // namespace ui_pages
