#pragma once
// The names advertising settings and logs use: who serves an ad type, the
// three ad types, where a banner sits, and the region a consent service may
// pretend to be in while debugging. Stored as integers; content may name them.
#include <array>
#include <cstdint>
#include <string>

#include "engine/json/EnumNames.h"

namespace Brakmor {

// Values 3 and 4 name providers this game has no handler for: an ad type set
// to one of them stays unavailable.
enum class AdProvider : std::int32_t { Disable = 0, Dummy = 1, Network = 2, Provider3 = 3, Provider4 = 4 };
enum class AdType : std::int32_t { Banner = 0, Interstitial = 1, RewardedVideo = 2 };
enum class BannerPosition : std::int32_t { Bottom = 0, Top = 1 };
enum class DebugGeography : std::int32_t { Disabled = 0, EEA = 1, NotEEA = 2 };

// "Dummy", "Interstitial", ...
std::string AdProviderName(AdProvider provider);
std::string AdTypeName(AdType type);

}  // namespace Brakmor

template <>
struct engine::EnumNames<Brakmor::AdProvider> {
  static constexpr std::array names{"Disable", "Dummy", "Network", "Provider3", "Provider4"};
};
template <>
struct engine::EnumNames<Brakmor::AdType> {
  static constexpr std::array names{"Banner", "Interstitial", "RewardedVideo"};
};
template <>
struct engine::EnumNames<Brakmor::BannerPosition> {
  static constexpr std::array names{"Bottom", "Top"};
};
template <>
struct engine::EnumNames<Brakmor::DebugGeography> {
  static constexpr std::array names{"Disabled", "EEA", "NotEEA"};
};
