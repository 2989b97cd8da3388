#pragma once
// A record declares its stored fields once, in order:
//
//   struct LevelSave {
//     int maxReachedLevelIndex = 0;
//     static constexpr auto Fields() {
//       return std::tuple{engine::Field("MaxReachedLevelIndex", &LevelSave::maxReachedLevelIndex)};
//     }
//   };
//
// Both the JSON reader and the JSON writer walk that one declaration, so the
// names, the order and the set of fields can never disagree between them.
#include <tuple>

namespace engine {

template <class Record, class T>
struct Field {
  constexpr Field(const char* name, T Record::*member) : name(name), member(member) {}
  const char* name;
  T Record::*member;
};

template <class T>
concept HasFields = requires { T::Fields(); };

// Calls visit(name, member-of-record) for every declared field, in order.
template <class Record, class Visit>
void ForEachField(Record& record, Visit&& visit) {
  using Plain = std::remove_const_t<Record>;
  std::apply([&](const auto&... field) { (visit(field.name, record.*(field.member)), ...); }, Plain::Fields());
}

}  // namespace engine
