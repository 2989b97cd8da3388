#pragma once
// A running hash of plain values (numbers, flags, enums, vectors, colours,
// pointers), for telling cheaply whether a set of settings is still what it
// was: equal values give equal keys, and a change almost surely a new one.
#include <cstdint>
#include <cstring>
#include <type_traits>

namespace engine {

class ChangeKey {
 public:
  template <class T>
    requires std::is_trivially_copyable_v<T>
  ChangeKey& Add(const T& value) {
    unsigned char bytes[sizeof(T)];
    std::memcpy(bytes, &value, sizeof(T));
    for (unsigned char b : bytes) hash = (hash ^ b) * 0x100000001B3ull;
    return *this;
  }
  std::uint64_t Value() const { return hash; }

 private:
  std::uint64_t hash = 0xCBF29CE484222325ull;
};

}  // namespace engine
