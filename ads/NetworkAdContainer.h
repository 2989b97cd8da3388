/*
 * Describes one block of the advertising settings as plain data: AdsSettings holds it as
 * `networkContainer`, and Fields pairs each JSON name with the member it fills.
 */
#pragma once
// Settings of the network provider: the application id and the ad unit ids
// per platform, the optional app-open ad and the banner's size and edge.
#include <cstdint>
#include <string>
#include <tuple>

#include "ads/AdProvider.h"
#include "engine/json/Fields.h"

namespace Brakmor {

struct NetworkAdContainer {
  // The IAB sizes 320 x 50, 300 x 250, 468 x 60 and 728 x 90.
  enum class BannerPlacementType : std::int32_t { Banner = 0, MediumRectangle = 1, IABBanner = 2, Leaderboard = 3 };

  std::string androidAppId;
  std::string iosAppId;
  std::string androidBannerId;
  std::string iosBannerId;
  std::string androidInterstitialId;
  std::string iosInterstitialId;
  std::string androidRewardedVideoId;
  std::string iosRewardedVideoId;
  std::string androidAppOpenId;
  std::string iosAppOpenId;
  bool useAppOpenAd = false;
  // In hours; Fields accepts 0 to 720, so at most 30 days.
  int appOpenAdExpirationHoursTime = 4;
  BannerPlacementType bannerType = BannerPlacementType::Banner;
  BannerPosition bannerPosition = BannerPosition::Bottom;

  static constexpr auto Fields() {
    using C = NetworkAdContainer;
    // A member takes part in reading only through its entry here, so a new setting needs both the
    // member and a line in this tuple. The quoted names are the keys of the content file: renaming
    // one means renaming it there too, or the setting no longer matches.
    return std::tuple{engine::Field("androidAppId", &C::androidAppId),
                      engine::Field("iosAppId", &C::iosAppId),
                      engine::Field("androidBannerId", &C::androidBannerId),
                      engine::Field("iosBannerId", &C::iosBannerId),
                      engine::Field("androidInterstitialId", &C::androidInterstitialId),
                      engine::Field("iosInterstitialId", &C::iosInterstitialId),
                      engine::Field("androidRewardedVideoId", &C::androidRewardedVideoId),
                      engine::Field("iosRewardedVideoId", &C::iosRewardedVideoId),
                      engine::Field("androidAppOpenId", &C::androidAppOpenId),
                      engine::Field("iosAppOpenId", &C::iosAppOpenId),
                      engine::Field("useAppOpenAd", &C::useAppOpenAd),
                      engine::Field("appOpenAdExpirationHoursTime", &C::appOpenAdExpirationHoursTime, engine::Limits{0, 720}),
                      engine::Field("bannerType", &C::bannerType),
                      engine::Field("bannerPosition", &C::bannerPosition)};
  }
};

}  // namespace Brakmor

template <>
struct engine::EnumNames<Brakmor::NetworkAdContainer::BannerPlacementType> {
  // The names stand in the order of the enumerator values, so index 2, "IABBanner", belongs to
  // value 2. A new size has to be added at the same position in both lists.
  static constexpr std::array names{"Banner", "MediumRectangle", "IABBanner", "Leaderboard"};
};
