#pragma once
// Writes records that declare their fields (Fields.h) as compact JSON text:
// fields in declaration order, no white space, numbers in plain decimal
// notation (floats with the fewest digits that read back to the same value,
// also when the reader parses them as doubles first),
// true/false, strings escaped, nested records as objects, lists as arrays,
// enumerations as their integer values.
#include <charconv>
#include <limits>
#include <cmath>
#include <string>
#include <string_view>
#include <type_traits>

#include <glm/glm.hpp>

#include "engine/json/Fields.h"
#include "engine/math/Color.h"

namespace engine {

class JsonWriter {
 public:
  template <class T>
  static std::string Write(const T& value) {
    std::string out;
    WriteValue(out, value);
    return out;
  }

  static void WriteString(std::string& out, std::string_view text);

  template <class F>
  static void WriteFloat(std::string& out, F value) {
    // JSON has no NaN or infinity; they are stored as the nearest finite value.
    if (std::isnan(value)) value = 0;
    if (std::isinf(value)) value = value > 0 ? std::numeric_limits<F>::max() : std::numeric_limits<F>::lowest();
    char buffer[400];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    if constexpr (std::is_same_v<F, float>) {
      // Readers parse numbers as doubles. For a few floats (0.00000000000000000000000007038531
      // is one) the shortest text lands on a double that rounds to the neighbouring float,
      // and near the largest float it lands past it. The text of the float's exact
      // double value always reads back to the float itself.
      double parsed = 0;
      std::from_chars(buffer, result.ptr, parsed, std::chars_format::fixed);
      if (!(std::fabs(parsed) <= std::numeric_limits<float>::max()) || static_cast<float>(parsed) != value) {
        result = std::to_chars(buffer, buffer + sizeof buffer, static_cast<double>(value), std::chars_format::fixed);
      }
    }
    out.append(buffer, result.ptr);
  }

 private:
  template <class T>
  static void WriteValue(std::string& out, const T& value) {
    if constexpr (std::is_same_v<T, bool>) {
      out += value ? "true" : "false";
    } else if constexpr (std::is_enum_v<T>) {
      out += std::to_string(static_cast<long long>(value));
    } else if constexpr (std::is_integral_v<T>) {
      out += std::to_string(value);
    } else if constexpr (std::is_floating_point_v<T>) {
      WriteFloat(out, value);
    } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
      WriteString(out, value);
    } else if constexpr (std::is_same_v<T, glm::vec2> || std::is_same_v<T, glm::vec3>) {
      out += '[';
      for (int i = 0; i < T::length(); ++i) {
        if (i) out += ',';
        WriteFloat(out, value[i]);
      }
      out += ']';
    } else if constexpr (HasFields<T>) {
      out += '{';
      bool first = true;
      ForEachField(value, [&](const char* name, const auto& member) {
        if (!first) out += ',';
        first = false;
        WriteString(out, name);
        out += ':';
        WriteValue(out, member);
      });
      out += '}';
    } else if constexpr (requires { value.begin(); value.end(); }) {
      out += '[';
      bool first = true;
      for (const auto& item : value) {
        if (!first) out += ',';
        first = false;
        WriteValue(out, item);
      }
      out += ']';
    } else {
      static_assert(sizeof(T) == 0, "this member type cannot be written as JSON");
    }
  }
};

}  // namespace engine
