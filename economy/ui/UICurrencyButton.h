#pragma once
// A buy-with-coins button: shows a price after the currency's icon, is
// interactable (and fully opaque) only while the balance covers the price,
// and on a tap that it can pay it subtracts the price and raises Purchased.
// The disabled look is a sprite swap or a colour swap of the button image.
#include <memory>

#include "core/common/SimpleCallback.h"
#include "economy/Currency.h"
#include "economy/CurrencyType.h"
#include "engine/image/Picture.h"
#include "engine/math/Color.h"
#include "engine/objects/Component.h"
#include "engine/objects/ObjectId.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace Brakmor {

class UICurrencyButton final : public engine::Component {
 public:
  enum class DisableMode { Sprite = 0, Color = 1 };
  static constexpr float DISABLED_ALPHA = 0.6f;

  CurrencyType currencyType = CurrencyType::Coins;
  DisableMode disableMode = DisableMode::Color;
  std::shared_ptr<const engine::Picture> activeButtonSprite;
  std::shared_ptr<const engine::Picture> disabledButtonSprite;
  engine::Color activeButtonColor = engine::Color::White();
  engine::Color disabledButtonColor{0.6f, 0.6f, 0.6f, 1.0f};
  engine::Weak<engine::Button> button;
  engine::Weak<engine::Image> buttonImage;
  engine::Weak<engine::Label> buttonText;
  engine::Weak<engine::Image> currencyImage;
  engine::Weak<engine::CanvasGroup> textAndIconCanvasGroup;

  // Keeps the type.
  void Init(int price);
  void Init(int price, CurrencyType type);
  void UpdateVisuals();

  int CurrentPrice() const { return currentPrice; }
  bool IsSubscribed() const { return subscription != 0; }

  SimpleCallback Purchased;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void OnClick();
  void Subscribe();
  void Unsubscribe();

  int currentPrice = 0;
  Currency* currency = nullptr;
  engine::EventToken subscription = 0;
  engine::EventToken clickToken = 0;
};

}  // namespace Brakmor
