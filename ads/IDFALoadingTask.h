#pragma once
// The advertising-identifier permission step. It only means something on
// phones of one platform; this build completes it as skipped at once.
#include "ads/MonetizationSettings.h"
#include "core/init/LoadingTask.h"

namespace Brakmor {

class IDFALoadingTask final : public LoadingTask {
 public:
  explicit IDFALoadingTask(MonetizationSettings settings) : settings(std::move(settings)) {}

 protected:
  void OnTaskActivated() override { CompleteTask(CompleteStatus::Skipped); }

 private:
  MonetizationSettings settings;
};

}  // namespace Brakmor
