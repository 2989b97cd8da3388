#pragma once
// The lives record, saved as "Lives": the count, whether an infinite-lives
// period runs and how long it was granted for, and `date`, stored as
// `dateBinary` in the local-time binary form (LocalTimeBinary). During an
// infinite period `date` is its end; otherwise it is the start of the
// restoration interval now running.
//
// Dates are wall-clock readings and stay as they are when the clock moves:
// a clock set back makes the next life further away, a clock set right
// again finds the schedule it left, so moving the clock back and forth
// never brings a life early.
#include <cstdint>
#include <tuple>

#include "core/nrbf/DateTime.h"
#include "core/save/ISaveObject.h"
#include "economy/lives/LivesData.h"
#include "engine/json/Fields.h"

namespace Brakmor {

struct LivesSave : ISaveObject {
  static constexpr const char* SAVE_NAME = "Lives";

  std::int32_t livesCount = 0;
  bool infiniteLives = false;
  std::int64_t dateBinary = 0;
  bool firstTime = true;
  // The length of the running infinite-lives grant: the period never has
  // more left than this. A record written before it was kept reads an
  // hour, the length of a lives reward.
  double infiniteLivesDuration = 3600.0;  // seconds

  // Not stored itself: Flush writes it into dateBinary, Init reads it back.
  Nrbf::DateTime date;

  // Brings the record up to `now` (the game's local time) after the game was
  // closed: a new record starts full; an infinite period that ended gives a
  // full count; every whole restoration interval that passed gives a life
  // (CatchUp). A `date` after `now` (the clock was set back) is kept: the
  // wait grows by as much as the clock went back. A `dateBinary` that does
  // not decode to a date from the year 2000 on restarts the interval at
  // `now`, with a warning. The count is held to 0..maxLivesCount.
  void Init(const LivesData& data, const Nrbf::DateTime& now);

  // One life for every whole interval from `date` to `now`, `date` moving on
  // by whole intervals so that a restoration in progress keeps its place in
  // the schedule. Answers whether a life came.
  bool CatchUp(const LivesData& data, const Nrbf::DateTime& now);

  // An infinite period whose end is further from `now` than its grant (the
  // clock was set back) ends at `now` plus the grant instead.
  void HoldInfiniteEnd(const Nrbf::DateTime& now);

  void Flush() override;

  static constexpr auto Fields() {
    return std::tuple{engine::Field("livesCount", &LivesSave::livesCount),
                      engine::Field("infiniteLives", &LivesSave::infiniteLives),
                      engine::Field("dateBinary", &LivesSave::dateBinary),
                      engine::Field("firstTime", &LivesSave::firstTime),
                      engine::Field("infiniteLivesDuration", &LivesSave::infiniteLivesDuration)};
  }
};

}  // namespace Brakmor
