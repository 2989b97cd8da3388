/*
 * Brings the saved lives up to the present and moves `date` between its stored and its usable
 * form. Init does this once after loading; CatchUp and HoldInfiniteEnd also serve the running
 * game.
 */
#include "economy/lives/LivesSave.h"

#include <algorithm>

#include "core/common/GameClock.h"
#include "core/common/LocalTimeBinary.h"
#include "engine/log/Format.h"
#include "engine/log/Log.h"

namespace Brakmor {
namespace {

// 2000-01-01 00:00: no record of this game was written before it.
constexpr std::int64_t EARLIEST_SANE_TICKS = 630822816000000000;

}  // namespace

void LivesSave::Init(const LivesData& data, const Nrbf::DateTime& now) {
  if (firstTime) {
    firstTime = false;
    livesCount = data.maxLivesCount;
    date = now;
    // A new record has no stored date to decode yet.
    return;
  }
  const std::optional<Nrbf::DateTime> decoded = LocalTimeBinary::Decode(dateBinary);
  if (decoded && decoded->ticks >= EARLIEST_SANE_TICKS) {
    date = *decoded;
  } else {
    engine::Log::Warning(engine::Format(
        "[Lives]: The saved date {0} isn't a date; the restoration interval starts now.", dateBinary));
    date = now;
  }
  livesCount = std::clamp(livesCount, 0, data.maxLivesCount);

  if (infiniteLives) {
    livesCount = data.maxLivesCount;
    HoldInfiniteEnd(now);
    if (now.ticks >= date.ticks) infiniteLives = false;
    return;
  }
  CatchUp(data, now);
}

bool LivesSave::CatchUp(const LivesData& data, const Nrbf::DateTime& now) {
  const double duration = data.oneLifeRestorationDuration;
  bool gained = false;
  // With 1200 s, 2 of 5 lives and `date` at 12:00, a look at 12:50 gives 4 lives and moves `date`
  // to 12:40, keeping the 10 minutes already waited.
  while (livesCount < data.maxLivesCount && GameClock::SecondsBetween(date, now) >= duration) {
    date = GameClock::AddSeconds(date, duration);
    ++livesCount;
    gained = true;
  }
  return gained;
}

void LivesSave::HoldInfiniteEnd(const Nrbf::DateTime& now) {
  const double grant = std::max(infiniteLivesDuration, 0.0);
  // With a grant of 3600 s ending at 13:00, a clock set back to 10:00 would leave three hours; the
  // end moves to 11:00.
  if (GameClock::SecondsBetween(now, date) > grant) date = GameClock::AddSeconds(now, grant);
}

void LivesSave::Flush() { dateBinary = LocalTimeBinary::Encode(date); }

}  // namespace Brakmor
