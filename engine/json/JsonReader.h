#pragma once
// Reads JSON into records that declare their fields (Fields.h).
//
// Supported member types: bool, integers, enumerations (as integers, or as
// names where EnumNames<E> is specialised), float, double, std::string,
// std::vector of any supported type, nested records, glm::vec2/vec3 (as
// [x, y(, z)]) and Color (as {"r","g","b","a"}, [r, g, b(, a)] or "#RRGGBB(AA)",
// the channels within 0 .. 1).
//
// Every problem is collected with the field's path ("stages[1].planks[0].type")
// and reading goes on, so one pass reports everything that is wrong; a member
// with a problem, like one the text lacks, keeps its default.
#include <cmath>
#include <cstdio>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include <glm/glm.hpp>
#include <nlohmann/json.hpp>

#include "engine/json/EnumNames.h"
#include "engine/json/Fields.h"
#include "engine/json/JsonProblem.h"
#include "engine/math/Color.h"

namespace engine {

class JsonReader {
 public:
  // With strictFields, members the record does not declare are problems too
  // (content: catches misspelt names); save texts leave them alone.
  explicit JsonReader(bool strictFields) : strictFields(strictFields) {}

  // Deepest nesting of objects and arrays, and most values, one text may
  // hold: far beyond every content file and save entry, far below what
  // would cost memory out of proportion to the text.
  static constexpr int MAX_DEPTH = 64;
  static constexpr std::size_t MAX_VALUES = std::size_t{1} << 20;

  template <class T>
  void Read(const nlohmann::json& json, T& out, const std::string& path) {
    ReadValue(json, out, path);
  }

  // Parses text and reads it. A syntax error is one problem at the root,
  // with its line and column; with strictFields, so is a key repeated in
  // one object (the text would mean two things).
  template <class T>
  void ReadText(std::string_view text, T& out) {
    nlohmann::json json;
    if (!Parse(text, json)) return;
    ReadValue(json, out, "");
  }
  // Parses text within the bounds above, alone, for a file whose entries
  // the caller reads itself; answers false after recording the problem (a
  // syntax error with its line and column, a bound exceeded, and with
  // strictFields a key repeated in one object).
  bool Parse(std::string_view text, nlohmann::json& out);

  const std::vector<JsonProblem>& Problems() const { return problems; }
  bool Ok() const { return problems.empty(); }
  void Fail(const std::string& path, std::string problem) { problems.push_back({path, std::move(problem)}); }

 private:
  static std::string Join(const std::string& path, std::string_view name) {
    return path.empty() ? std::string(name) : path + "." + std::string(name);
  }
  static const char* TypeName(const nlohmann::json& j) { return j.type_name(); }

  template <class T>
  void ReadValue(const nlohmann::json& j, T& out, const std::string& path) {
    if constexpr (std::is_same_v<T, bool>) {
      if (j.is_boolean()) out = j.get<bool>();
      else Fail(path, std::string("expected true or false, found ") + TypeName(j));
    } else if constexpr (std::is_enum_v<T>) {
      ReadEnum(j, out, path);
    } else if constexpr (std::is_integral_v<T>) {
      ReadInteger(j, out, path);
    } else if constexpr (std::is_floating_point_v<T>) {
      if (j.is_number()) ReadFloat(j, out, path);
      else Fail(path, std::string("expected a number, found ") + TypeName(j));
    } else if constexpr (std::is_same_v<T, std::string>) {
      if (j.is_string()) out = j.get<std::string>();
      else Fail(path, std::string("expected a string, found ") + TypeName(j));
    } else if constexpr (std::is_same_v<T, glm::vec2> || std::is_same_v<T, glm::vec3>) {
      ReadVector(j, out, path);
    } else if constexpr (std::is_same_v<T, Color>) {
      ReadColor(j, out, path);
    } else if constexpr (HasFields<T>) {
      ReadRecord(j, out, path);
    } else if constexpr (requires { typename T::value_type; out.push_back(std::declval<typename T::value_type>()); }) {
      ReadList(j, out, path);
    } else {
      static_assert(sizeof(T) == 0, "this member type cannot be read from JSON");
    }
  }

  template <class T>
  void ReadRecord(const nlohmann::json& j, T& out, const std::string& path) {
    if (!j.is_object()) {
      Fail(path, std::string("expected an object, found ") + TypeName(j));
      return;
    }
    ForEachDeclaredField(out, [&](const auto& field, auto& member) {
      auto it = j.find(field.name);
      if (it == j.end()) return;
      const size_t before = problems.size();
      ReadValue(*it, member, Join(path, field.name));
      if (field.limited && problems.size() == before) CheckLimits(member, field.limits, Join(path, field.name));
    });
    if (strictFields) {
      for (auto it = j.begin(); it != j.end(); ++it) {
        bool known = false;
        ForEachField(out, [&](const char* name, auto&) { known = known || it.key() == name; });
        if (!known) Fail(Join(path, it.key()), "is not a known field");
      }
    }
  }

