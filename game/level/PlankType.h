#pragma once
// A plank's shape; selects the plank template of the current skin. Stored as
// 32-bit numbers; content may write the enumerator names ("Normal_size_3").
// The numbers 0 and 7 to 9 are no shape and are refused when read.
#include <array>
#include <cstdint>

#include "engine/json/EnumNames.h"

namespace Brakmor {

enum class PlankType : std::int32_t {
  Normal_size_1 = 1,
  Normal_size_2 = 2,
  Normal_size_3 = 3,
  Normal_size_4 = 4,
  Normal_size_5 = 5,
  Normal_size_6 = 6,
  Custom_size_C = 10,
  Custom_size_Circle = 11,
  Custom_size_Donut = 12,
  Custom_shape_Dot = 13,
  Custom_shape_Plus = 14,
  Custom_shape_L = 15,
  Custom_shape_Rect = 16,
  Custom_shape_Rhombus = 17,
  Custom_shape_U = 18,
  Custom_shape_Square_big = 19,
  Custom_shape_Square_small = 20,
  Custom_shape_Triangle = 21,
  Custom_shape_E = 22,
  Custom_shape_Star = 23,
};

}  // namespace Brakmor

template <>
struct engine::EnumNames<Brakmor::PlankType> {
  // Index = value; empty entries are the numbers without a shape.
  static constexpr std::array names{
      "",                            // 0
      "Normal_size_1",               // 1
      "Normal_size_2",               // 2
      "Normal_size_3",               // 3
      "Normal_size_4",               // 4
      "Normal_size_5",               // 5
      "Normal_size_6",               // 6
      "",                            // 7
      "",                            // 8
      "",                            // 9
      "Custom_size_C",               // 10
      "Custom_size_Circle",          // 11
      "Custom_size_Donut",           // 12
      "Custom_shape_Dot",            // 13
      "Custom_shape_Plus",           // 14
      "Custom_shape_L",              // 15
      "Custom_shape_Rect",           // 16
      "Custom_shape_Rhombus",        // 17
      "Custom_shape_U",              // 18
      "Custom_shape_Square_big",     // 19
      "Custom_shape_Square_small",   // 20
      "Custom_shape_Triangle",       // 21
      "Custom_shape_E",              // 22
      "Custom_shape_Star",           // 23
  };
};
