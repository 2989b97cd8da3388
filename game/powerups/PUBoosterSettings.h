#pragma once
// The settings subclass of each booster. The three tap boosters name the
// particle effect played where they act; the plank smash may shape and tint
// it after the plank; the freeze adds its length.
#include <string>
#include <tuple>

#include "engine/json/Fields.h"
#include "game/powerups/PUSettings.h"

namespace Brakmor {

class PUTapSettings : public PUSettings {
 public:
  void Init() override {}
  // The effect played where the booster acts (by name, through the particles controller).
  const std::string& Particle() const { return particle; }

  static constexpr auto Fields() {
    return std::tuple_cat(BaseFields(), std::tuple{engine::Field("particle", &PUTapSettings::particle)});
  }

 private:
  std::string particle;
};

class PUDestroyPlankSettings final : public PUTapSettings {
 public:
  PUBehavior& CreateBehavior(engine::GameObject& object) const override;
  // The effect bursts from the whole removed plank rather than its own
  // emission area, and in the plank's colour rather than its own.
  bool UsePlankShape() const { return usePlankShape; }
  bool UsePlankColor() const { return usePlankColor; }

  static constexpr auto Fields() {
    return std::tuple_cat(PUTapSettings::Fields(),
                          std::tuple{engine::Field("usePlankShape", &PUDestroyPlankSettings::usePlankShape),
                                     engine::Field("usePlankColor", &PUDestroyPlankSettings::usePlankColor)});
  }

 private:
  bool usePlankShape = false;
  bool usePlankColor = false;
};

class PUExtraHoleSettings final : public PUTapSettings {
 public:
  PUBehavior& CreateBehavior(engine::GameObject& object) const override;
};

class PURemoveScrewSettings final : public PUTapSettings {
 public:
  PUBehavior& CreateBehavior(engine::GameObject& object) const override;
};

class PUTimerSettings final : public PUSettings {
 public:
  static constexpr float DEFAULT_FREEZE_DURATION = 10.0f;  // seconds

  void Init() override {}
  PUBehavior& CreateBehavior(engine::GameObject& object) const override;
  // Seconds of scaled time the countdown stands still.
  float TimeFreezeDuration() const { return timeFreezeDuration; }

  static constexpr auto Fields() {
    return std::tuple_cat(BaseFields(),
                          std::tuple{engine::Field("timeFreezeDuration", &PUTimerSettings::timeFreezeDuration, engine::Limits{1, 600})});
  }

 private:
  float timeFreezeDuration = DEFAULT_FREEZE_DURATION;
};

}  // namespace Brakmor