  template <class T>
  void CheckLimits(const T& value, Limits limits, const std::string& path) {
    if constexpr (std::is_arithmetic_v<T>) {
      const double v = static_cast<double>(value);
      if (!(v >= limits.min && v <= limits.max)) {
        // A float is shown with the digits it holds: -1e30, not -1.00000002e+30.
        const int digits = std::is_same_v<T, float> ? 7 : 15;
        Fail(path, "must lie within " + Number(limits.min, digits) + " .. " + Number(limits.max, digits) + ", found " +
                       Number(v, digits));
      }
    } else if constexpr (requires { value.enabled; value.value; }) {
      if (value.enabled) CheckLimits(value.value, limits, Join(path, "value"));
    } else if constexpr (std::is_same_v<T, glm::vec2> || std::is_same_v<T, glm::vec3>) {
      for (int i = 0; i < T::length(); ++i) CheckLimits(value[i], limits, path + "[" + std::to_string(i) + "]");
    } else if constexpr (requires { typename T::value_type; value.size(); } && !std::is_same_v<T, std::string>) {
      // a list: the range holds for each of its numbers
      for (size_t i = 0; i < value.size(); ++i) CheckLimits(value[i], limits, path + "[" + std::to_string(i) + "]");
    }  // limits declare nothing for other kinds of members
  }
  static std::string Number(double v, int digits) {
    char text[40];
    std::snprintf(text, sizeof text, "%.*g", digits, v);
    return text;
  }

  template <class T>
  void ReadList(const nlohmann::json& j, T& out, const std::string& path) {
    if (!j.is_array()) {
      Fail(path, std::string("expected an array, found ") + TypeName(j));
      return;
    }
    out.clear();
    for (size_t i = 0; i < j.size(); ++i) {
      typename T::value_type item{};
      ReadValue(j[i], item, path + "[" + std::to_string(i) + "]");
      out.push_back(std::move(item));
    }
  }

  template <class T>
  void ReadInteger(const nlohmann::json& j, T& out, const std::string& path) {
    if (j.is_number_integer()) {
      if (j.is_number_unsigned()) {
        const auto v = j.get<std::uint64_t>();
        if (v <= static_cast<std::uint64_t>(std::numeric_limits<T>::max())) {
          out = static_cast<T>(v);
          return;
        }
      } else {
        const auto v = j.get<std::int64_t>();
        if (v >= static_cast<std::int64_t>(std::numeric_limits<T>::min()) &&
            (v < 0 || static_cast<std::uint64_t>(v) <= static_cast<std::uint64_t>(std::numeric_limits<T>::max()))) {
          out = static_cast<T>(v);
          return;
        }
      }
      Fail(path, "is out of range");
    } else if (j.is_number_float()) {
      const double v = j.get<double>();
      // The upper limit is exclusive: max() rounds up to 2^digits as a double,
      // and converting that back would overflow.
      if (std::floor(v) == v && v >= static_cast<double>(std::numeric_limits<T>::min()) &&
          v < std::ldexp(1.0, std::numeric_limits<T>::digits)) {
        out = static_cast<T>(v);
      } else {
        Fail(path, "expected a whole number, found " + j.dump());
      }
    } else {
      Fail(path, std::string("expected a whole number, found ") + TypeName(j));
    }
  }

  // A number that does not fit the type is a problem; converting it would be
  // undefined. Values just past the largest float still round to it (that is
  // how the largest float is written), anything further is out of range.
  template <class T>
  void ReadFloat(const nlohmann::json& j, T& out, const std::string& path) {
    const double v = j.get<double>();
    if constexpr (std::is_same_v<T, float>) {
      constexpr double largest = std::numeric_limits<float>::max();
      if (std::fabs(v) > largest) {
        // Half a unit in the last place of the largest float: 2^103.
        if (std::fabs(v) < largest + 0x1p103) out = static_cast<float>(std::copysign(largest, v));
        else Fail(path, "is out of range");
        return;
      }
      out = static_cast<float>(v);
    } else {
      out = static_cast<T>(v);
    }
  }

  template <class E>
  void ReadEnum(const nlohmann::json& j, E& out, const std::string& path) {
    using U = std::underlying_type_t<E>;
    if constexpr (HasEnumNames<E>) {
      if (j.is_string()) {
        const std::string name = j.get<std::string>();
        const auto& names = EnumNames<E>::names;
        for (size_t i = 0; i < names.size(); ++i) {
          if (!std::string_view(names[i]).empty() && name == names[i]) {
            out = static_cast<E>(i);
            return;
          }
        }
        std::string known;
        for (size_t i = 0; i < names.size(); ++i) {
          if (std::string_view(names[i]).empty()) continue;
          known += (known.empty() ? "" : ", ") + std::string(names[i]);
        }
        Fail(path, "unknown value \"" + name + "\" (known: " + known + ")");
        return;
      }
    }
    U value{};
    const size_t before = problems.size();
    ReadInteger(j, value, path);
    if (problems.size() != before) return;
    if constexpr (HasEnumNames<E>) {
      if (value < 0 || static_cast<size_t>(value) >= EnumNames<E>::names.size() ||
          std::string_view(EnumNames<E>::names[static_cast<size_t>(value)]).empty()) {
        Fail(path, "unknown value " + std::to_string(value));
        return;
      }
    }
    out = static_cast<E>(value);
  }

  template <class V>
  void ReadVector(const nlohmann::json& j, V& out, const std::string& path) {
    constexpr int n = V::length();
    if (!j.is_array() || static_cast<int>(j.size()) != n) {
      Fail(path, "expected an array of " + std::to_string(n) + " numbers");
      return;
    }
    for (int i = 0; i < n; ++i) ReadValue(j[static_cast<size_t>(i)], out[i], path + "[" + std::to_string(i) + "]");
  }

  void ReadColor(const nlohmann::json& j, Color& out, const std::string& path);

  bool strictFields;
  std::vector<JsonProblem> problems;
};

}  // namespace engine
