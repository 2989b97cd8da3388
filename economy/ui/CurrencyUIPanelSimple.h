#pragma once
// A coin counter: the currency's icon and its balance ("1.5K" when
// formatted), redrawn on every change while it is active.
#include "economy/Currency.h"
#include "economy/CurrencyType.h"
#include "engine/objects/Component.h"
#include "engine/objects/ObjectId.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

namespace Brakmor {

class CurrencyUIPanelSimple final : public engine::Component {
 public:
  CurrencyType currencyType = CurrencyType::Coins;
  bool updateOnChange = true;
  bool useFormattedAmount = true;
  engine::Weak<engine::Label> text;
  engine::Weak<engine::Image> icon;
  engine::Weak<engine::Button> addButton;

  // Once its owner has wired it: takes the currency (nothing happens while
  // the currencies are not set up), its icon and balance, and activates.
  void Init();
  // Re-targets an initialised counter.
  void Init(CurrencyType type);
  void Redraw();
  // Shows `amount` without touching the balance (a reward counting up).
  void SetAmount(int amount, bool format);
  void Activate();
  void Disable();

  engine::Label* Text() const { return text.Get(); }
  engine::Image* Icon() const { return icon.Get(); }
  engine::Button* AddButton() const { return addButton.Get(); }
  Brakmor::Currency* Currency() const { return currency; }
  engine::RectTransform* RectTransform() const { return rectTransformRef.Get(); }
  bool IsInitialized() const { return isInitialized; }
  bool IsSubscribed() const { return subscription != 0; }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  Brakmor::Currency* currency = nullptr;
  engine::Weak<engine::RectTransform> rectTransformRef;
  bool isInitialized = false;
  engine::EventToken subscription = 0;
};

}  // namespace Brakmor
