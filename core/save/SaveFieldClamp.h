#pragma once
// Brings the fields of a record read from the save file into their valid
// range, so that no value a damaged or edited file holds reaches the game
// (a level index of 2147483647 would overflow the first addition).
//
// Each record that can hold values the game cannot use names its fields and
// their ranges in its own ClampLoaded (ISaveObject); every correction is
// logged as a warning naming the entry and the field.
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

#include "engine/log/Format.h"
#include "engine/log/Log.h"

namespace Brakmor {

class SaveFieldClamp {
 public:
  explicit SaveFieldClamp(std::string entry) : entry(std::move(entry)) {}

  // Keeps `value` within min .. max.
  template <class T>
  void Range(std::string_view field, T& value, T min, T max) {
    if (value >= min && value <= max) return;
    const T corrected = value < min ? min : max;
    engine::Log::Warning(engine::Format("[Save Controller]: Save entry \"{0}\": {1} was {2}, outside {3} .. {4}; set to {5}",
                                        entry, field, value, min, max, corrected));
    value = corrected;
    ++corrections;
  }

  // A count the player owns (coins, boosters): 0 and up, or -1 for a record
  // that has not yet been given its starting amount. Additions saturate, so
  // the largest int is a balance the game itself can store.
  void Amount(std::string_view field, std::int32_t& value) {
    if (value != -1) Range<std::int32_t>(field, value, 0, std::numeric_limits<std::int32_t>::max());
  }

  int Corrections() const { return corrections; }

 private:
  std::string entry;
  int corrections = 0;
};

}  // namespace Brakmor
