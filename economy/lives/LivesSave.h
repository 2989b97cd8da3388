#pragma once
// The lives record, saved as "Lives": the count, whether an infinite-lives
// period runs, and `date`, stored as `dateBinary` in the local-time binary
// form (LocalTimeBinary). During an infinite period `date` is its end;
// otherwise it is the start of the restoration interval now running.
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

  // Not stored itself: Flush writes it into dateBinary, Init reads it back.
  Nrbf::DateTime date;

  // Brings the record up to `now` (the game's local time) after the game was
  // closed: a new record starts full; an infinite period that ended gives a
  // full count; every whole restoration interval that passed gives a life,
  // the part of an interval in progress carrying over. A `date` after `now`
  // (the clock was set back) restarts the interval at `now`, so the next life
  // is at most one interval away and none is granted; a `dateBinary` that
  // does not decode to a date from the year 2000 on does the same, with a
  // warning. The count is held to 0..maxLivesCount.
  void Init(const LivesData& data, const Nrbf::DateTime& now);

  void Flush() override;

  static constexpr auto Fields() {
    return std::tuple{engine::Field("livesCount", &LivesSave::livesCount),
                      engine::Field("infiniteLives", &LivesSave::infiniteLives),
                      engine::Field("dateBinary", &LivesSave::dateBinary),
                      engine::Field("firstTime", &LivesSave::firstTime)};
  }
};

}  // namespace Brakmor
