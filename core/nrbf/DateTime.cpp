/*
 * Reads the current local time as ticks and converts a date to and from its packed 64-bit word.
 */
#include "core/nrbf/DateTime.h"

#include <chrono>
#include <ctime>

namespace Brakmor::Nrbf {

DateTime DateTime::Now() {
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  // One tick is 100 nanoseconds.
  const std::int64_t unixTicks = std::chrono::duration_cast<std::chrono::nanoseconds>(now).count() / 100;
  const std::time_t seconds = static_cast<std::time_t>(unixTicks / TICKS_PER_SECOND);
  std::tm local{};
  localtime_r(&seconds, &local);
  // tm_gmtoff: seconds east of UTC in effect at that moment (daylight saving included).
  const std::int64_t offsetTicks = static_cast<std::int64_t>(local.tm_gmtoff) * TICKS_PER_SECOND;
  // Two hours east of UTC add 7200 * 10000000 = 72000000000 ticks.
  return {UNIX_EPOCH_TICKS + unixTicks + offsetTicks, Kind::Local};
}

std::uint64_t DateTime::ToBits() const {
  // Needs ticks from 0 to MAX_TICKS; a negative count would spill into the kind's two bits.
  return static_cast<std::uint64_t>(ticks) | (static_cast<std::uint64_t>(kind) << 62);
}

std::optional<DateTime> DateTime::FromBits(std::uint64_t bits) {
  const auto ticks = static_cast<std::int64_t>(bits & ((std::uint64_t{1} << 62) - 1));
  // 62 bits can count past MAX_TICKS, so masking alone does not make a valid date.
  if (ticks > MAX_TICKS) return std::nullopt;
  return DateTime{ticks, static_cast<Kind>(bits >> 62)};
}

}  // namespace Brakmor::Nrbf
