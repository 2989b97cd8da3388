#pragma once
// A dynamic_cast answers alike for every object of one dynamic type: it is a
// T or it is not, and the T lies at the same offset within it. CastMemo
// remembers that answer per dynamic type, so casting the same kinds of
// components over and over (every frame's layout looks up each object's
// layout parts) costs a table look-up instead of a search of the class
// hierarchy. One table per thread: a loading thread needs no lock.
#include <cstddef>
#include <cstdint>
#include <typeinfo>
#include <vector>

namespace engine {

template <class T, class Base>
class CastMemo {
 public:
  static T* Cast(Base* object) {
    thread_local Table table;
    const std::type_info* type = &typeid(*object);
    Answer& answer = table.Slot(type);
    if (answer.type == nullptr) {
      T* cast = dynamic_cast<T*>(object);
      answer = {type, cast != nullptr ? reinterpret_cast<char*>(cast) - reinterpret_cast<char*>(object) : NOT_A_T};
      table.Added();
      return cast;
    }
    return answer.offset == NOT_A_T ? nullptr : reinterpret_cast<T*>(reinterpret_cast<char*>(object) + answer.offset);
  }

 private:
  static constexpr std::ptrdiff_t NOT_A_T = PTRDIFF_MIN;

  struct Answer {
    const std::type_info* type = nullptr;
    std::ptrdiff_t offset = NOT_A_T;
  };

  // Open addressing over a power-of-two number of slots, at most half full.
  class Table {
   public:
    // The slot holding `type`, or the free slot where it goes.
    Answer& Slot(const std::type_info* type) {
      const size_t mask = slots.size() - 1;
      for (size_t i = Hash(type) & mask;; i = (i + 1) & mask) {
        if (slots[i].type == type || slots[i].type == nullptr) return slots[i];
      }
    }
    void Added() {
      if (++used * 2 <= slots.size()) return;
      std::vector<Answer> old(slots.size() * 2);
      old.swap(slots);
      for (const Answer& a : old) {
        if (a.type != nullptr) Slot(a.type) = a;
      }
    }

   private:
    static size_t Hash(const std::type_info* type) {
      return static_cast<size_t>((reinterpret_cast<std::uintptr_t>(type) >> 4) * 0x9E3779B97F4A7C15ull >> 20);
    }

    std::vector<Answer> slots = std::vector<Answer>(64);
    size_t used = 0;
  };
};

}  // namespace engine
