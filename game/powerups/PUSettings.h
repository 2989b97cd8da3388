#pragma once
// The settings of one booster, read from the booster database: what it is,
// what it costs, how many a first start and a purchase give, from which
// level it is offered, the texts shown for it, and its saved record. One
// subclass per booster adds that booster's own settings and makes its
// behaviour (the "behaviour template").
#include <string>
#include <tuple>

#include "core/common/Toggle.h"
#include "economy/CurrencyType.h"
#include "engine/json/Fields.h"
#include "engine/math/Color.h"
#include "game/powerups/PUSave.h"
#include "game/powerups/PUType.h"
#include "game/powerups/PurchaseType.h"

namespace engine {
class GameObject;
}

namespace Brakmor {

class PUBehavior;

class PUSettings {
 public:
  virtual ~PUSettings() = default;

  // Fetches "powerUp_<type>" from the save system (made when absent); a
  // fresh record gets defaultAmount, so the default is granted once.
  void InitialiseSave();
  virtual void Init() = 0;
  // Adds this booster's behaviour to `object`.
  virtual PUBehavior& CreateBehavior(engine::GameObject& object) const = 0;

  bool IsUnlocked() const { return save != nullptr && save->IsUnlocked; }
  // Writes the saved record (the settings themselves stay as read).
  void SetIsUnlocked(bool value) const;
  // The player holds at least `price` of `currencyType`.
  bool HasEnoughCurrency() const;
  bool IsCurrencyPurchaseType() const { return purchaseOption == PurchaseType::Currency; }

  // The record's name: "powerUp_" followed by the type's name.
  std::string SaveName() const;

  PUType Type() const { return type; }
  const std::string& Icon() const { return icon; }
  const Toggle<std::string>& CustomAudioClip() const { return customAudioClip; }
  int DefaultAmount() const { return defaultAmount; }
  // The booster's name as popups show it ("EXTRA HOLE"); may be empty.
  const std::string& Title() const { return title; }
  const std::string& Description() const { return description; }
  int RequiredLevel() const { return requiredLevel; }
  bool VisualiseActiveState() const { return visualiseActiveState; }
  engine::Color BackgroundColor() const { return backgroundColor; }
  PurchaseType PurchaseOption() const { return purchaseOption; }
  CurrencyType GetCurrencyType() const { return currencyType; }
  int Price() const { return price; }
  int PurchaseAmount() const { return purchaseAmount; }
  const std::string& FloatingMessage() const { return floatingMessage; }
  // nullptr before InitialiseSave (or without a loaded save).
  PUSave* Save() const { return save; }

  // The fields every booster's entry has; subclasses append theirs.
  static constexpr auto BaseFields() {
    return std::tuple{engine::Field("type", &PUSettings::type),
                      engine::Field("icon", &PUSettings::icon),
                      engine::Field("customAudioClip", &PUSettings::customAudioClip),
                      engine::Field("defaultAmount", &PUSettings::defaultAmount, engine::Limits{0, 1000}),
                      engine::Field("title", &PUSettings::title),
                      engine::Field("description", &PUSettings::description),
                      engine::Field("requiredLevel", &PUSettings::requiredLevel, engine::Limits{0, 100'000}),
                      engine::Field("visualiseActiveState", &PUSettings::visualiseActiveState),
                      engine::Field("backgroundColor", &PUSettings::backgroundColor),
                      engine::Field("purchaseOption", &PUSettings::purchaseOption),
                      engine::Field("currencyType", &PUSettings::currencyType),
                      engine::Field("price", &PUSettings::price, engine::Limits{0, 1'000'000}),
                      engine::Field("purchaseAmount", &PUSettings::purchaseAmount, engine::Limits{0, 1000}),
                      engine::Field("floatingMessage", &PUSettings::floatingMessage)};
  }

 protected:
  PUSettings() = default;
  PUSettings(const PUSettings&) = default;
  PUSettings& operator=(const PUSettings&) = default;

 private:
  PUType type = PUType::DestroyPlank;
  std::string icon;
  Toggle<std::string> customAudioClip;
  int defaultAmount = 0;
  std::string title;
  std::string description;
  int requiredLevel = 0;
  bool visualiseActiveState = false;
  engine::Color backgroundColor = engine::Color::White();
  PurchaseType purchaseOption = PurchaseType::Currency;
  CurrencyType currencyType = CurrencyType::Coins;
  int price = 0;
  int purchaseAmount = 0;
  std::string floatingMessage;
  PUSave* save = nullptr;
};

}  // namespace Brakmor
