#pragma once
// A record declared with Fields() (engine/json/Fields.h) as plain bytes, for
// what start-up keeps baked in the data folder: the same fields the JSON
// reader fills, in their declared order, numbers as their exact bits. It is
// read back without parsing text or checking content again, so the reader
// trusts nothing but its bounds: a short or damaged input stops it (Ok()
// false) and never reads past the end or allocates more than the input holds.
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <type_traits>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/json/EnumNames.h"
#include "engine/json/Fields.h"
#include "engine/math/Color.h"

namespace Brakmor {

class BakedWriter {
 public:
  template <class T>
  void Write(const T& value) {
    if constexpr (std::is_same_v<T, bool>) {
      bytes.push_back(value ? '\1' : '\0');
    } else if constexpr (std::is_enum_v<T>) {
      Plain(static_cast<std::int64_t>(value));
    } else if constexpr (std::is_arithmetic_v<T>) {
      Plain(value);
    } else if constexpr (std::is_same_v<T, std::string>) {
      Plain(static_cast<std::uint32_t>(value.size()));
      bytes += value;
    } else if constexpr (std::is_same_v<T, glm::vec2> || std::is_same_v<T, glm::vec3>) {
      for (int i = 0; i < T::length(); ++i) Plain(value[i]);
    } else if constexpr (std::is_same_v<T, engine::Color>) {
      for (float channel : {value.r, value.g, value.b, value.a}) Plain(channel);
    } else if constexpr (engine::HasFields<T>) {
      engine::ForEachField(value, [&](const char*, const auto& member) { Write(member); });
    } else {
      Plain(static_cast<std::uint32_t>(value.size()));
      for (const auto& item : value) Write(item);
    }
  }

  const std::string& Bytes() const { return bytes; }

 private:
  template <class N>
  void Plain(N number) {
    char raw[sizeof(N)];
    std::memcpy(raw, &number, sizeof(N));
    bytes.append(raw, sizeof(N));
  }

  std::string bytes;
};

class BakedReader {
 public:
  explicit BakedReader(std::string_view bytes) : rest(bytes) {}

  // Fills `out` as BakedWriter::Write wrote it; on a short or damaged input
  // stops, leaving Ok() false and `out` partly filled.
  template <class T>
  void Read(T& out) {
    if (!ok) return;
    if constexpr (std::is_same_v<T, bool>) {
      std::uint8_t b = 0;
      Plain(b);
      if (b > 1) ok = false;
      out = b == 1;
    } else if constexpr (std::is_enum_v<T>) {
      std::int64_t v = 0;
      Plain(v);
      // Only a value the enumeration has, as the JSON reader allows.
      if constexpr (engine::HasEnumNames<T>) {
        const auto& names = engine::EnumNames<T>::names;
        if (v < 0 || static_cast<std::uint64_t>(v) >= names.size() ||
            std::string_view(names[static_cast<size_t>(v)]).empty()) {
          ok = false;
          return;
        }
      }
      out = static_cast<T>(v);
    } else if constexpr (std::is_arithmetic_v<T>) {
      Plain(out);
    } else if constexpr (std::is_same_v<T, std::string>) {
      const std::uint32_t size = Count(1);
      if (!ok) return;
      out.assign(rest.substr(0, size));
      rest.remove_prefix(size);
    } else if constexpr (std::is_same_v<T, glm::vec2> || std::is_same_v<T, glm::vec3>) {
      for (int i = 0; i < T::length(); ++i) Plain(out[i]);
    } else if constexpr (std::is_same_v<T, engine::Color>) {
      for (float* channel : {&out.r, &out.g, &out.b, &out.a}) Plain(*channel);
    } else if constexpr (engine::HasFields<T>) {
      engine::ForEachField(out, [&](const char*, auto& member) { Read(member); });
    } else {
      // Every item takes at least one byte: a count beyond the bytes left
      // is damage, refused before anything is allocated for it.
      const std::uint32_t size = Count(1);
      out.clear();
      if constexpr (requires { out.reserve(size); }) out.reserve(size);
      for (std::uint32_t i = 0; i < size && ok; ++i) {
        typename T::value_type item{};
        Read(item);
        out.push_back(std::move(item));
      }
    }
  }

  bool Ok() const { return ok; }
  // Nothing left unread: the input was exactly one record's bytes.
  bool AtEnd() const { return ok && rest.empty(); }

 private:
  template <class N>
  void Plain(N& number) {
    if (rest.size() < sizeof(N)) {
      ok = false;
      return;
    }
    std::memcpy(&number, rest.data(), sizeof(N));
    rest.remove_prefix(sizeof(N));
  }
  std::uint32_t Count(size_t bytesEach) {
    std::uint32_t size = 0;
    Plain(size);
    if (ok && static_cast<size_t>(size) * bytesEach > rest.size()) ok = false;
    return ok ? size : 0;
  }

  std::string_view rest;
  bool ok = true;
};

}  // namespace Brakmor
