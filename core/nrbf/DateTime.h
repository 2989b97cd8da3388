#pragma once
// A date and time as the .NET binary stream stores it: one 64-bit word whose
// low 62 bits count 100-nanosecond ticks since 0001-01-01 00:00 (in the time
// zone the kind names) and whose top 2 bits are the kind.
#include <cstdint>
#include <optional>

namespace Brakmor::Nrbf {

struct DateTime {
  enum class Kind : std::uint8_t {
    Unspecified = 0,
    Utc = 1,
    Local = 2,
    // Local, in the hour a clock change repeats; kept so it writes back unchanged.
    LocalAmbiguousDst = 3,
  };

  // 9999-12-31 23:59:59.9999999, the last tick a date can hold.
  static constexpr std::int64_t MAX_TICKS = 3155378975999999999;
  static constexpr std::int64_t TICKS_PER_SECOND = 10000000;
  // 1970-01-01 00:00, the start of the system clock.
  static constexpr std::int64_t UNIX_EPOCH_TICKS = 621355968000000000;

  std::int64_t ticks = 0;
  Kind kind = Kind::Unspecified;

  // The device's local wall-clock time, kind Local.
  static DateTime Now();

  std::uint64_t ToBits() const;
  // Nothing when the ticks are past MAX_TICKS.
  static std::optional<DateTime> FromBits(std::uint64_t bits);

  bool operator==(const DateTime&) const = default;
};

}  // namespace Brakmor::Nrbf
