/*
 * Builds a whole sample interface in code, from the canvas down, and returns pointers to the parts
 * a caller may want to change or read. Two helpers put an image or a label on an element and hand
 * it back for further settings. The coin is painted and registered first, since the paragraph's
 * text refers to it by name. Everything else hangs under one canvas root, mostly placed from its
 * top edge downward, with the list placed from the bottom.
 */
#pragma once
// A demonstration page built from the toolkit: a title, a rich-text
// paragraph with a coloured word and an inline coin, a row of buttons, a
// filled bar, a radial timer and a scrolling list. Shared by the screenshot
// test and the UI benchmark.
#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "engine/log/Format.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LinearLayoutGroup.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/ShapeCache.h"
#include "engine/ui/SpriteLibrary.h"

namespace ui_testing {

// The pointers do not own anything: they refer to components on the page's game objects and hold
// only while those objects live. BuildDemoPage sets all four.
struct DemoPage {
  engine::Canvas* canvas = nullptr;
  engine::Image* bar = nullptr;
  engine::ScrollRect* scroll = nullptr;
  engine::Label* paragraph = nullptr;
};

// Adds the image to the element's own game object, so position and size stay with `rt`. The
// reference returned lets the caller set what the parameters leave out, such as the icon, gradient
// or fill.
inline engine::Image& AddImage(engine::RectTransform& rt, engine::Color color,
                               engine::Image::Shape shape = engine::Image::Shape::RoundedRectangle, float radius = 28.0f) {
  auto& image = rt.GetGameObject().AddComponent<engine::Image>();
  image.color = color;
  image.shape = shape;
  image.cornerRadius = radius;
  return image;
}

// Text is centred vertically unless the caller changes it afterwards, as the paragraph does.
// Raycasts are turned off so that a label lying over a button is not itself a target for the
// pointer.
inline engine::Label& AddLabel(engine::RectTransform& rt, const std::string& text, float size, engine::Color color,
                               bool bold = false, engine::TextAlignment alignment = engine::TextAlignment::Center) {
  auto& label = rt.GetGameObject().AddComponent<engine::Label>();
  label.SetText(text);
  label.fontSize = size;
  label.color = color;
  label.bold = bold;
  label.alignment = alignment;
  label.verticalAlignment = engine::Label::VerticalAlignment::Middle;
  label.raycastTarget = false;
  return label;
}

// `listItems` rows in the scrolling list.
inline DemoPage BuildDemoPage(int listItems = 12) {
  using namespace engine;
  const Color ink{0.13f, 0.15f, 0.22f, 1.0f};
  const Color paper{0.98f, 0.96f, 0.92f, 1.0f};
  // A gold coin with a darker rim, painted from the shape cache's disc.
  auto coin = std::make_shared<Picture>(*ShapeCache::Circle(96));
  // Works on a copy of the cached disc, so the picture other circles may share keeps its own
  // pixels.
  for (int y = 0; y < coin->Height(); ++y) {
    for (int x = 0; x < coin->Width(); ++x) {
      // Distance of the pixel's centre from the disc's centre, as a fraction of the radius 48. The
      // rim starts at 0.78 * 48 = 37.44 pixels: pixel (0, 48) lies 47.5 out, gives 0.99 and is
      // dark, while (48, 48) gives about 0.01 and is bright.
      const float d = glm::length(glm::vec2(x + 0.5f, y + 0.5f) - glm::vec2(48.0f)) / 48.0f;
      const Color gold = d > 0.78f ? Color{0.8f, 0.52f, 0.05f, 1.0f} : Color{1.0f, 0.8f, 0.18f, 1.0f};
      // Only the colour is replaced. The disc's own alpha is kept, so the coin has the same
      // outline and edge.
      coin->SetPixel(x, y, gold.WithAlpha(coin->GetPixel(x, y).a));
    }
  }
  coin->Touch();
  // The name must match the sprite tag in the paragraph below.
  SpriteLibrary::Register("coin", coin);

  DemoPage page;
  RectTransform& root = RectTransform::Create("Demo Canvas");
  page.canvas = &root.GetGameObject().AddComponent<Canvas>();
  root.GetGameObject().AddComponent<CanvasScaler>();
  root.GetGameObject().AddComponent<GraphicRaycaster>();

  RectTransform& background = RectTransform::Create("Background", &root);
  background.Stretch();
  Image& sky = AddImage(background, Color::White(), Image::Shape::Rectangle);
  sky.gradient = true;
  sky.gradientTop = {0.25f, 0.42f, 0.78f, 1.0f};
  sky.gradientBottom = {0.14f, 0.2f, 0.42f, 1.0f};

  RectTransform& title = RectTransform::Create("Title", &root);
  // The first pair is both anchor and pivot, so offsets run from the canvas's top centre to the
  // element's top centre. The title begins 140 units down and ends at 300, 40 above the card.
  title.Place({0.5f, 1.0f}, {1000.0f, 160.0f}, {0.0f, -140.0f});
  AddLabel(title, "SCREWBOARD", 110.0f, Color::White(), true);

  RectTransform& card = RectTransform::Create("Card", &root);
  // The height of 0 is only a start: the fitter below replaces it with what the paragraph and
  // padding need. With the pivot on the top edge, the card grows downward.
  card.Place({0.5f, 1.0f}, {960.0f, 0.0f}, {0.0f, -340.0f});
  AddImage(card, paper, Image::Shape::RoundedRectangle, 36.0f);
  auto& cardLayout = card.GetGameObject().AddComponent<VerticalLayoutGroup>();
  cardLayout.padding = {48, 48, 40, 40};
  cardLayout.childForceExpandWidth = true;
  card.GetGameObject().AddComponent<ContentSizeFitter>().verticalFit = ContentSizeFitter::FitMode::PreferredSize;
  RectTransform& paragraph = RectTransform::Create("Paragraph", &card);
  page.paragraph = &AddLabel(paragraph,
                             "Take every <color=#e8590c><b>plank</b></color> off the board by moving its screws. "
                             "Each level pays <color=#c08a00>50</color> <sprite name=coin> coins.",
                             48.0f, ink, false, TextAlignment::Left);
  page.paragraph->verticalAlignment = Label::VerticalAlignment::Top;

  // A row of three buttons.
  RectTransform& row = RectTransform::Create("Buttons", &root);
  row.Place({0.5f, 1.0f}, {960.0f, 170.0f}, {0.0f, -700.0f});
  auto& rowLayout = row.GetGameObject().AddComponent<HorizontalLayoutGroup>();
  // Two gaps of 30 leave 960 - 60 = 900 units for the three buttons to share.
  rowLayout.spacing = 30.0f;
  rowLayout.childForceExpandWidth = true;
  rowLayout.childForceExpandHeight = true;
  struct ButtonLook {
    const char* text;
    Color color;
    IconKind icon;
  };
  // The text serves both as the button object's name and as its visible label.
  const ButtonLook looks[] = {{"Play", {0.2f, 0.7f, 0.35f, 1}, IconKind::Play},
                              {"Shop", {0.95f, 0.6f, 0.1f, 1}, IconKind::Star},
                              {"Lives", {0.86f, 0.25f, 0.3f, 1}, IconKind::Heart}};
  for (const ButtonLook& look : looks) {
    RectTransform& b = RectTransform::Create(look.text, &row);
    AddImage(b, look.color, Image::Shape::RoundedRectangle, 40.0f);
    b.GetGameObject().AddComponent<Button>();
    RectTransform& icon = RectTransform::Create("Icon", &b);
    // The icon ends 30 + 80 = 110 units from the button's left edge, which is where the label's
    // inset of 110 starts.
    icon.Place({0.0f, 0.5f}, {80.0f, 80.0f}, {30.0f, 0.0f});
    AddImage(icon, Color::White(), Image::Shape::Icon).icon = look.icon;
    RectTransform& text = RectTransform::Create("Label", &b);
    text.Stretch(110.0f, 20.0f, 0.0f, 0.0f);
    AddLabel(text, look.text, 50.0f, Color::White(), true, TextAlignment::Left);
  }

  // A filled progress bar over a dark track, with its value.
  RectTransform& track = RectTransform::Create("Track", &root);
  track.Place({0.5f, 1.0f}, {960.0f, 70.0f}, {0.0f, -990.0f});
  AddImage(track, {0.08f, 0.1f, 0.2f, 0.6f}, Image::Shape::RoundedRectangle, 35.0f);
  RectTransform& fill = RectTransform::Create("Fill", &track);
  fill.Stretch(6.0f, 6.0f, 6.0f, 6.0f);
  // The corner radius is the track's 35 less the inset of 6, so both curves share a centre and the
  // dark border is equally wide around the corners.
  page.bar = &AddImage(fill, {0.45f, 0.85f, 0.3f, 1.0f}, Image::Shape::RoundedRectangle, 29.0f);
  page.bar->type = Image::Type::Filled;
  page.bar->fillAmount = 0.65f;
  page.bar->gradient = true;
  page.bar->gradientTop = {1.0f, 1.0f, 1.0f, 1.0f};
  page.bar->gradientBottom = {0.75f, 0.8f, 0.75f, 1.0f};
  RectTransform& value = RectTransform::Create("Value", &track);
  value.Stretch();
  // A fixed text that agrees with the fill amount of 0.65 above. It does not follow later changes
  // to `page.bar`.
  AddLabel(value, "65%", 40.0f, Color::White(), true);

  // A radial timer beside the list title.
  RectTransform& timer = RectTransform::Create("Timer", &root);
  // Spans 1080 to 1200 below the top, and the list title spans 1090 to 1190, so both are centred
  // on the same line at 1140.
  timer.Place({1.0f, 1.0f}, {120.0f, 120.0f}, {-60.0f, -1080.0f});
  AddImage(timer, {0.08f, 0.1f, 0.2f, 0.6f}, Image::Shape::Circle);
  RectTransform& timerFill = RectTransform::Create("Timer Fill", &timer);
  timerFill.Stretch(8.0f, 8.0f, 8.0f, 8.0f);
  Image& radial = AddImage(timerFill, {1.0f, 0.8f, 0.2f, 1.0f}, Image::Shape::Circle);
  radial.type = Image::Type::Filled;
  radial.fillMethod = Image::FillMethod::Radial360;
  radial.fillAmount = 0.7f;
  RectTransform& listTitle = RectTransform::Create("List Title", &root);
  listTitle.Place({0.0f, 1.0f}, {700.0f, 100.0f}, {60.0f, -1090.0f});
  AddLabel(listTitle, "Levels", 64.0f, Color::White(), true, TextAlignment::Left);

  // The scrolling list, clipped by its view.
  RectTransform& view = RectTransform::Create("List View", &root);
  // Anchored to both bottom corners, so the size's x is a difference from the canvas width: 1080
  // units wide gives 960, with 60 free on each side. The view's top is 120 + 1000 = 1120 above the
  // bottom; a canvas 2340 high leaves 20 units below the timer, which ends 1200 from the top.
  view.SetAnchorMin({0.0f, 0.0f});
  view.SetAnchorMax({1.0f, 0.0f});
  view.SetPivot({0.5f, 0.0f});
  view.SetSizeDelta({-120.0f, 1000.0f});
  view.SetAnchoredPosition({0.0f, 120.0f});
  AddImage(view, {0.08f, 0.1f, 0.2f, 0.45f}, Image::Shape::RoundedRectangle, 36.0f);
  view.GetGameObject().AddComponent<RectMask>();
  RectTransform& content = RectTransform::Create("Content", &view);
  // Pinned to the view's top edge at the view's full width. The pivot on that edge keeps the first
  // row in place while the fitter lets the height grow downward with the rows.
  content.SetAnchorMin({0.0f, 1.0f});
  content.SetAnchorMax({1.0f, 1.0f});
  content.SetPivot({0.5f, 1.0f});
  content.SetSizeDelta({0.0f, 0.0f});
  auto& listLayout = content.GetGameObject().AddComponent<VerticalLayoutGroup>();
  listLayout.padding = {24, 24, 24, 24};
  listLayout.spacing = 18.0f;
  listLayout.childForceExpandWidth = true;
  content.GetGameObject().AddComponent<ContentSizeFitter>().verticalFit = ContentSizeFitter::FitMode::PreferredSize;
  // Twelve rows need 12 * 130 + 11 * 18 + 2 * 24 = 1806 units against a view of 1000, so the
  // default list has something to scroll. A count of 0 leaves the list empty.
  for (int i = 0; i < listItems; ++i) {
    RectTransform& item = RectTransform::Create("Item", &content);
    item.GetGameObject().AddComponent<LayoutElement>().preferredHeight = 130.0f;
    // The first four rows look open, with light paper and a gold star; the rest are grey with a
    // lock. Fewer than five rows therefore show no locked level.
    AddImage(item, i < 4 ? paper : Color{0.8f, 0.82f, 0.88f, 1.0f}, Image::Shape::RoundedRectangle, 26.0f);
    item.GetGameObject().AddComponent<Button>();
    RectTransform& star = RectTransform::Create("Star", &item);
    star.Place({0.0f, 0.5f}, {84.0f, 84.0f}, {30.0f, 0.0f});
    AddImage(star, i < 4 ? Color{1.0f, 0.75f, 0.1f, 1.0f} : Color{0.55f, 0.58f, 0.66f, 1.0f}, Image::Shape::Icon).icon =
        i < 4 ? IconKind::Star : IconKind::Lock;
    RectTransform& text = RectTransform::Create("Label", &item);
    text.Stretch(140.0f, 30.0f, 0.0f, 0.0f);
    // Rows count from 0 but are labelled from 1, so the bold one, `i == 4`, reads "Level 5" and is
    // the first with a lock.
    AddLabel(text, engine::Format("Level {0}", i + 1), 50.0f, ink, i == 4, TextAlignment::Left);
  }
  page.scroll = &view.GetGameObject().AddComponent<ScrollRect>();
  page.scroll->content = &content;
  return page;
}

}  // namespace ui_testing
