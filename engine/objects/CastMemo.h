#pragma once
// A dynamic_cast answers alike for every object of one dynamic type: it is a
// T or it is not, and the T lies at the same offset within it. CastMemo
// remembers that answer per dynamic type, so casting the same kinds of
// components over and over (every frame's layout looks up each object's
// layout parts) costs a look-up instead of a search of the class hierarchy.
// One table per thread: a loading thread needs no lock.
#include <cstddef>
#include <optional>
#include <typeinfo>
#include <unordered_map>

namespace engine {

template <class T, class Base>
class CastMemo {
 public:
  static T* Cast(Base* object) {
    // Per dynamic type: where its T lies within it, or none when it is no T.
    thread_local std::unordered_map<const std::type_info*, std::optional<std::ptrdiff_t>> offsets;
    const auto [known, added] = offsets.try_emplace(&typeid(*object));
    if (added) {
      T* cast = dynamic_cast<T*>(object);
      if (cast != nullptr) known->second = reinterpret_cast<char*>(cast) - reinterpret_cast<char*>(object);
      return cast;
    }
    return known->second ? reinterpret_cast<T*>(reinterpret_cast<char*>(object) + *known->second) : nullptr;
  }
};

}  // namespace engine
