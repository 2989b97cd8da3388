#pragma once
// A value that designers can switch off: Handle(fallback) answers the value
// when enabled and the fallback otherwise.
#include <tuple>

#include "engine/json/Fields.h"

namespace Brakmor {

template <class T>
struct Toggle {
  bool enabled = false;
  T value{};

  T Handle(T fallback) const { return enabled ? value : fallback; }

  static constexpr auto Fields() {
    return std::tuple{engine::Field("enabled", &Toggle::enabled), engine::Field("value", &Toggle::value)};
  }
};

using FloatToggle = Toggle<float>;
using IntToggle = Toggle<int>;
using BoolToggle = Toggle<bool>;

}  // namespace Brakmor
