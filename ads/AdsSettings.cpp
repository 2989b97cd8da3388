/*
 * Answers which provider serves an ad type, and replaces a settings record only when its file
 * reads without problems.
 */
#include "ads/AdsSettings.h"

#include "engine/json/ContentFile.h"

namespace Brakmor {

bool AdsSettings::IsDummyEnabled() const {
  return bannerType == AdProvider::Dummy || interstitialType == AdProvider::Dummy ||
         rewardedVideoType == AdProvider::Dummy;
}

AdProvider AdsSettings::ProviderOf(AdType type) const {
  switch (type) {
    case AdType::Banner:
      return bannerType;
    case AdType::Interstitial:
      return interstitialType;
    case AdType::RewardedVideo:
      return rewardedVideoType;
  }
  return AdProvider::Disable;
}

std::vector<std::string> AdsSettings::Load(AdsSettings& out, const std::string& relative) {
  // Reading into a fresh record keeps `out` as it was when there are problems, and lets omitted
  // fields start from the defaults.
  AdsSettings read;
  std::vector<std::string> problems = engine::ContentFile::Load(relative, read);
  if (!problems.empty()) return problems;
  out = std::move(read);
  return {};
}

}  // namespace Brakmor
