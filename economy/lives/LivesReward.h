#pragma once
// Grants infinite lives for durationInMinutes; its label reads the duration
// through durationFormat, whose placeholders are replaced in this order:
// {ss} total seconds, {mm} total minutes, {hh} total hours, {s} seconds
// part, {m} minutes part, {h} hours part ("{hh}hrs" reads 1hrs for an hour).
#include <string>

#include "core/common/TimeSpan.h"
#include "economy/rewards/Reward.h"
#include "engine/objects/ObjectId.h"
#include "engine/ui/Label.h"

namespace Brakmor {

class LivesReward final : public Reward {
 public:
  float durationInMinutes = 60.0f;
  engine::Weak<engine::Label> durationText;
  std::string durationFormat = "{hh}hrs";

  void Init() override;
  void ApplyReward() override;

  static std::string DurationLabel(const std::string& format, TimeSpan span);
};

}  // namespace Brakmor
