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
#include <array>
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
  // The templates below are instantiated for every record and member type
  // the game reads; what does not depend on the type lives in JsonReader.cpp,
  // compiled once, so that each instantiation stays small.
  static std::string Join(const std::string& path, std::string_view name);
  static std::string Index(const std::string& path, size_t i);
  // "expected <what>, found <the JSON type of j>"
  void Expected(const std::string& path, const char* what, const nlohmann::json& j);
  // The member of object j named name, or null.
  static const nlohmann::json* Member(const nlohmann::json& j, const char* name);
  // Each member of object j that names none of names is a problem.
  void CheckKnownFields(const nlohmann::json& j, std::span<const char* const> names, const std::string& path);
  void ReadBool(const nlohmann::json& j, bool& out, const std::string& path);
  void ReadString(const nlohmann::json& j, std::string& out, const std::string& path);
  void ReadFloat(const nlohmann::json& j, float& out, const std::string& path);
  void ReadFloat(const nlohmann::json& j, double& out, const std::string& path);
  // A whole number within min .. max (a number with no fraction counts if it
  // lies below 2^digits); true with its two's complement bits in out.
  bool ReadWholeNumber(const nlohmann::json& j, std::int64_t min, std::uint64_t max, int digits, std::uint64_t& out,
                       const std::string& path);
  // The index of the name string j gives among names, or false after
  // recording the problem (with the names known).
  bool ReadEnumName(const nlohmann::json& j, std::span<const char* const> names, size_t& out, const std::string& path);

  template <class T>
  void ReadValue(const nlohmann::json& j, T& out, const std::string& path) {
    if constexpr (std::is_same_v<T, bool>) {
      ReadBool(j, out, path);
    } else if constexpr (std::is_enum_v<T>) {
      ReadEnum(j, out, path);
    } else if constexpr (std::is_integral_v<T>) {
      ReadInteger(j, out, path);
    } else if constexpr (std::is_floating_point_v<T>) {
      ReadFloat(j, out, path);
    } else if constexpr (std::is_same_v<T, std::string>) {
      ReadString(j, out, path);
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
      Expected(path, "an object", j);
      return;
    }
    ForEachDeclaredField(out, [&](const auto& field, auto& member) {
      const nlohmann::json* value = Member(j, field.name);
      if (value == nullptr) return;
      const size_t before = problems.size();
      const std::string at = Join(path, field.name);
      ReadValue(*value, member, at);
      if (field.limited && problems.size() == before) CheckLimits(member, field.limits, at);
    });
    if (strictFields) {
      using Plain = std::remove_const_t<T>;
      const auto names = std::apply([](const auto&... field) { return std::array<const char*, sizeof...(field)>{field.name...}; },
                                    Plain::Fields());
      CheckKnownFields(j, names, path);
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
      for (int i = 0; i < T::length(); ++i) CheckLimits(value[i], limits, Index(path, static_cast<size_t>(i)));
    } else if constexpr (requires { typename T::value_type; value.size(); } && !std::is_same_v<T, std::string>) {
      // a list: the range holds for each of its numbers
      for (size_t i = 0; i < value.size(); ++i) CheckLimits(value[i], limits, Index(path, i));
    }  // limits declare nothing for other kinds of members
  }
  static std::string Number(double v, int digits);

  template <class T>
  void ReadList(const nlohmann::json& j, T& out, const std::string& path) {
    if (!j.is_array()) {
      Expected(path, "an array", j);
      return;
    }
    out.clear();
    for (size_t i = 0; i < j.size(); ++i) {
      typename T::value_type item{};
      ReadValue(j[i], item, Index(path, i));
      out.push_back(std::move(item));
    }
  }

  template <class T>
  void ReadInteger(const nlohmann::json& j, T& out, const std::string& path) {
    std::uint64_t bits = 0;
    if (ReadWholeNumber(j, static_cast<std::int64_t>(std::numeric_limits<T>::min()),
                        static_cast<std::uint64_t>(std::numeric_limits<T>::max()), std::numeric_limits<T>::digits, bits,
                        path)) {
      out = static_cast<T>(bits);  // the value itself: it fits T
    }
  }

  template <class E>
  void ReadEnum(const nlohmann::json& j, E& out, const std::string& path) {
    using U = std::underlying_type_t<E>;
    if constexpr (HasEnumNames<E>) {
      if (j.is_string()) {
        const auto& names = EnumNames<E>::names;
        size_t index = 0;
        if (ReadEnumName(j, std::span<const char* const>(names.data(), names.size()), index, path)) {
          out = static_cast<E>(index);
        }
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
    for (int i = 0; i < n; ++i) ReadValue(j[static_cast<size_t>(i)], out[i], Index(path, static_cast<size_t>(i)));
  }

  void ReadColor(const nlohmann::json& j, Color& out, const std::string& path);

  bool strictFields;
  std::vector<JsonProblem> problems;
};

}  // namespace engine
