#pragma once
// The kinds of store tab and of preview.
#include <array>
#include <cstdint>

#include "engine/json/EnumNames.h"

namespace Brakmor {

// What a tab sells; one kind today.
enum class SkinTab : std::int32_t { Planks = 0 };
// A flat picture of the selected skin, or a live board turning in depth.
enum class PreviewType : std::int32_t { Preview_2D = 0, Preview_3D = 1 };

}  // namespace Brakmor

template <>
struct engine::EnumNames<Brakmor::SkinTab> {
  static constexpr std::array names{"Planks"};
};
template <>
struct engine::EnumNames<Brakmor::PreviewType> {
  static constexpr std::array names{"Preview_2D", "Preview_3D"};
};
