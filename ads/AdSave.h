#pragma once
// The advertising record, saved as "advertisement_forced_ad": whether
// banners and interstitials are still on. Once off, they stay off.
#include <tuple>

#include "core/save/ISaveObject.h"
#include "engine/json/Fields.h"

namespace Brakmor {

struct AdSave : ISaveObject {
  static constexpr const char* SAVE_NAME = "advertisement_forced_ad";

  bool IsForcedAdEnabled = true;

  static constexpr auto Fields() { return std::tuple{engine::Field("IsForcedAdEnabled", &AdSave::IsForcedAdEnabled)}; }
};

}  // namespace Brakmor
