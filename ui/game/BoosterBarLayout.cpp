/*
 * Builds the booster bar and its two popups, and ties them together in the PUUIController it
 * returns. Build makes the row, one button template under an inactive holder, the floating message
 * and then the popups, each under a holder of its own. The small helpers (Badge, Cover, Preview,
 * Description, BuildPopup) create the pieces that recur. Creation order matters throughout, since
 * later siblings are drawn over earlier ones, and each component is wired only after the objects
 * it points to exist. The controller comes last because it needs all the other results.
 */
#include "ui/game/BoosterBarLayout.h"

#include "economy/ui/EconomyWidgets.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LinearLayoutGroup.h"
#include "ui/PageStyle.h"

namespace Brakmor {
namespace {

using engine::Image;
using engine::RectTransform;

// The radii grow with each layer so that the corners run parallel: 44 for the coloured face, 44 +
// 8 = 52 for the dark body around it and 52 + 14 = 66 for the selection outline. The layers
// compute their radii from these constants, so a change here carries through.
constexpr float RIM = 8.0f;
constexpr float BUTTON_RADIUS = 44.0f;
constexpr float BADGE_SIZE = 78.0f;
constexpr float OUTLINE = 14.0f;
constexpr glm::vec2 FLOATING_TEXT_SIZE{820.0f, 110.0f};
// These are totals for two opposite sides and are halved where they are applied: 30 at the left
// and right, 18 above and below. The text gets 760 by 74 of the 820 by 110 box.
constexpr glm::vec2 FLOATING_TEXT_MARGINS{60.0f, 36.0f};
constexpr glm::vec2 CARD_SIZE{PageStyle::CardWidth, 1120.0f};
constexpr engine::Color DIM{0.03f, 0.04f, 0.1f, 0.62f};

// A round badge over the button's top right corner; what it shows goes on top.
RectTransform& Badge(RectTransform& parent, const char* name, engine::Color color) {
  RectTransform& badge = RectTransform::Create(name, &parent);
  badge.Place({1.0f, 1.0f}, {BADGE_SIZE, BADGE_SIZE}, {-BADGE_SIZE * 0.2f, -BADGE_SIZE * 0.2f});
  PageStyle::AddImage(badge, PageStyle::Ink, Image::Shape::Circle).raycastTarget = false;
  // The inset of 6 on each side leaves a dark ring around a fill 66 across. Callers add their text
  // or icon to the badge after this, so it is drawn over the fill.
  RectTransform& inner = RectTransform::Create("Fill", &badge);
  inner.Stretch(6.0f, 6.0f, 6.0f, 6.0f);
  PageStyle::AddImage(inner, color, Image::Shape::Circle).raycastTarget = false;
  return badge;
}

// Lays a rounded image over the button's face, RIM in from each edge: on a button of 190 the face
// is 174 wide and the dark body shows around it as a border. The new object goes after the
// parent's existing children, so the order of the calls decides what covers what.
Image& Cover(RectTransform& parent, const char* name, engine::Color color) {
  RectTransform& cover = RectTransform::Create(name, &parent);
  cover.Stretch(RIM, RIM, RIM, RIM);
  Image& image = PageStyle::AddImage(cover, color, Image::Shape::RoundedRectangle, BUTTON_RADIUS);
  image.raycastTarget = false;
  return image;
}

// One booster button, kept inactive for the bar to copy. Children in drawing
// order: the selection outline, the booster's colour, its contents (icon and
// badges), the busy cover, the freeze countdown and the lock.
engine::GameObject& BuildButtonTemplate(RectTransform& templates) {
  RectTransform& root = RectTransform::Create("Booster", &templates);
  root.SetSizeDelta({BoosterBarLayout::BUTTON_SIZE, BoosterBarLayout::BUTTON_SIZE});
  // The size is given twice: the size delta sets the template's own rectangle, and the
  // LayoutElement tells the row's layout group what size a copy asks for.
  auto& element = root.GetGameObject().AddComponent<engine::LayoutElement>();
  element.preferredWidth = BoosterBarLayout::BUTTON_SIZE;
  element.preferredHeight = BoosterBarLayout::BUTTON_SIZE;
  PageStyle::AddImage(root, PageStyle::Ink, Image::Shape::RoundedRectangle, BUTTON_RADIUS + RIM);
  auto& button = root.GetGameObject().AddComponent<engine::Button>();

  RectTransform& outline = RectTransform::Create("Selected Outline", &root);
  // Negative insets push the outline 14 past each edge, making it 218 across. With BUTTON_SPACING
  // at 44, the outlines of two neighbouring buttons would still be 16 apart.
  outline.Stretch(-OUTLINE, -OUTLINE, -OUTLINE, -OUTLINE);
  PageStyle::AddImage(outline, PageStyle::Gold, Image::Shape::RoundedRectangle, BUTTON_RADIUS + RIM + OUTLINE)
      .raycastTarget = false;
  outline.GetGameObject().SetActive(false);
  Image& background = Cover(root, "Background", engine::Color::White());

  // The icon and both badges share this parent, which PUUIBehavior receives as
  // defaultElementsObjects, so a single active flag can show or hide them together.
  RectTransform& contents = RectTransform::Create("Contents", &root);
  contents.Stretch();
  RectTransform& icon = RectTransform::Create("Icon", &contents);
  icon.Stretch(28.0f, 28.0f, 28.0f, 28.0f);
  Image& iconImage = PageStyle::AddImage(icon, engine::Color::White(), Image::Shape::Picture);
  iconImage.raycastTarget = false;
  RectTransform& amount = Badge(contents, "Amount", PageStyle::Red);
  RectTransform& amountTextRect = RectTransform::Create("Amount Text", &amount);
  amountTextRect.Stretch(0.0f, 0.0f, 3.0f, 0.0f);
  engine::Label& amountText = PageStyle::AddLabel(amountTextRect, "0", 42.0f, engine::Color::White());
  RectTransform& purchase = Badge(contents, "Purchase", PageStyle::Green);
  RectTransform& plus = RectTransform::Create("Plus", &purchase);
  plus.Stretch(16.0f, 16.0f, 16.0f, 16.0f);
  PageStyle::AddImage(plus, engine::Color::White(), Image::Shape::Icon).icon = engine::IconKind::Plus;
  // The amount and purchase badges sit in the same corner and this one would cover the other, so
  // the template starts with only the amount showing.
  purchase.GetGameObject().SetActive(false);

  Image& busy = Cover(root, "Busy", PageStyle::Ink.WithAlpha(0.45f));
  busy.GetGameObject().SetActive(false);

  RectTransform& timer = RectTransform::Create("Timer", &root);
  timer.Stretch(RIM, RIM, RIM, RIM);
  Image& timerFill = PageStyle::AddImage(timer, PageStyle::Ink.WithAlpha(0.55f), Image::Shape::RoundedRectangle,
                                         BUTTON_RADIUS);
  // A radial fill lets the cover be drawn as a partial sweep around its centre, so the part left
  // dark can stand for the time left.
  timerFill.type = Image::Type::Filled;
  timerFill.fillMethod = Image::FillMethod::Radial360;
  timerFill.raycastTarget = false;
  RectTransform& seconds = RectTransform::Create("Seconds", &timer);
  seconds.Stretch();
  engine::Label& timerText = PageStyle::AddLabel(seconds, "10", 84.0f, engine::Color::White());
  timer.GetGameObject().SetActive(false);

  RectTransform& lock = RectTransform::Create("Lock", &root);
  lock.Stretch(RIM, RIM, RIM, RIM);
  // This colour is fully opaque and the lock is the last child, so while it is active it hides the
  // face, the contents and the timer beneath it. Only the dark rim stays visible.
  PageStyle::AddImage(lock, {0.55f, 0.58f, 0.66f, 1.0f}, Image::Shape::RoundedRectangle, BUTTON_RADIUS)
      .raycastTarget = false;
  RectTransform& padlock = RectTransform::Create("Padlock", &lock);
  padlock.Place({0.5f, 1.0f}, {76.0f, 76.0f}, {0.0f, -26.0f});
  PageStyle::AddImage(padlock, engine::Color::White(), Image::Shape::Icon).icon = engine::IconKind::Lock;
  RectTransform& lockTextRect = RectTransform::Create("Lock Text", &lock);
  lockTextRect.Place({0.5f, 0.0f}, {BoosterBarLayout::BUTTON_SIZE - 2.0f * RIM, 56.0f}, {0.0f, 22.0f});
  engine::Label& lockText = PageStyle::AddLabel(lockTextRect, "LEVEL 1", 30.0f, engine::Color::White());
  lockText.wrap = false;
  lock.GetGameObject().SetActive(false);

  // Only the button itself takes the tap.
  std::vector<Image*> pieces;
  root.GetGameObject().GetComponentsInChildren(pieces, true);
  // The test goes by object name, so it depends on the root being called "Booster" and on no child
  // sharing that name. It has to run after the last image is added: the plus and the padlock, for
  // example, are created without setting the flag themselves.
  for (Image* piece : pieces) piece->raycastTarget = piece->GetGameObject().Name() == "Booster";

  auto& ui = root.GetGameObject().AddComponent<PUUIBehavior>();
  ui.backgroundImage = &background;
  ui.iconImage = &iconImage;
  ui.defaultElementsObjects = &contents.GetGameObject();
  ui.amountContainerObject = &amount.GetGameObject();
  ui.amountText = &amountText;
  ui.amountPurchaseObject = &purchase.GetGameObject();
  ui.busyStateVisualsObject = &busy.GetGameObject();
  ui.selectedOutlineObject = &outline.GetGameObject();
  ui.timerObject = &timer.GetGameObject();
  ui.timerText = &timerText;
  ui.timerBackground = &timerFill;
  ui.lockStateObject = &lock.GetGameObject();
  ui.lockText = &lockText;
  ui.button = &button;
  ui.bounce.bounceDuration = 0.25f;
  // The button swells to 1.14 at 35% of the bounce, dips to 0.96 at 70% and ends at 1, so it comes
  // to rest at its normal size. The zero tangents flatten the curve at each of these points. Depth
  // stays at 1 throughout.
  const AnimationCurve squash({{0.0f, 1.0f, 0.0f, 0.0f}, {0.35f, 1.14f, 0.0f, 0.0f}, {0.7f, 0.96f, 0.0f, 0.0f},
                               {1.0f, 1.0f, 0.0f, 0.0f}});
  ui.bounce.bounceScaleX = squash;
  ui.bounce.bounceScaleY = squash;
  ui.bounce.bounceScaleZ = AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 1.0f);
  return root.GetGameObject();
}

// A popup: the dimmed page that takes every tap, a safe area of its own and
// a paper card in the middle with a title. Inactive until shown.
struct Popup {
  // These are references to objects in the page's tree, so a Popup owns nothing. It only carries
  // the parts from BuildPopup to the function that wires the panel.
  RectTransform& root;
  RectTransform& safe;
  RectTransform& card;
  engine::Label& title;
};

// Makes what both popups share and returns it with the root switched off. Only the root is
// inactive, so a component on its parent is not held back by it and can switch the popup on.
// Callers can go on adding children to the card while the root is inactive.
Popup BuildPopup(RectTransform& page, const char* name, const char* title, float cardHeight) {
  RectTransform& root = RectTransform::Create(name, &page);
  root.Stretch();
  PageStyle::AddImage(root, DIM, Image::Shape::Rectangle);  // takes the taps meant for the board
  RectTransform& safe = PageStyle::SafeArea(root);
  RectTransform& card = RectTransform::Create("Card", &safe);
  card.Place({0.5f, 0.5f}, {CARD_SIZE.x, cardHeight}, {0.0f, -10.0f});  // clear of the coin counter
  PageStyle::AddImage(card, PageStyle::Paper, Image::Shape::RoundedRectangle, 60.0f);
  engine::Label& heading = PageStyle::AddCardTitle(card, title);
  root.GetGameObject().SetActive(false);
  return {root, safe, card, heading};
}

// The booster's picture on a soft disc, with room for its pop.
Image& Preview(RectTransform& card, float y) {
  // The offset y counts from the card's top edge and is negative going down. The picture is inset
  // by 40 on each side, which makes it 240 across on a disc of 320.
  RectTransform& disc = RectTransform::Create("Preview Disc", &card);
  disc.Place({0.5f, 1.0f}, {320.0f, 320.0f}, {0.0f, y});
  PageStyle::AddImage(disc, PageStyle::SkyTop.WithAlpha(0.18f), Image::Shape::Circle).raycastTarget = false;
  RectTransform& preview = RectTransform::Create("Preview", &disc);
  preview.Stretch(40.0f, 40.0f, 40.0f, 40.0f);
  Image& image = PageStyle::AddImage(preview, engine::Color::White(), Image::Shape::Picture);
  image.raycastTarget = false;
  return image;
}

// Adds an empty text block, 60 narrower than the card on each side, for the panel to fill. As with
// Preview, y is measured from the card's top, so the caller has to keep the two apart: in the
// purchase popup the disc ends 510 down and the text starts at 525.
engine::Label& Description(RectTransform& card, float y) {
  RectTransform& text = RectTransform::Create("Description", &card);
  text.Place({0.5f, 1.0f}, {CARD_SIZE.x - 120.0f, 150.0f}, {0.0f, y});
  return PageStyle::AddLabel(text, "", 48.0f, PageStyle::Ink.WithAlpha(0.8f), false);
}

// Builds the purchase popup under the given holder and puts the panel component on that holder.
// The holder should be inactive during the call, because the component is added before its fields
// are set.
PUUIPurchasePanel& BuildPurchasePanel(RectTransform& page, glm::vec2 coinCounterPosition) {
  Popup popup = BuildPopup(page, "Booster Purchase", PUUIPurchasePanel::DEFAULT_TITLE, CARD_SIZE.y);
  RectTransform& card = popup.card;
  Image& preview = Preview(card, -190.0f);
  RectTransform& amountRect = RectTransform::Create("Amount", &card);
  amountRect.Place({0.5f, 1.0f}, {200.0f, 100.0f}, {230.0f, -410.0f});
  engine::Label& amount = PageStyle::AddLabel(amountRect, "x1", 80.0f, PageStyle::Orange);
  engine::Label& description = Description(card, -525.0f);

  // The two ways to pay; the booster's purchase option shows one.
  engine::Button& buy = PageStyle::AddButton(card, "Buy Booster Button", "", PageStyle::Green, {0.5f, 0.0f},
                                             {560.0f, PageStyle::ButtonHeight}, {0.0f, 230.0f});
  // The button is created with an empty caption, and that same label becomes the price text the
  // panel writes to.
  engine::Label& price = *PageStyle::Caption(buy);
  Image& coinImage = PageStyle::AddCoinAndPrice(buy, engine::RectTransform::Of(buy.GetGameObject()), price);
  engine::Button& video = PageStyle::AddButton(card, "Watch Video Button", "FREE", PageStyle::Blue, {0.5f, 0.0f},
                                               {560.0f, PageStyle::ButtonHeight}, {0.0f, 230.0f});
  PageStyle::AddVideoMark(video);
  // Both payment buttons have the same place and size, so only one should be active at a time. The
  // template state is the coin price, with the video offer hidden.
  video.GetGameObject().SetActive(false);

  engine::Button& later = PageStyle::AddButton(card, "No Thanks Button", "NO, THANKS", PageStyle::Quiet, {0.5f, 0.0f},
                                               {420.0f, PageStyle::MinTapTarget}, {0.0f, 70.0f});
  engine::Button& close = PageStyle::AddCloseButton(card, "Purchase Close Button");
  // The popup needs a counter of its own because its dimming layer covers the page's. It hangs in
  // the popup's safe area and not in the card, so its position counts from the screen's safe
  // corner.
  CurrencyUIPanelSimple& coins = EconomyWidgets::BuildCoinCounter(popup.safe, {0.0f, 1.0f}, coinCounterPosition);

  // The parent of the popup's root is the holder passed in as page. The component goes there
  // because the root itself is switched off while the popup is hidden.
  auto& panel = popup.root.GetTransform().Parent()->GetGameObject().AddComponent<PUUIPurchasePanel>();
  panel.powerUpPurchasePanel = &popup.root.GetGameObject();
  panel.safeAreaTransform = &popup.safe;
  panel.powerUpPurchasePreview = &preview;
  panel.powerUpPurchaseTitleText = &popup.title;
  panel.powerUpPurchaseAmountText = &amount;
  panel.powerUpPurchaseDescriptionText = &description;
  panel.powerUpPurchasePriceText = &price;
  panel.powerUpPurchaseIcon = &coinImage;
  panel.smallCloseButton = &close;
  panel.bigCloseButton = &later;
  panel.purchaseButton = &buy;
  panel.purchaseRVButton = &video;
  panel.currencyPanel = &coins;
  return panel;
}

// Follows the same pattern as the purchase popup but with a lower card, no coin counter and a
// single button that closes it. The title is not handed to the panel, so the text given here is
// the one it is built with.
PUUIUnlockPanel& BuildUnlockPanel(RectTransform& page) {
  Popup popup = BuildPopup(page, "Booster Unlock", "NEW BOOSTER!", 960.0f);
  Image& preview = Preview(popup.card, -200.0f);
  engine::Label& description = Description(popup.card, -540.0f);
  engine::Button& close = PageStyle::AddButton(popup.card, "Got It Button", "GOT IT", PageStyle::Green, {0.5f, 0.0f},
                                               {520.0f, PageStyle::ButtonHeight}, {0.0f, 60.0f});
  auto& panel = popup.root.GetTransform().Parent()->GetGameObject().AddComponent<PUUIUnlockPanel>();
  panel.powerUpPanel = &popup.root.GetGameObject();
  panel.powerUpPurchasePreview = &preview;
  panel.powerUpPurchaseDescriptionText = &description;
  panel.closeButton = &close;
  return panel;
}

}  // namespace

