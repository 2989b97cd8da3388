/*
 * Ties a label and an icon to one currency object and keeps a change listener on it. Init fetches
 * the currency, draws once and then listens; each change comes back through Redraw to SetAmount.
 * The listener captures this component, so Disable has to remove it before the component goes
 * away.
 */
#include "economy/ui/CurrencyUIPanelSimple.h"

#include <string>

#include "economy/CurrenciesController.h"
#include "economy/CurrenciesHelper.h"

namespace Brakmor {

void CurrencyUIPanelSimple::Awake() { rectTransformRef = &engine::RectTransform::Of(GetGameObject()); }

void CurrencyUIPanelSimple::Init() {
  if (isInitialized) return;
  currency = CurrenciesController::GetCurrency(currencyType);
  // Leaves isInitialized false, so a later Init can try again.
  if (currency == nullptr) return;
  isInitialized = true;
  if (engine::Image* image = icon.Get()) {
    image->picture = currency->Icon();
    image->shape = engine::Image::Shape::Picture;
  }
  Redraw();
  Activate();
}

void CurrencyUIPanelSimple::Init(CurrencyType type) {
  // Must run before currency is replaced: the token belongs to the old currency's event.
  Disable();
  isInitialized = false;
  currencyType = type;
  Init();
}

void CurrencyUIPanelSimple::Redraw() {
  if (currency != nullptr) SetAmount(currency->Amount(), useFormattedAmount);
}

void CurrencyUIPanelSimple::SetAmount(int amount, bool format) {
  if (engine::Label* label = text.Get()) label->SetText(format ? CurrenciesHelper::Format(amount) : std::to_string(amount));
}

void CurrencyUIPanelSimple::Activate() {
  // A non-zero token means already listening, so repeated calls add no second listener.
  if (!updateOnChange || currency == nullptr || subscription != 0) return;
  subscription = currency->OnCurrencyChanged.Add([this](Brakmor::Currency&, int) { Redraw(); });
}

void CurrencyUIPanelSimple::Disable() {
  if (currency != nullptr && subscription != 0) currency->OnCurrencyChanged.Remove(subscription);
  subscription = 0;
}

void CurrencyUIPanelSimple::OnDestroy() { Disable(); }

}  // namespace Brakmor
