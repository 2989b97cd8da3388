#pragma once
// One currency: its settings from the currency database, its saved balance
// and its change event. The balance lives in the save record
// "currency:<type value>", fetched by CurrenciesController::Init.
#include <cstdint>
#include <memory>
#include <string>
#include <tuple>

#include "core/save/ISaveObject.h"
#include "core/save/SaveFieldClamp.h"
#include "economy/CurrencyType.h"
#include "engine/events/Event.h"
#include "engine/image/Picture.h"
#include "engine/json/Fields.h"
#include "engine/objects/ObjectId.h"

namespace engine {
class GameObject;
}

namespace Brakmor {

class Currency;
// (currency, difference): +n after Add, -n after Substract, 0 after Set.
using CurrencyCallback = engine::Event<Currency&, int>;

struct CurrencyData {
  bool displayAlways = false;

  void Init(const Currency&) {}

  static constexpr auto Fields() { return std::tuple{engine::Field("displayAlways", &CurrencyData::displayAlways)}; }
};

// How the currency takes part in the coin-fly effect.
struct FloatingCloudCase {
  bool addToCloud = false;
  // Stored per currency; the registered cloud uses FloatingCloudSettings::DEFAULT_RADIUS.
  float radius = 200.0f;
  // Copied for each flying icon instead of a plain icon image; set in code.
  engine::Weak<engine::GameObject> specialTemplate;
  std::string appearAudioClip;
  std::string collectAudioClip;

  static constexpr auto Fields() {
    return std::tuple{engine::Field("addToCloud", &FloatingCloudCase::addToCloud),
                      engine::Field("radius", &FloatingCloudCase::radius, engine::Limits{0, 2000}),
                      engine::Field("appearAudioClip", &FloatingCloudCase::appearAudioClip),
                      engine::Field("collectAudioClip", &FloatingCloudCase::collectAudioClip)};
  }
};

class Currency {
 public:
  // The persisted balance; -1 in a record no run has written yet.
  struct Save : ISaveObject {
    std::int32_t amount = -1;

    void ClampLoaded(SaveFieldClamp& clamp) override { clamp.Amount("amount", amount); }

    static constexpr auto Fields() { return std::tuple{engine::Field("amount", &Save::amount)}; }
  };

  static constexpr const char* SAVE_PREFIX = "currency:";

  CurrencyType GetCurrencyType() const { return currencyType; }
  int DefaultAmount() const { return defaultAmount; }
  // The picture drawn for `icon` (nullptr before the database is initialised).
  const std::shared_ptr<const engine::Picture>& Icon() const { return iconPicture; }
  const std::string& IconName() const { return icon; }
  const CurrencyData& Data() const { return data; }
  FloatingCloudCase& FloatingCloud() { return floatingCloud; }
  const FloatingCloudCase& FloatingCloud() const { return floatingCloud; }

  // The saved amount; writing it raises no event and requests no save.
  int Amount() const { return save != nullptr ? save->amount : 0; }
  void SetAmount(int amount) {
    if (save != nullptr) save->amount = amount;
  }
  std::string AmountFormatted() const;

  // "currency:" followed by the type's decimal value.
  std::string SaveName() const;
  void SetSave(Save* record) { save = record; }
  const Save* SaveRecord() const { return save; }

  // Runs data.Init and draws the icon.
  void Init();

  CurrencyCallback OnCurrencyChanged;

  static constexpr auto Fields() {
    return std::tuple{engine::Field("currencyType", &Currency::currencyType),
                      engine::Field("defaultAmount", &Currency::defaultAmount, engine::Limits{0, 1'000'000'000}), engine::Field("icon", &Currency::icon),
                      engine::Field("data", &Currency::data), engine::Field("floatingCloud", &Currency::floatingCloud)};
  }

 private:
  friend class CurrenciesDatabase;

  CurrencyType currencyType = CurrencyType::Coins;
  int defaultAmount = 0;
  // The name of a picture drawn in code (CurrencyIcons).
  std::string icon;
  CurrencyData data;
  FloatingCloudCase floatingCloud;
  std::shared_ptr<const engine::Picture> iconPicture;
  Save* save = nullptr;
};

}  // namespace Brakmor
