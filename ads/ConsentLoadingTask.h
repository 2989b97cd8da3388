#pragma once
// The user-consent step on the loading screen, on the consent service of
// the advertising SDK. Skipped when the settings turn it off or no consent
// service is linked (the desktop build); completed once ads may be
// requested; failed when the consent information or form fails, or the form
// is dismissed while ads still may not be requested (loading goes on, but no
// provider is initialised in this run).
#include <memory>
#include <string>

#include "ads/MonetizationSettings.h"
#include "core/init/LoadingTask.h"

namespace Brakmor {

// Made with std::make_shared: answers that come after the loading screen
// let go of the task find it gone and are dropped.
class ConsentLoadingTask final : public LoadingTask, public std::enable_shared_from_this<ConsentLoadingTask> {
 public:
  explicit ConsentLoadingTask(MonetizationSettings settings) : settings(std::move(settings)) {}

 protected:
  void OnTaskActivated() override;

 private:
  // On the main thread, whatever thread the service answered on.
  void OnInfoUpdated(const std::string& error);
  void OnFormDismissed(const std::string& error);

  MonetizationSettings settings;
};

}  // namespace Brakmor
