/*
 * A template turns one value of type T into a save object, and the aliases at the end name the
 * common types.
 */
#pragma once
// The simple save objects: one stored field `value`, reached through Value().
#include <cstdint>
#include <string>
#include <tuple>

#include "core/save/ISaveObject.h"

namespace Brakmor {

template <class T>
class SimpleSave : public ISaveObject {
 public:
  // Value-initialised, so a new save starts as false, 0 or an empty string.
  T value{};

  const T& Value() const { return value; }
  void SetValue(T newValue) { value = std::move(newValue); }

  static constexpr auto Fields() { return std::tuple{engine::Field("value", &SimpleSave::value)}; }
};

using SimpleBoolSave = SimpleSave<bool>;
using SimpleFloatSave = SimpleSave<float>;
using SimpleIntSave = SimpleSave<int>;
using SimpleLongSave = SimpleSave<std::int64_t>;
using SimpleStringSave = SimpleSave<std::string>;

}  // namespace Brakmor
