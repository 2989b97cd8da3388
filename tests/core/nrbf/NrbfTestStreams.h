/*
 * Appends little-endian integers and length-prefixed strings to one growing string; calls return
 * the object, so a stream reads as one chain. Field order is not checked and is up to the caller.
 * `Read` hands the finished bytes to the reader and returns its error text.
 */
#pragma once
// Builds streams byte by byte, for records the game's own writer never emits.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "core/nrbf/NrbfReader.h"

namespace nrbf_test {

class Bytes {
 public:
  Bytes& U8(std::initializer_list<int> values) {
    for (int v : values) text.push_back(static_cast<char>(v));
    return *this;
  }
  Bytes& I32(std::int32_t v) {
    for (int i = 0; i < 4; ++i) text.push_back(static_cast<char>(static_cast<std::uint32_t>(v) >> (8 * i)));
    return *this;
  }
  Bytes& I64(std::uint64_t v) {
    for (int i = 0; i < 8; ++i) text.push_back(static_cast<char>(v >> (8 * i)));
    return *this;
  }
  Bytes& Str(std::string_view s) {
    auto n = static_cast<std::uint32_t>(s.size());
    // Runs at least once, so an empty string still writes a length byte of 0; a length of 300
    // becomes 0xAC 0x02.
    do {
      std::uint8_t b = n & 0x7F;
      n >>= 7;
      text.push_back(static_cast<char>(n ? (b | 0x80) : b));
    } while (n);
    text.append(s);
    return *this;
  }
  Bytes& Header(std::int32_t root) { return U8({0}).I32(root).I32(-1).I32(1).I32(0); }
  Bytes& Raw(std::string_view s) {
    text.append(s);
    return *this;
  }
  std::string text;
};

inline std::string Read(const std::string& bytes, Brakmor::Nrbf::NrbfDocument& doc) {
  return Brakmor::Nrbf::NrbfReader::Read({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()}, doc);
}

}  // namespace nrbf_test
