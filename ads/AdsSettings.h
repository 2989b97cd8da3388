#pragma once
// The advertising settings the screens read: which provider serves banners.
#include <cstdint>

namespace Brakmor {

enum class AdProvider : std::int32_t { Disable = 0, Dummy = 1, Network = 2 };

struct AdsSettings {
  AdProvider bannerType = AdProvider::Dummy;
};

}  // namespace Brakmor
