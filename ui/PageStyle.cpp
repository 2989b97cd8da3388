/*
 * Builds page pieces by creating a named rectangle under a given parent, adding components to its
 * object and returning a reference to the main one. The button builders stack a background image,
 * a button and a child for the caption or icon, sized in proportion to the button. Later helpers
 * rework such a button: they read its size from SizeDelta and find its caption by the child name
 * "Label", so they run after it has been placed.
 */
#include "ui/PageStyle.h"

#include <cmath>

#include "engine/objects/GameObject.h"

namespace Brakmor::PageStyle {

engine::RectTransform& PageRoot(const std::string& name, engine::RectTransform& canvasRoot) {
  engine::RectTransform& page = engine::RectTransform::Create(name, &canvasRoot);
  page.Stretch();
  return page;
}

engine::RectTransform& SafeArea(engine::RectTransform& parent) {
  engine::RectTransform& safe = engine::RectTransform::Create("Safe Area", &parent);
  safe.Stretch();
  return safe;
}

engine::Image& AddImage(engine::RectTransform& rect, engine::Color color, engine::Image::Shape shape, float radius) {
  auto& image = rect.GetGameObject().AddComponent<engine::Image>();
  image.color = color;
  image.shape = shape;
  image.cornerRadius = radius;
  return image;
}

engine::Label& AddLabel(engine::RectTransform& rect, const std::string& text, float size, engine::Color color,
                        bool bold) {
  auto& label = rect.GetGameObject().AddComponent<engine::Label>();
  label.SetText(text);
  label.fontSize = size;
  label.color = color;
  label.bold = bold;
  // Both conditions count: a caption on a button 170 high is 61.2 and gets the display face, one
  // on a button 100 high is 36 and does not.
  label.display = bold && size >= DisplayFaceMinSize;
  label.alignment = engine::TextAlignment::Center;
  label.verticalAlignment = engine::Label::VerticalAlignment::Middle;
  label.raycastTarget = false;
  return label;
}

// Unlike the labels and icons here, the image keeps its raycastTarget setting, since a backdrop
// has to catch taps.
engine::Image& AddBackdrop(engine::RectTransform& rect, engine::Color top, engine::Color bottom) {
  engine::Image& image = AddImage(rect, engine::Color::White(), engine::Image::Shape::Rectangle);
  image.gradient = true;
  image.gradientTop = top;
  image.gradientBottom = bottom;
  return image;
}

engine::Button& AddButton(engine::RectTransform& parent, const std::string& name, const std::string& caption,
                          engine::Color color, glm::vec2 anchor, glm::vec2 size, glm::vec2 position) {
  engine::RectTransform& rect = engine::RectTransform::Create(name, &parent);
  rect.Place(anchor, size, position);
  AddImage(rect, color, engine::Image::Shape::RoundedRectangle, size.y * 0.3f);
  auto& button = rect.GetGameObject().AddComponent<engine::Button>();
  // Caption searches for this exact name; under another one AddVideoMark would no longer move the
  // text aside.
  engine::RectTransform& text = engine::RectTransform::Create("Label", &rect);
  text.Stretch(20.0f, 20.0f, 0.0f, 0.0f);
  AddLabel(text, caption, size.y * 0.36f, engine::Color::White());
  return button;
}

engine::Button& AddIconButton(engine::RectTransform& parent, const std::string& name, engine::IconKind icon,
                              engine::Color color, glm::vec2 anchor, float size, glm::vec2 position) {
  engine::RectTransform& rect = engine::RectTransform::Create(name, &parent);
  rect.Place(anchor, {size, size}, position);
  AddImage(rect, color, engine::Image::Shape::RoundedRectangle, size * 0.3f);
  auto& button = rect.GetGameObject().AddComponent<engine::Button>();
  engine::RectTransform& glyph = engine::RectTransform::Create("Icon", &rect);
  // A quarter is left free on each side, so the glyph is half as wide as the button: 65 on the 130
  // close badge.
  glyph.Stretch(size * 0.25f, size * 0.25f, size * 0.25f, size * 0.25f);
  engine::Image& image = AddImage(glyph, engine::Color::White(), engine::Image::Shape::Icon);
  image.icon = icon;
  image.raycastTarget = false;
  return button;
}

engine::Button& AddCloseButton(engine::RectTransform& card, const std::string& name) {
  return AddIconButton(card, name, engine::IconKind::Close, Red, {1.0f, 1.0f}, CloseButtonSize,
                       {-CloseButtonInset, -CloseButtonInset});
}

engine::Label& AddCardTitle(engine::RectTransform& card, const std::string& text, engine::Color color) {
  engine::RectTransform& title = engine::RectTransform::Create("Title", &card);
  // Taken off both sides although the badge is only on the right, which keeps the title centred:
  // 28 + 130 + 12 = 170, leaving 600 of a 940 card.
  const float room = CloseButtonInset + CloseButtonSize + 12.0f;
  title.SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
  title.SetPivot({0.5f, 1.0f});
  // The anchors span the card's width, so the x here is a difference from that width and is
  // negative.
  title.SetSizeDelta({-2.0f * room, CloseButtonSize});
  title.SetAnchoredPosition({0.0f, -CloseButtonInset});
  engine::Label& label = AddLabel(title, text, CardTitleSize, color);
  label.wrap = false;
  return label;
}

void AddVideoMark(engine::Button& button) {
  engine::RectTransform& rect = engine::RectTransform::Of(button.GetGameObject());
  // On a button 170 high the mark is 85 wide, offset by 51, and the caption starts 153 from the
  // left edge. A button without a "Label" child gets the mark alone.
  const float side = std::round(rect.SizeDelta().y * 0.5f);
  engine::RectTransform& mark = engine::RectTransform::Create("Video Icon", &rect);
  mark.Place({0.0f, 0.5f}, {side, side}, {side * 0.6f, 0.0f});
  engine::Image& icon = AddImage(mark, engine::Color::White(), engine::Image::Shape::Icon);
  icon.icon = engine::IconKind::Play;
  icon.raycastTarget = false;
  if (engine::Label* caption = Caption(button)) {
    engine::RectTransform::Of(caption->GetGameObject()).Stretch(side * 1.8f, 20.0f, 0.0f, 0.0f);
  }
}

// Coin and amount sit 12 either side of the middle. On a 400x200 button the coin is 130 wide with
// its centre at -77, and the amount starts 212 from the left. That inset comes from the button's
// width but applies inside contents, so contents must be as wide as the button.
engine::Image& AddCoinAndPrice(engine::Button& button, engine::RectTransform& contents, engine::Label& price) {
  const glm::vec2 size = engine::RectTransform::Of(button.GetGameObject()).SizeDelta();
  const float side = std::round(size.y * 0.65f);
  constexpr float GAP = 24.0f;
  engine::RectTransform& coin = engine::RectTransform::Create("Currency Icon", &contents);
  coin.Place({0.5f, 0.5f}, {side, side}, {-side * 0.5f - GAP * 0.5f, 0.0f});
  engine::Image& picture = AddImage(coin, engine::Color::White(), engine::Image::Shape::Picture);
  picture.raycastTarget = false;
  engine::RectTransform& amount = engine::RectTransform::Of(price.GetGameObject());
  // Under a separate group the label is no longer a direct child of the button, and Caption will
  // not find it.
  amount.GetTransform().SetParent(&contents.GetTransform(), false);
  amount.Stretch(size.x * 0.5f + GAP * 0.5f, 20.0f, 0.0f, 0.0f);
  // Keeps the amount against the coin however many digits it has.
  price.alignment = engine::TextAlignment::Left;
  price.fontSize = std::round(size.y * 0.41f);
  return picture;
}

// Expects a label of fixed width, where SizeDelta().x is the width itself; a stretched one such as
// a card title holds a negative difference there.
void FitOnOneLine(engine::Label& label, float size) {
  // Glyph sizes round to whole pixels: a fitted text keeps a little room.
  constexpr float FIT_MARGIN = 0.96f;
  // Wrapping and size are set before measuring, as the preferred width depends on them.
  label.wrap = false;
  label.fontSize = size;
  const float width = engine::RectTransform::Of(label.GetGameObject()).SizeDelta().x;
  const float wanted = label.PreferredWidth();
  // At size 72, a text wanting 400 in a width of 300 becomes 72 * 300 / 400 * 0.96 = 51.84.
  // Testing wanted against zero keeps the divisor positive.
  if (wanted > width && wanted > 0.0f) label.fontSize = size * width / wanted * FIT_MARGIN;
}

// Looks at direct children only and stops at the first "Label" that carries the component; the
// result is null when there is none, so callers test it.
engine::Label* Caption(engine::Button& button) {
  engine::Label* caption = nullptr;
  engine::Transform& t = button.GetTransform();
  for (size_t i = 0; i < t.ChildCount() && caption == nullptr; ++i) {
    engine::GameObject& child = t.GetChild(i).GetGameObject();
    if (child.Name() == "Label") caption = child.GetComponent<engine::Label>();
  }
  return caption;
}

}  // namespace Brakmor::PageStyle
