/*
 * Builds a map button from layered circles and repaints it for the level's state. Create makes the
 * child objects once and hands weak references to the component; Init then names the button and,
 * through the base class, leads to InitOpen, InitCurrent or InitClose. Those three record the
 * state, pass their colours to Paint and switch tapping on or off.
 */
#include "ui/map/MapLevelBehavior.h"

#include <string>

#include "engine/objects/GameObject.h"
#include "ui/PageStyle.h"

namespace Brakmor {

using engine::Image;
using engine::RectTransform;

// Leaves the button without a number or a chosen look, so Init has to follow. `data` is kept as a
// plain pointer and read again on each later repaint.
MapLevelBehavior& MapLevelBehavior::Create(RectTransform& parent, float diameter, const MapData& data) {
  RectTransform& rect = RectTransform::Create("Map Level", &parent);
  rect.Place({0.0f, 0.0f}, {diameter, diameter});
  // Drawn in child order: the ring of the current level, a soft shadow that
  // lifts the disc off the picture, the disc, its coloured middle.
  RectTransform& ring = RectTransform::Create("Current Ring", &rect);
  // Negative insets push the ring past the disc: at diameter 170 it reaches 17 units further on
  // each side, 204 across.
  ring.Stretch(-diameter * 0.1f, -diameter * 0.1f, -diameter * 0.1f, -diameter * 0.1f);
  PageStyle::AddImage(ring, {1.0f, 0.95f, 0.7f, 0.7f}, Image::Shape::Circle).raycastTarget = false;
  RectTransform& shadow = RectTransform::Create("Shadow", &rect);
  shadow.Stretch(-diameter * 0.02f, -diameter * 0.06f, -diameter * 0.1f, diameter * 0.02f);
  PageStyle::AddImage(shadow, {0.0f, 0.0f, 0.0f, 0.28f}, Image::Shape::Circle).raycastTarget = false;
  RectTransform& discRect = RectTransform::Create("Disc", &rect);
  discRect.Stretch();
  // The disc is the one circle here whose raycastTarget is not switched off, so a tap passes
  // through the decoration and lands on it.
  Image& disc = PageStyle::AddImage(discRect, engine::Color::White(), Image::Shape::Circle);
  auto& button = rect.GetGameObject().AddComponent<engine::Button>();
  button.targetGraphic = &disc;

  RectTransform& inner = RectTransform::Create("Inner Circle", &rect);
  inner.Stretch(diameter * 0.09f, diameter * 0.09f, diameter * 0.09f, diameter * 0.09f);
  Image& circle = PageStyle::AddImage(inner, data.openedCircle, Image::Shape::Circle);
  circle.raycastTarget = false;
  RectTransform& number = RectTransform::Create("Level Number", &rect);
  number.Stretch(diameter * 0.08f, diameter * 0.08f, 0.0f, 0.0f);
  engine::Label& label = PageStyle::AddLabel(number, "", diameter * 0.4f, data.openedText);
  label.wrap = false;

  // A badge on the disc's lower right rim, below and beside the digits, so
  // a locked level's number stays whole.
  RectTransform& lock = RectTransform::Create("Lock", &rect);
  lock.Place({1.0f, 0.0f}, {diameter * 0.36f, diameter * 0.36f}, {diameter * 0.06f, -diameter * 0.06f});
  PageStyle::AddImage(lock, {0.25f, 0.26f, 0.3f, 1.0f}, Image::Shape::Circle).raycastTarget = false;
  RectTransform& glyph = RectTransform::Create("Icon", &lock);
  glyph.Stretch(diameter * 0.07f, diameter * 0.07f, diameter * 0.07f, diameter * 0.07f);
  Image& icon = PageStyle::AddImage(glyph, engine::Color::White(), Image::Shape::Icon);
  icon.icon = engine::IconKind::Lock;
  icon.raycastTarget = false;

  auto& level = rect.GetGameObject().AddComponent<MapLevelBehavior>();
  level.data = &data;
  level.button = &button;
  level.levelNumber = &label;
  level.innerCircle = &circle;
  level.currentRing = &ring.GetGameObject();
  level.lockIcon = &lock.GetGameObject();
  return level;
}

void MapLevelBehavior::Init(int id) {
  GetGameObject().SetName("Map Level " + std::to_string(id + 1));
  MapLevelAbstractBehavior::Init(id);
}

void MapLevelBehavior::InitOpen() {
  state = State::Open;
  Paint(data->openedText, data->openedCircle, false, false);
  SetTappable(true);
}

void MapLevelBehavior::InitCurrent() {
  state = State::Current;
  Paint(data->reachedText, data->reachedCircle, true, false);
  SetTappable(true);
}

void MapLevelBehavior::InitClose() {
  state = State::Closed;
  Paint(data->closedText, data->closedCircle, false, true);
  SetTappable(false);
}

// Sets the ring and the lock on each call, so a button can change from one look to another without
// leftovers. A reference whose target is gone is skipped.
void MapLevelBehavior::Paint(const engine::Color& text, const engine::Color& circle, bool current, bool closed) {
  if (Image* inner = innerCircle.Get()) inner->color = circle;
  if (engine::Label* label = levelNumber.Get()) label->color = text;
  if (engine::GameObject* ring = currentRing.Get()) ring->SetActive(current);
  if (engine::GameObject* lock = lockIcon.Get()) lock->SetActive(closed);
  // The scale is set outright, not multiplied, so repeated calls do not add up: a 170-unit button
  // shows at 195.5 when current and at 170 otherwise.
  GetTransform().SetLocalScale(glm::vec3(current ? CURRENT_SCALE : 1.0f));
}

}  // namespace Brakmor
