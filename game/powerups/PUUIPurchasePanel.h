#pragma once
// The popup that offers a pack of a booster the player has run out of: its
// icon, description and pack size, paid either with coins (the price and the
// currency's icon on the buy button) or with a rewarded video, as the
// booster's purchase option says. A failed purchase or an unrewarded video
// leaves it open; the two close buttons close it. The board takes no taps
// while it is open.
#include "economy/ui/CurrencyUIPanelSimple.h"
#include "engine/objects/Component.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/ObjectId.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "ui/IPopupWindow.h"

namespace Brakmor {

class PUSettings;

class PUUIPurchasePanel final : public engine::Component, public IPopupWindow {
 public:
  static constexpr const char* AMOUNT_FORMAT = "x{0}";
  // The title for a booster without one of its own.
  static constexpr const char* DEFAULT_TITLE = "GET MORE";

  engine::Weak<engine::GameObject> powerUpPurchasePanel;
  engine::Weak<engine::RectTransform> safeAreaTransform;
  engine::Weak<engine::Image> powerUpPurchasePreview;
  engine::Weak<engine::Label> powerUpPurchaseTitleText;
  engine::Weak<engine::Label> powerUpPurchaseAmountText;
  engine::Weak<engine::Label> powerUpPurchaseDescriptionText;
  engine::Weak<engine::Label> powerUpPurchasePriceText;
  engine::Weak<engine::Image> powerUpPurchaseIcon;
  engine::Weak<engine::Button> smallCloseButton;
  engine::Weak<engine::Button> bigCloseButton;
  engine::Weak<engine::Button> purchaseButton;
  engine::Weak<engine::Button> purchaseRVButton;
  engine::Weak<CurrencyUIPanelSimple> currencyPanel;

  void Init();
  void Show(const PUSettings& settings);
  void PurchasePUButton();
  void PurchaseRVButton();
  void ClosePurchasePUPanel();

  bool IsOpened() const override;
  // The booster offered last, or nullptr.
  const PUSettings* Settings() const { return settings; }

 protected:
  void Awake() override;

 private:
  const PUSettings* settings = nullptr;
};

}  // namespace Brakmor
