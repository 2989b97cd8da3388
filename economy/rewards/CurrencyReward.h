#pragma once
// Grants amounts of currencies, at once or, with the coin-fly effect, when
// the first coin reaches the counter. Each entry may show its currency's
// icon and its amount ("x150" with the default format).
#include <string>
#include <vector>

#include "economy/CurrencyType.h"
#include "economy/rewards/Reward.h"
#include "engine/objects/ObjectId.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

namespace Brakmor {

class CurrencyReward final : public Reward {
 public:
  struct CurrencyData {
    CurrencyType currencyType = CurrencyType::Coins;
    int amount = 0;
    engine::Weak<engine::Image> currencyImage;
    engine::Weak<engine::Label> amountText;
    std::string textFormating = "x{0}";
    bool formatTheNumber = false;
  };

  std::vector<CurrencyData> currencies;
  bool spawnCurrencyCloud = false;
  CurrencyType currencyCloudType = CurrencyType::Coins;
  int cloudElementsAmount = 10;
  engine::Weak<engine::RectTransform> currencyCloudSpawnPoint;
  engine::Weak<engine::RectTransform> currencyCloudTargetPoint;

  void Init() override;
  void ApplyReward() override;

 private:
  void AddAll() const;
};

}  // namespace Brakmor
