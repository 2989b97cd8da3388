/*
 * Supplies game time from one process-wide state, an optional pinned reading and an offset in
 * seconds, which Now combines on each call. The offset is added to a pinned date as well.
 */
#include "core/common/GameClock.h"

#include <algorithm>
#include <cmath>

namespace Brakmor {
namespace {

struct State {
  double offsetSeconds = 0.0;
  std::optional<Nrbf::DateTime> pinned;
};

State& S() {
  static State state;
  return state;
}

}  // namespace

Nrbf::DateTime GameClock::Now() {
  const Nrbf::DateTime device = S().pinned.value_or(Nrbf::DateTime::Now());
  return AddSeconds(device, S().offsetSeconds);
}

// NaN and infinity become 0, since AddSeconds could not turn them into a meaningful tick count.
void GameClock::SetOffset(double seconds) { S().offsetSeconds = std::isfinite(seconds) ? seconds : 0.0; }

double GameClock::Offset() { return S().offsetSeconds; }

void GameClock::Pin(std::optional<Nrbf::DateTime> local) { S().pinned = local; }

double GameClock::SecondsBetween(const Nrbf::DateTime& from, const Nrbf::DateTime& to) {
  return static_cast<double>(to.ticks - from.ticks) / static_cast<double>(Nrbf::DateTime::TICKS_PER_SECOND);
}

Nrbf::DateTime GameClock::AddSeconds(const Nrbf::DateTime& date, double seconds) {
  const double ticks = static_cast<double>(date.ticks) + seconds * static_cast<double>(Nrbf::DateTime::TICKS_PER_SECOND);
  const double clamped = std::clamp(ticks, 0.0, static_cast<double>(Nrbf::DateTime::MAX_TICKS));
  // Whole seconds stay exact: add them as integers when the sum is in range.
  if (clamped == ticks && std::abs(seconds) < 1e9) {
    // A present-day tick count is near 6.4e17, where neighbouring doubles lie 128 ticks apart.
    // Only the shift goes through double, so 1.5 s adds exactly 15,000,000 ticks.
    return {date.ticks + std::llround(seconds * static_cast<double>(Nrbf::DateTime::TICKS_PER_SECOND)), date.kind};
  }
  return {static_cast<std::int64_t>(clamped), date.kind};
}

}  // namespace Brakmor
