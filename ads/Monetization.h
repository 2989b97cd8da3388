#pragma once
// The monetisation flags every advertising part reads: whether it runs at
// all, debug mode, and verbose logging (which gates every line marked
// verbose), copied from the settings by Init.
#include <string_view>

#include "ads/MonetizationSettings.h"

namespace Brakmor {

class Monetization {
 public:
  static void Init(const MonetizationSettings& settings);
  // Copies the three flags from the stored settings again.
  static void UpdateData();

  static bool IsActive();
  static bool DebugMode();
  static bool VerboseLogging();
  static const MonetizationSettings& Settings();

  // Lines logged only with verbose logging on.
  static void VerboseLog(std::string_view message);
  static void VerboseError(std::string_view message);
};

}  // namespace Brakmor
