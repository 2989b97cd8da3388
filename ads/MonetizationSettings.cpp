/*
 * Reads the monetisation record, then the advertising record it names, and hands over both
 * together or, after a problem in either, neither.
 */
#include "ads/MonetizationSettings.h"

#include "engine/json/ContentFile.h"

namespace Brakmor {

std::vector<std::string> MonetizationSettings::Load(MonetizationSettings& out, const std::string& relative) {
  MonetizationSettings read;
  std::vector<std::string> problems = engine::ContentFile::Load(relative, read);
  if (!problems.empty()) return problems;
  // An empty name isn't an error: `ads` just stays without a value.
  if (!read.adsSettings.empty()) {
    AdsSettings ads;
    problems = AdsSettings::Load(ads, read.adsSettings);
    if (!problems.empty()) return problems;
    read.ads = std::move(ads);
  }
  out = std::move(read);
  return {};
}

}  // namespace Brakmor
