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
//
// A number a designer may only set within a range declares it too:
//   engine::Field("screwMovementDuration", &GameData::screwMovementDuration, engine::Limits{0.01, 5})
// and the reader refuses a value outside it. On a toggle (a record with
// `enabled` and `value`), the range holds for the value while it is enabled;
// on a vector (glm) or a list, for each of its numbers.
#include <tuple>

namespace engine {

struct Limits {
  double min;
  double max;
};

template <class Record, class T>
struct Field {
  constexpr Field(const char* name, T Record::*member) : name(name), member(member) {}
  constexpr Field(const char* name, T Record::*member, Limits limits)
      : name(name), member(member), limits(limits), limited(true) {}
  const char* name;
  T Record::*member;
  Limits limits{0, 0};
  bool limited = false;
};

template <class T>
concept HasFields = requires { T::Fields(); };

// Calls visit(name, member-of-record) for every declared field, in order.
template <class Record, class Visit>
void ForEachField(Record& record, Visit&& visit) {
  using Plain = std::remove_const_t<Record>;
  std::apply([&](const auto&... field) { (visit(field.name, record.*(field.member)), ...); }, Plain::Fields());
}

// The same, with the field's declaration: visit(field, member-of-record).
template <class Record, class Visit>
void ForEachDeclaredField(Record& record, Visit&& visit) {
  using Plain = std::remove_const_t<Record>;
  std::apply([&](const auto&... field) { (visit(field, record.*(field.member)), ...); }, Plain::Fields());
}

}  // namespace engine
