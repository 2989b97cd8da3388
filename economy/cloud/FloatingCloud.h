#pragma once
// The coin-fly effect: icons pop out of a point, scatter, and fly into a
// counter, which punches on every arrival; the first arrival is when a
// reward is credited. Clouds are registered by name (one per currency that
// asks for it, named after the currency: "Coins") and keep their icons in a
// pool "FloatingCloud_" + name. Everything runs in real time.
//
// The page controller holds the settings record, runs Init when it
// initialises the pages and Clear when it is destroyed.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/common/SimpleCallback.h"
#include "core/pool/Pool.h"
#include "core/tween/TweenCase.h"
#include "core/tween/TweenCaseCollection.h"
#include "economy/cloud/FloatingCloudSettings.h"
#include "engine/objects/ObjectId.h"
#include "engine/ui/RectTransform.h"

namespace Brakmor {

class FloatingCloud {
 public:
  static constexpr const char* POOL_PREFIX = "FloatingCloud_";
  static constexpr float ELEMENT_SIZE = 100.0f;  // canvas units, of the plain icons
  static constexpr float FADE_TIME = 0.2f;
  static constexpr float SCATTER_MIN_TIME = 0.6f;
  static constexpr float SCATTER_MAX_TIME = 0.8f;
  static constexpr float GATHER_DELAY = 0.1f;
  static constexpr float GATHER_TIME = 0.5f;
  static constexpr float GATHER_SCALE = 0.3f;
  static constexpr float FIRST_PITCH = 0.9f;
  static constexpr float PITCH_STEP = 0.01f;
  static constexpr float PUNCH_SCALE = 1.2f;
  static constexpr float PUNCH_UP_TIME = 0.15f;
  static constexpr float PUNCH_DOWN_TIME = 0.1f;

  struct Data {
    std::string name;
    engine::Weak<engine::GameObject> elementTemplate;
    std::string appearAudioClip;
    std::string collectAudioClip;
    float cloudRadius = FloatingCloudSettings::DEFAULT_RADIUS;
    std::unique_ptr<Pool> pool;
    // The plain icon made for a cloud registered with a picture.
    engine::Weak<engine::GameObject> madeTemplate;
  };

  // One running flight.
  class Animation {
   public:
    int Arrived() const { return arrived; }
    int Amount() const { return amount; }
    // The pitch of the last collect sound (the first plays at 0.9).
    float LastPitch() const { return lastPitch; }
    bool Finished() const { return arrived >= amount; }

   private:
    friend class FloatingCloud;
    Data* cloud = nullptr;
    engine::Weak<engine::GameObject> fakeTarget;
    engine::Weak<engine::RectTransform> target;
    std::shared_ptr<TweenCaseCollection> cases;
    TweenCaseRef punch;
    std::vector<engine::Weak<engine::GameObject>> elements;
    SimpleCallback onHit;
    int amount = 0;
    int arrived = 0;
    float lastPitch = 0.0f;
  };

  // Extra clouds beyond the currencies' own (editor settings).
  std::vector<FloatingCloudSettings> floatingCloudCases;

  // Registers floatingCloudCases, then a cloud for every currency whose
  // floatingCloud.addToCloud is set.
  void Init();

  static void RegisterCase(const FloatingCloudSettings& settings);
  // A name already registered logs "Cloud NAME already registered!" and keeps the first.
  static void RegisterCase(std::unique_ptr<Data> data);

  // Flies `elementsAmount` icons of the cloud named `key` from `from` to `to`;
  // `onCurrencyHittedTarget` runs once, on the first arrival. An unregistered
  // key logs "Cloud with hash H isn't registered!" and does nothing. `text`
  // is not shown. Answers the flight (nullptr when nothing flies).
  static std::shared_ptr<const Animation> SpawnCurrency(const std::string& key, engine::RectTransform& from,
                                                        engine::RectTransform& to, int elementsAmount,
                                                        const std::string& text, SimpleCallback onCurrencyHittedTarget);
  static std::shared_ptr<const Animation> SpawnCurrency(std::int32_t hash, engine::RectTransform& from,
                                                        engine::RectTransform& to, int elementsAmount,
                                                        const std::string& text, SimpleCallback onCurrencyHittedTarget);

  // Stops every flight: its tweens are killed, its icons go back to the pool
  // and its fake target is destroyed.
  static void Unload();
  // Unload, then every cloud's pool (and made icon) is destroyed and the registry emptied.
  static void Clear();

  static bool IsRegistered(const std::string& name);
  static int ActiveCloudsCount();

 private:
  static void Gather(const std::shared_ptr<Animation>& animation, engine::GameObject& element);
  static void OnArrived(const std::shared_ptr<Animation>& animation, engine::GameObject& element);
  static void Finish(Animation& animation);
};

}  // namespace Brakmor
