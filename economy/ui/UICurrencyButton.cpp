/*
 * Keeps a button's look in step with one currency's balance and turns a tap into a payment. Init
 * sets the currency, price and click handler; from then on balance changes lead to UpdateVisuals,
 * and taps lead to OnClick. The balance listener follows the component's enabled state, while the
 * click handler is added once and kept.
 */
#include "economy/ui/UICurrencyButton.h"

#include <string>

#include "core/audio/AudioController.h"
#include "core/haptic/Haptic.h"
#include "economy/CurrenciesController.h"
#include "economy/CurrenciesHelper.h"
#include "engine/objects/GameObject.h"

namespace Brakmor {

void UICurrencyButton::Init(int price) { Init(price, currencyType); }

void UICurrencyButton::Init(int price, CurrencyType type) {
  // The old token has to be removed from the old currency, before the pointer changes below.
  Unsubscribe();
  currencyType = type;
  currency = CurrenciesController::GetCurrency(type);
  // Init may run again for a new price; the token check keeps one tap from paying twice.
  if (engine::Button* b = button.Get(); b != nullptr && clickToken == 0) {
    clickToken = b->onClick.Add([this] { OnClick(); });
  }
  currentPrice = price;
  if (engine::Image* icon = currencyImage.Get(); icon != nullptr && currency != nullptr) {
    icon->picture = currency->Icon();
    icon->shape = engine::Image::Shape::Picture;
  }
  // The button says what it costs.
  if (engine::Label* text = buttonText.Get()) text->SetText(CurrenciesHelper::Format(price));
  // An inactive button is left without a listener here; OnEnable adds it later.
  if (GetGameObject().ActiveInHierarchy()) Subscribe();
  UpdateVisuals();
}

void UICurrencyButton::UpdateVisuals() {
  // A balance equal to the price is enough: 100 pays for 100. Without a currency the button counts
  // as unaffordable, even at price 0.
  const bool affordable = currency != nullptr && currency->Amount() >= currentPrice;
  if (engine::Button* b = button.Get()) b->interactable = affordable;
  if (engine::CanvasGroup* group = textAndIconCanvasGroup.Get()) group->alpha = affordable ? 1.0f : DISABLED_ALPHA;
  engine::Image* image = buttonImage.Get();
  if (image == nullptr) return;
  if (disableMode == DisableMode::Color) {
    image->color = affordable ? activeButtonColor : disabledButtonColor;
  } else {
    image->picture = affordable ? activeButtonSprite : disabledButtonSprite;
  }
}

void UICurrencyButton::OnClick() {
  Haptic::Play(Haptic::HAPTIC_LIGHT);
  AudioController::PlaySound(AudioController::AudioClips().buttonSound);
  // The balance is checked again at the tap, after the haptic and sound, so a refused tap still
  // gives feedback.
  if (!CurrenciesController::HasAmount(currencyType, currentPrice)) return;
  CurrenciesController::Substract(currencyType, currentPrice);
  Purchased.Invoke();
}

void UICurrencyButton::Subscribe() {
  if (currency == nullptr || subscription != 0) return;
  subscription = currency->OnCurrencyChanged.Add([this](Currency&, int) { UpdateVisuals(); });
}

void UICurrencyButton::Unsubscribe() {
  if (currency != nullptr && subscription != 0) currency->OnCurrencyChanged.Remove(subscription);
  subscription = 0;
}

void UICurrencyButton::OnEnable() {
  Subscribe();
  // Catches up with balance changes missed while disabled. Before the first Init there is no
  // currency, and the look is left alone.
  if (currency != nullptr) UpdateVisuals();
}

void UICurrencyButton::OnDisable() { Unsubscribe(); }

void UICurrencyButton::OnDestroy() { Unsubscribe(); }

}  // namespace Brakmor
