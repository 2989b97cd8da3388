/*
 * Builds each widget as a small tree of rect transforms under the parent it is given. Both
 * builders start from the same dark pill with an icon at its left end, add their labels, and
 * attach the behaviour component to the pill last. They then hand that component references to the
 * parts and return it.
 */
#include "economy/ui/EconomyWidgets.h"

#include "engine/objects/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "ui/PageStyle.h"

namespace Brakmor::EconomyWidgets {
namespace {

using engine::Image;
using engine::RectTransform;

constexpr float ICON_SIZE = 130.0f;
constexpr float TEXT_SIZE = 56.0f;
constexpr float TIME_SIZE = 46.0f;
constexpr engine::Color HEART_RED{0.93f, 0.26f, 0.36f, 1.0f};

// The pill and, over its left end, a square for the icon.
RectTransform& Pill(RectTransform& parent, const char* name, glm::vec2 anchor, glm::vec2 size, glm::vec2 position) {
  RectTransform& pill = RectTransform::Create(name, &parent);
  pill.Place(anchor, size, position);
  // The corner size is half the height, 55 for the 110-high coin counter, so the ends are fully
  // round. The background is no raycast target, so it does not catch taps itself.
  PageStyle::AddImage(pill, PageStyle::Shade, Image::Shape::RoundedRectangle, size.y * 0.5f).raycastTarget = false;
  return pill;
}

RectTransform& IconAtLeftEnd(RectTransform& pill, const char* name, float size) {
  RectTransform& icon = RectTransform::Create(name, &pill);
  icon.Place({0.0f, 0.5f}, {size, size}, {0.0f, 0.0f});
  return icon;
}

}  // namespace

CurrencyUIPanelSimple& BuildCoinCounter(RectTransform& parent, glm::vec2 anchor, glm::vec2 position) {
  RectTransform& pill = Pill(parent, "Coins Panel", anchor, COIN_COUNTER_SIZE, position);
  // At 130 the coin is 20 units taller than its 110-high pill, so it stands out beyond the edge.
  RectTransform& icon = IconAtLeftEnd(pill, "Coin Icon", ICON_SIZE);
  Image& image = PageStyle::AddImage(icon, engine::Color::White(), Image::Shape::Picture);
  image.raycastTarget = false;
  RectTransform& amount = RectTransform::Create("Amount", &pill);
  amount.Stretch(ICON_SIZE + 8.0f, 24.0f, 0.0f, 0.0f);  // clear of the coin
  engine::Label& label = PageStyle::AddLabel(amount, "0", TEXT_SIZE, engine::Color::White());

  // The references are filled in only after AddComponent returns, so code that needs them must
  // wait for Init. No add button is wired, so AddButton() has nothing to return here.
  auto& counter = pill.GetGameObject().AddComponent<CurrencyUIPanelSimple>();
  counter.text = &label;
  counter.icon = &image;
  return counter;
}

LivesIndicator& BuildLivesIndicator(RectTransform& parent, glm::vec2 anchor, glm::vec2 position) {
  RectTransform& pill = Pill(parent, "Lives Indicator", anchor, LIVES_COUNTER_SIZE, position);
  auto& group = pill.GetGameObject().AddComponent<engine::CanvasGroup>();
  RectTransform& heart = IconAtLeftEnd(pill, "Heart", LivesIndicator::HEART_SIZE);
  Image& heartImage = PageStyle::AddImage(heart, HEART_RED, Image::Shape::Icon);
  heartImage.icon = engine::IconKind::Heart;
  heartImage.raycastTarget = false;
  RectTransform& count = RectTransform::Create("Lives Count", &heart);
  count.Stretch(0.0f, 0.0f, 8.0f, 0.0f);
  engine::Label& countLabel = PageStyle::AddLabel(count, "5", TEXT_SIZE, engine::Color::White());
  // Shares the heart and the insets of the count, so both occupy the same spot; it starts inactive
  // to keep them from being drawn over each other.
  RectTransform& infinity = RectTransform::Create("Infinity", &heart);
  infinity.Stretch(0.0f, 0.0f, 8.0f, 0.0f);
  PageStyle::AddLabel(infinity, "\u221E", TEXT_SIZE * 1.2f, engine::Color::White());
  infinity.GetGameObject().SetActive(false);

  RectTransform& duration = RectTransform::Create("Duration", &pill);
  engine::Label& durationLabel = PageStyle::AddLabel(duration, "FULL!", TIME_SIZE, engine::Color::White());

  engine::Button& add = PageStyle::AddIconButton(pill, "Add Lives Button", engine::IconKind::Plus, PageStyle::Green,
                                                 {1.0f, 0.5f}, LivesIndicator::ADD_BUTTON_SIZE, {0.0f, 0.0f});
  add.GetGameObject().SetActive(false);

  auto& indicator = pill.GetGameObject().AddComponent<LivesIndicator>();
  indicator.livesCountText = &countLabel;
  // Despite the field's name this is the object of a text label, switched as a whole.
  indicator.infinityImage = &infinity.GetGameObject();
  indicator.durationText = &durationLabel;
  indicator.addButton = &add;
  indicator.canvasGroup = &group;
  // Stays after the wiring, so the parts are already reachable. Duration was given no rectangle
  // above, unlike the other children.
  indicator.SetTextSize(true);
  return indicator;
}

}  // namespace Brakmor::EconomyWidgets
