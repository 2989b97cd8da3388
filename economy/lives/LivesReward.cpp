/*
 * Turns a duration in minutes into seconds for the lives manager and into label text through
 * placeholder replacement.
 */
#include "economy/lives/LivesReward.h"

#include "economy/lives/LivesManager.h"

namespace Brakmor {
namespace {

void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
  // Goes on behind the inserted text, so a replacement is not scanned again. `from` must not be
  // empty.
  for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
}

}  // namespace

void LivesReward::Init() {
  if (engine::Label* text = durationText.Get()) {
    text->SetText(DurationLabel(durationFormat, TimeSpan::FromSeconds(durationInMinutes * 60.0)));
  }
}

// Does nothing while no lives manager is running.
void LivesReward::ApplyReward() { LivesManager::StartInfiniteLives(durationInMinutes * 60.0f); }

std::string LivesReward::DurationLabel(const std::string& format, TimeSpan span) {
  // Whole units only, fractions dropped: 90 minutes are 5,400,000 ms, so {mm} gives 90 and {hh}
  // gives 1, while {h} and {m} give 1 and 30.
  const long long ms = span.milliseconds;
  std::string text = format;
  ReplaceAll(text, "{ss}", std::to_string(ms / 1000));
  ReplaceAll(text, "{mm}", std::to_string(ms / 60'000));
  ReplaceAll(text, "{hh}", std::to_string(ms / 3'600'000));
  ReplaceAll(text, "{s}", std::to_string(ms / 1000 % 60));
  ReplaceAll(text, "{m}", std::to_string(ms / 60'000 % 60));
  ReplaceAll(text, "{h}", std::to_string(ms / 3'600'000 % 24));
  return text;
}

}  // namespace Brakmor
