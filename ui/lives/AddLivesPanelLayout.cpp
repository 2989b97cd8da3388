/*
 * Builds the add-lives panel: a dimming image over the whole parent and, centred on it, a card
 * with heart, lives count, time to the next life and two buttons. The root is switched off before
 * the AddLivesPanel component is added, and then the component is wired to the parts it updates or
 * moves.
 */
#include "ui/lives/AddLivesPanelLayout.h"

#include "core/audio/GameSounds.h"
#include "engine/objects/GameObject.h"
#include "ui/PageStyle.h"

namespace Brakmor {
namespace {

constexpr engine::Color HEART_RED{0.93f, 0.26f, 0.36f, 1.0f};
constexpr glm::vec2 PANEL_SIZE{PageStyle::CardWidth, 980.0f};

}  // namespace

AddLivesPanel& AddLivesPanelLayout::Build(engine::RectTransform& parent) {
  using engine::Image;
  using engine::RectTransform;
  RectTransform& root = RectTransform::Create("Add Lives Panel", &parent);
  root.Stretch();
  // Takes every tap: nothing under the open panel reacts.
  Image& background = PageStyle::AddImage(root, engine::Color{0.03f, 0.04f, 0.1f, 0.65f}, Image::Shape::Rectangle);

  RectTransform& card = RectTransform::Create("Panel", &root);
  // This placement is also the open position that the panel takes on waking, so moving the card
  // here moves where it slides to.
  card.Place({0.5f, 0.5f}, PANEL_SIZE, {0.0f, 0.0f});
  PageStyle::AddImage(card, PageStyle::Paper, Image::Shape::RoundedRectangle, 60.0f);
  PageStyle::AddCardTitle(card, "NEED A LIFE?");

  RectTransform& heart = RectTransform::Create("Heart", &card);
  heart.Place({0.5f, 1.0f}, {220.0f, 220.0f}, {0.0f, -PageStyle::CardTitleRowBottom - 20.0f});
  PageStyle::AddImage(heart, HEART_RED, Image::Shape::Icon).icon = engine::IconKind::Heart;
  RectTransform& count = RectTransform::Create("Lives Amount", &heart);
  // The inset of 20 at the bottom raises the number's middle by 10, towards the heart's wider
  // upper part.
  count.Stretch(0.0f, 0.0f, 20.0f, 0.0f);
  engine::Label& countLabel = PageStyle::AddLabel(count, "0", 100.0f, engine::Color::White());

  RectTransform& next = RectTransform::Create("Next Life", &card);
  next.Place({0.5f, 1.0f}, {780.0f, 70.0f}, {0.0f, -450.0f});
  PageStyle::AddLabel(next, "Next life in", 48.0f, PageStyle::Ink.WithAlpha(0.7f), false);
  RectTransform& time = RectTransform::Create("Time", &card);
  time.Place({0.5f, 1.0f}, {600.0f, 110.0f}, {0.0f, -520.0f});  // well above the button
  engine::Label& timeLabel = PageStyle::AddLabel(time, "", 80.0f, PageStyle::Ink);

  // The button reaches 90 + 190 = 280 above the card's bottom edge. The time ends 520 + 110 = 630
  // below the top of the 980 high card, which is 350 above the bottom, leaving 70 units between
  // them.
  engine::Button& watch = PageStyle::AddButton(card, "Add Life Button", "FREE LIFE", PageStyle::Green, {0.5f, 0.0f},
                                               {640.0f, 190.0f}, {0.0f, 90.0f});
  PageStyle::AddVideoMark(watch);
  engine::Button& close = PageStyle::AddCloseButton(card, "Add Lives Close Button");

  // Closed until shown: it wakes, taking its open place and colour, when first shown.
  root.GetGameObject().SetActive(false);
  auto& panel = root.GetGameObject().AddComponent<AddLivesPanel>();
  panel.panel = &card;
  panel.backgroundImage = &background;
  panel.button = &watch;
  panel.closeButton = &close;
  panel.livesAmountText = &countLabel;
  panel.timeText = &timeLabel;
  // The sound for a received life is the tutorial's completion clip, used a second time.
  panel.lifeRecievedAudio = GameSounds::Clips().tutorialComplete;
  return panel;
}

}  // namespace Brakmor
