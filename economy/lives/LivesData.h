#pragma once
// The lives settings, read from content/lives.json. A field the file leaves
// out keeps the default below.
#include <string>
#include <tuple>
#include <vector>

#include "core/common/TimeSpan.h"
#include "engine/json/Fields.h"

namespace Brakmor {

struct LivesData {
  static constexpr const char* FILE_NAME = "lives.json";

  int maxLivesCount = 5;
  int oneLifeRestorationDuration = 1200;  // seconds
  std::string fullText = "FULL!";
  // Below one hour, and from one hour up (TimeSpanText formats).
  std::string timespanFormat = "{0:mm\\:ss}";
  std::string longTimespanFormat = "{0:hh\\:mm\\:ss}";
  // From one day up (a clock set back, a grant of days): "2d 01:29:59".
  std::string daysTimespanFormat = "{0:d\\d\\ hh\\:mm\\:ss}";

  // `span` in the format its length calls for.
  std::string DurationText(TimeSpan span) const;

  // Reads the record; answers "FILE: FIELD: PROBLEM" lines (a maximum below
  // 1, a restoration time below 1 s, a format TimeSpanText cannot read).
  static std::vector<std::string> Load(LivesData& out, const std::string& relative = FILE_NAME);

  static constexpr auto Fields() {
    return std::tuple{engine::Field("maxLivesCount", &LivesData::maxLivesCount, engine::Limits{1, 100}),
                      engine::Field("oneLifeRestorationDuration", &LivesData::oneLifeRestorationDuration, engine::Limits{1, 604'800}),
                      engine::Field("fullText", &LivesData::fullText),
                      engine::Field("timespanFormat", &LivesData::timespanFormat),
                      engine::Field("longTimespanFormat", &LivesData::longTimespanFormat),
                      engine::Field("daysTimespanFormat", &LivesData::daysTimespanFormat)};
  }
};

}  // namespace Brakmor