PUUIController& BoosterBarLayout::Build(RectTransform& safe, RectTransform& page, glm::vec2 coinCounterPosition) {
  RectTransform& bar = RectTransform::Create("Booster Bar", &safe);
  // Anchored to both bottom corners with a width delta of 0, the bar is as wide as the safe area
  // on any screen. Only its height is fixed, at 190 + 2 * 36 = 262.
  bar.SetAnchors({0.0f, 0.0f}, {1.0f, 0.0f});
  bar.SetPivot({0.5f, 0.0f});
  bar.SetSizeDelta({0.0f, BAR_HEIGHT});
  bar.SetAnchoredPosition({0.0f, 0.0f});
  RectTransform& row = RectTransform::Create("Buttons", &bar);
  row.Stretch();
  auto& layout = row.GetGameObject().AddComponent<engine::HorizontalLayoutGroup>();
  layout.childAlignment = engine::ChildAlignment::MiddleCenter;
  layout.spacing = BUTTON_SPACING;

  // The holder is a sibling of the row, so the layout group reserves no space for the template. It
  // is switched off before the button is built inside it, so the template's components are added
  // under an inactive parent.
  RectTransform& templates = RectTransform::Create("Booster Templates", &bar);
  templates.GetGameObject().SetActive(false);
  engine::GameObject& item = BuildButtonTemplate(templates);

  RectTransform& message = RectTransform::Create("Floating Message", &bar);
  message.Place({0.5f, 1.0f}, FLOATING_TEXT_SIZE, {0.0f, FLOATING_TEXT_SIZE.y * 0.5f + 20.0f});
  PageStyle::AddImage(message, PageStyle::Shade, Image::Shape::RoundedRectangle, 50.0f).raycastTarget = false;
  RectTransform& messageText = RectTransform::Create("Text", &message);
  messageText.Stretch(FLOATING_TEXT_MARGINS.x * 0.5f, FLOATING_TEXT_MARGINS.x * 0.5f, FLOATING_TEXT_MARGINS.y * 0.5f,
                      FLOATING_TEXT_MARGINS.y * 0.5f);
  engine::Label& text = PageStyle::AddLabel(messageText, "", 48.0f, engine::Color::White());
  message.GetGameObject().SetActive(false);

  // The popups hold a component each on an object that stays active.
  // Each is wired while its object is inactive: it binds its buttons when it wakes.
  RectTransform& purchaseHolder = RectTransform::Create("Purchase Popup", &page);
  purchaseHolder.Stretch();
  purchaseHolder.GetGameObject().SetActive(false);
  PUUIPurchasePanel& purchase = BuildPurchasePanel(purchaseHolder, coinCounterPosition);
  purchaseHolder.GetGameObject().SetActive(true);
  RectTransform& unlockHolder = RectTransform::Create("Unlock Popup", &page);
  unlockHolder.Stretch();
  unlockHolder.GetGameObject().SetActive(false);
  PUUIUnlockPanel& unlock = BuildUnlockPanel(unlockHolder);
  unlockHolder.GetGameObject().SetActive(true);

  // The fields are set after the component has been added, so nothing may read them before Build
  // returns. The container and the template go together: the first is where the copies belong, the
  // second is what they are copied from.
  auto& controller = bar.GetGameObject().AddComponent<PUUIController>();
  controller.containerTransform = &row;
  controller.itemTemplate = &item;
  controller.floatingTextRectTransform = &message;
  controller.floatingText = &text;
  controller.powerUpPurchasePanel = &purchase;
  controller.powerUpUnlockPanel = &unlock;
  return controller;
}

}  // namespace Brakmor
