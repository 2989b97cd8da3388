#pragma once
// One product tile of the skin store: the skin's board over its own backdrop
// colour (a little dimmed, with a lock in the corner, when not owned), its
// name, and for a locked product its price: coins (on a grey pill when the
// player cannot afford them) or videos watched of videos needed ("1/3").
// The selected tile is outlined and cannot be tapped; a tap selects an owned
// skin and buys any other.
#include <memory>

#include "core/tween/SimpleBounce.h"
#include "engine/image/Picture.h"
#include "engine/math/Color.h"
#include "engine/objects/Component.h"
#include "engine/objects/ObjectId.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RawImage.h"
#include "ui/store/SkinStoreProductContainer.h"

namespace Brakmor {

class SkinStoreController;

class UISkinItem final : public engine::Cloneable<UISkinItem> {
 public:
  // The tile object's name: this followed by the product's unique id.
  static constexpr const char* NAME_PREFIX = "Skin Item ";

  engine::Weak<engine::Button> button;
  engine::Weak<engine::RawImage> productImage;
  engine::Weak<engine::Image> productMaskImage;
  engine::Weak<engine::Image> backdropImage;
  engine::Weak<engine::Label> nameText;
  engine::Weak<engine::Image> lockImage;
  engine::Weak<engine::Image> costOutline;
  engine::Weak<engine::Image> costBackground;
  engine::Weak<engine::Image> currencyImage;
  engine::Weak<engine::Label> costText;
  engine::Weak<engine::Image> selectionOutlineImage;
  // Every price reads against the pill it is drawn on at 4.5:1 or better;
  // a price the player cannot afford turns its pill grey, so it does not
  // look like one to tap.
  engine::Color inGamePurchaseTypeBackColor{0.72f, 0.33f, 0.02f, 1.0f};
  engine::Color rewardedPurchaseTypeBackColor{0.48f, 0.31f, 0.79f, 1.0f};
  engine::Color notAvailableCostBackColor{0.33f, 0.35f, 0.41f, 1.0f};
  engine::Color availableCostColor = engine::Color::White();
  engine::Color notAvailableCostColor{1.0f, 0.8f, 0.76f, 1.0f};
  SimpleBounce bounce;

  SkinStoreController* Controller() const { return controller; }
  const SkinStoreProductContainer* Data() const { return data; }
  bool IsSelected() const { return isSelected; }
  // Whether the price shows (a locked product that is not a dummy).
  bool ShowsPrice() const;
  // The price text ("200", "1/3"), "" when no price shows.
  std::string PriceText() const;
  // The skin's name as the tile shows it, "" for a dummy.
  std::string NameText() const;

  void Init(SkinStoreController& controller, SkinStoreProductContainer& container, bool selected,
            std::shared_ptr<const engine::Picture> adsIcon);
  void SetSelectedStatus(bool selected);
  void UpdatePriceText();
  void OnButtonClicked();

 protected:
  void OnCloned(const engine::CloneMap& map) override;

 private:
  SkinStoreController* controller = nullptr;
  SkinStoreProductContainer* data = nullptr;
  bool isSelected = false;
  engine::EventToken clickToken = 0;
};

}  // namespace Brakmor
