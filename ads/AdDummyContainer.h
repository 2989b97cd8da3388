#pragma once
// Settings of the offline provider: the edge its banner strip sits on.
#include <tuple>

#include "ads/AdProvider.h"
#include "engine/json/Fields.h"

namespace Brakmor {

struct AdDummyContainer {
  BannerPosition bannerPosition = BannerPosition::Bottom;

  static constexpr auto Fields() {
    return std::tuple{engine::Field("bannerPosition", &AdDummyContainer::bannerPosition)};
  }
};

}  // namespace Brakmor
