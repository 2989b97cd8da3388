/*
 * Draws one store product on a tile and turns a tap into a selection or a purchase. Init binds the
 * tile to a controller and a product container, both held as plain pointers that must outlive that
 * use, and paints everything. Afterwards the grid calls SetSelectedStatus and UpdatePriceText
 * again whenever ownership, selection or coins may have changed, so those two work from the stored
 * container alone.
 */
#include "ui/store/UISkinItem.h"

#include "core/audio/AudioController.h"
#include "economy/CurrenciesController.h"
#include "engine/objects/GameObject.h"
#include "game/board/PlankSkinData.h"
#include "ui/store/SkinBoardPicture.h"
#include "ui/store/SkinStoreController.h"
#include "ui/UIExtensions.h"

namespace Brakmor {
namespace {

// Locked skins show a little dimmed, still telling what they look like.
constexpr engine::Color LOCKED_TINT{0.86f, 0.86f, 0.88f, 1.0f};

}  // namespace

// Points the references at the copy's own parts; left alone, they would still name the parts of
// the tile it was cloned from.
void UISkinItem::OnCloned(const engine::CloneMap& map) {
  map.Remap(button);
  map.Remap(productImage);
  map.Remap(productMaskImage);
  map.Remap(backdropImage);
  map.Remap(nameText);
  map.Remap(lockImage);
  map.Remap(costOutline);
  map.Remap(costBackground);
  map.Remap(currencyImage);
  map.Remap(costText);
  map.Remap(selectionOutlineImage);
  // The copy has not subscribed to its own button yet. A token carried over from the source would
  // make Init skip that step and leave the tile deaf to taps.
  clickToken = 0;
}

bool UISkinItem::ShowsPrice() const { return data != nullptr && !data->ProductData->IsDummy() && !data->IsUnlocked(); }

std::string UISkinItem::PriceText() const {
  // This check also covers a null data, which the lines below dereference.
  if (!ShowsPrice()) return "";
  const SkinStoreProductData& product = *data->ProductData;
  // For a video product Cost() counts videos, not coins: 1 watched at a cost of 3 gives "1/3".
  if (product.GetPurchaseType() == SkinStoreProductData::PurchaseType::RewardedVideo) {
    return std::to_string(product.RewardedVideoWatchedAmount()) + "/" + std::to_string(product.Cost());
  }
  return std::to_string(product.Cost());
}

std::string UISkinItem::NameText() const {
  if (data == nullptr || data->ProductData->IsDummy()) return "";
  // A name set on the product wins over the skin's own display name.
  if (!data->ProductData->Name().empty()) return data->ProductData->Name();
  const auto* skin = dynamic_cast<const PlankSkinData*>(data->SkinData);
  return skin != nullptr ? skin->DisplayName() : "";
}

void UISkinItem::Init(SkinStoreController& owner, SkinStoreProductContainer& container, bool selected,
                      std::shared_ptr<const engine::Picture> adsIcon) {
  controller = &owner;
  data = &container;
  GetGameObject().SetName(NAME_PREFIX + container.ProductData->UniqueId());
  bounce.Init(GetTransform());
  // A pooled tile goes through Init many times, so the listener is added once. It reads controller
  // and data at the time of the tap and thus serves whichever product the tile shows then.
  if (engine::Button* b = button.Get(); b != nullptr && clickToken == 0) {
    clickToken = b->onClick.Add([this] { OnButtonClicked(); });
  }
  const SkinStoreProductData& product = *container.ProductData;
  const bool unlocked = container.IsUnlocked();
  const auto* skin = dynamic_cast<const PlankSkinData*>(container.SkinData);
  if (engine::RawImage* image = productImage.Get()) {
    image->picture = skin != nullptr ? SkinBoardPicture::Flat(skin->PlanksSkinData()).picture : nullptr;
    image->color = skin == nullptr ? engine::Color::Clear() : unlocked ? engine::Color::White() : LOCKED_TINT;
  }
  if (engine::Image* backdrop = backdropImage.Get()) {
    const engine::Color own = skin != nullptr ? skin->PlanksSkinData().Board().backgroundColor : engine::Color::Clear();
    // The backdrop is a separate image, so it is dimmed by the same factors as the board picture:
    // a red of 0.5 becomes 0.5 * 0.86 = 0.43. Alpha stays as it was.
    const engine::Color dimmed(own.r * LOCKED_TINT.r, own.g * LOCKED_TINT.g, own.b * LOCKED_TINT.b, own.a);
    backdrop->color = unlocked ? own : dimmed;
  }
  if (engine::Label* name = nameText.Get()) name->SetText(NameText());
  UIExtensions::SetShown(lockImage, !unlocked);
  const bool price = ShowsPrice();
  UIExtensions::SetShown(costOutline, price);
  if (price) {
    const bool video = product.GetPurchaseType() == SkinStoreProductData::PurchaseType::RewardedVideo;
    if (engine::Image* icon = currencyImage.Get()) {
      icon->shape = engine::Image::Shape::Picture;
      const Currency* currency = CurrenciesController::IsInitialized()
                                     ? CurrenciesController::GetCurrency(product.Currency())
                                     : nullptr;
      icon->picture = video ? std::move(adsIcon) : currency != nullptr ? currency->Icon() : nullptr;
    }
  }
  // Runs even when no price shows: PriceText() is then empty and wipes the text of the tile's
  // previous product.
  UpdatePriceText();
  const TabData* tab = owner.GetTab(product.TabId());
  if (engine::Image* mask = productMaskImage.Get(); mask != nullptr && tab != nullptr) {
    mask->color = tab->productBackgroundColor;
  }
  SetSelectedStatus(selected);
}

void UISkinItem::UpdatePriceText() {
  engine::Label* text = costText.Get();
  if (text == nullptr || data == nullptr) return;
  text->SetText(PriceText());
  const SkinStoreProductData& product = *data->ProductData;
  const bool video = product.GetPurchaseType() == SkinStoreProductData::PurchaseType::RewardedVideo;
  // Videos cost no currency, so they count as affordable whatever the balance.
  const bool affordable = video || CurrenciesController::HasAmount(product.Currency(), product.Cost());
  text->color = affordable ? availableCostColor : notAvailableCostColor;
  if (engine::Image* back = costBackground.Get()) {
    back->color = video ? rewardedPurchaseTypeBackColor
                        : affordable ? inGamePurchaseTypeBackColor : notAvailableCostBackColor;
  }
}

// The tile can be tapped when it is not selected and a tap would achieve something: the skin is
// owned, a video can be watched, or the coins suffice. With 150 coins a locked skin at 200 stays
// disabled until this runs again with a higher balance.
void UISkinItem::SetSelectedStatus(bool selected) {
  isSelected = selected;
  bool enabled = false;
  if (data != nullptr && !data->ProductData->IsDummy() && !selected) {
    const SkinStoreProductData& product = *data->ProductData;
    enabled = data->IsUnlocked() || product.GetPurchaseType() == SkinStoreProductData::PurchaseType::RewardedVideo ||
              CurrenciesController::HasAmount(product.Currency(), product.Cost());
  }
  if (engine::Button* b = button.Get()) b->interactable = enabled;
  UIExtensions::SetShown(selectionOutlineImage, selected);
}

void UISkinItem::OnButtonClicked() {
  if (controller == nullptr || data == nullptr) return;
  AudioController::PlaySound(AudioController::AudioClips().buttonSound);
  bounce.Bounce();
  // The page may rebuild the tiles from here on: keep what is needed.
  SkinStoreController& store = *controller;
  SkinStoreProductContainer& container = *data;
  // Ownership is read at the tap, not taken from what was last drawn.
  if (container.IsUnlocked()) {
    store.SelectProduct(container);
  } else {
    store.BuyProduct(container, true, false);
  }
}

}  // namespace Brakmor
