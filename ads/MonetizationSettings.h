#pragma once
// The monetisation settings, read from content/monetization.json: whether
// advertising runs at all, logging, the test devices, the settings page's
// links, and the file of the advertising settings (`adsSettings`, below the
// content folder; empty: there are none, and no advertising runs).
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "ads/AdsSettings.h"
#include "engine/json/Fields.h"

namespace Brakmor {

struct MonetizationSettings {
  static constexpr const char* FILE_NAME = "monetization.json";

  std::string adsSettings = "ads.json";
  bool isModuleActive = true;
  bool verboseLogging = false;
  bool debugMode = false;
  std::vector<std::string> testDevices;
  std::string privacyLink;
  std::string termsOfUseLink;

  // The record `adsSettings` names, read by Load; none when it names none.
  std::optional<AdsSettings> ads;

  // Reads the record and the advertising settings it names; answers
  // "FILE: FIELD: PROBLEM" lines.
  static std::vector<std::string> Load(MonetizationSettings& out, const std::string& relative = FILE_NAME);

  static constexpr auto Fields() {
    using M = MonetizationSettings;
    return std::tuple{engine::Field("adsSettings", &M::adsSettings),
                      engine::Field("isModuleActive", &M::isModuleActive),
                      engine::Field("verboseLogging", &M::verboseLogging),
                      engine::Field("debugMode", &M::debugMode),
                      engine::Field("testDevices", &M::testDevices),
                      engine::Field("privacyLink", &M::privacyLink),
                      engine::Field("termsOfUseLink", &M::termsOfUseLink)};
  }
};

}  // namespace Brakmor
