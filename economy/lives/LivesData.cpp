/*
 * Loads and checks the lives settings and picks the format a time span is written in. Loading
 * fills a private record, which replaces the caller's only once the file and its three time
 * formats have passed.
 */
#include "economy/lives/LivesData.h"

#include "economy/lives/TimeSpanText.h"
#include "engine/json/ContentFile.h"

namespace Brakmor {

std::vector<std::string> LivesData::Load(LivesData& out, const std::string& relative) {
  LivesData read;
  std::vector<std::string> problems = engine::ContentFile::Load(relative, read);
  if (!problems.empty()) return problems;
  // Gathered before answering, so that one load names each unreadable format.
  std::vector<engine::JsonProblem> found;
  for (const auto& [name, format] : {std::pair{"timespanFormat", &read.timespanFormat},
                                     std::pair{"longTimespanFormat", &read.longTimespanFormat},
                                     std::pair{"daysTimespanFormat", &read.daysTimespanFormat}}) {
    std::string error;
    if (!TimeSpanText::Check(*format, error)) found.push_back({name, error});
  }
  if (!found.empty()) return engine::ContentFile::Describe(relative, found);
  out = std::move(read);
  return {};
}

std::string LivesData::DurationText(TimeSpan span) const {
  constexpr long long HOUR = 3'600'000;
  constexpr long long DAY = 24 * HOUR;
  // Each bound belongs to the longer format: 59:59 still uses timespanFormat, while exactly
  // 3,600,000 ms reads 01:00:00 in the default long one.
  const std::string& format = span.milliseconds >= DAY    ? daysTimespanFormat
                              : span.milliseconds >= HOUR ? longTimespanFormat
                                                          : timespanFormat;
  return TimeSpanText::Format(format, span);
}

}  // namespace Brakmor
