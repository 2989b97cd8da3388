#include "ui/PageStyle.h"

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
  label.display = bold && size >= DisplayFaceMinSize;
  label.alignment = engine::TextAlignment::Center;
  label.verticalAlignment = engine::Label::VerticalAlignment::Middle;
  label.raycastTarget = false;
  return label;
}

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
  glyph.Stretch(size * 0.25f, size * 0.25f, size * 0.25f, size * 0.25f);
  engine::Image& image = AddImage(glyph, engine::Color::White(), engine::Image::Shape::Icon);
  image.icon = icon;
  image.raycastTarget = false;
  return button;
}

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
