/*
 * Walks the consent step as a chain: have the service update its information, let it show the form
 * if one is required, then ask it whether ads may be requested. Each answer of the service passes
 * through AdsManager's queue, so the next link runs on the main thread when the queue is pumped,
 * and only if the task still exists. An error in either answer ends the task as failed.
 */
#include "ads/ConsentLoadingTask.h"

#include "ads/AdsManager.h"
#include "ads/Monetization.h"
#include "engine/log/Log.h"
#include "engine/platform/ConsentService.h"

namespace Brakmor {

void ConsentLoadingTask::OnTaskActivated() {
  // Without an advertising record the defaults apply, and they have consent enabled.
  const AdsSettings ads = settings.ads.value_or(AdsSettings{});
  if (!ads.isConsentEnabled) {
    Monetization::VerboseLog("[AdsManager]: Consent is disabled in the settings.");
    CompleteTask(CompleteStatus::Skipped);
    return;
  }
  engine::ConsentService* service = engine::ConsentService::Linked();
  if (service == nullptr) {
    Monetization::VerboseLog("[AdsManager]: No consent service is linked: the consent step is skipped.");
    CompleteTask(CompleteStatus::Skipped);
    return;
  }
  if (service->CanRequestAds()) {
    Monetization::VerboseLog("[AdsManager]: Consent is already given, ads can be requested.");
    CompleteTask(CompleteStatus::Completed);
  }
  engine::ConsentService::DebugSettings debug;
  if (ads.consentDebugMode) {
    debug.enabled = true;
    debug.geography = static_cast<int>(ads.consentDebugGeography);
    debug.testDeviceIds = settings.testDevices;
  }
  service->RequestInfoUpdate(debug, [self = weak_from_this()](const std::string& error) {
    // The error text is copied because the reference may be gone by the time the queue is pumped.
    // The weak pointer doesn't keep the task alive meanwhile.
    AdsManager::CallEventInMainThread([self, error] {
      if (auto task = self.lock()) task->OnInfoUpdated(error);
    });
  });
}

void ConsentLoadingTask::OnInfoUpdated(const std::string& error) {
  if (!error.empty()) {
    engine::Log::Error("[AdsManager]: Failed to gather consent: " + error);
    CompleteTask(CompleteStatus::Failed);
    return;
  }
  engine::ConsentService* service = engine::ConsentService::Linked();
  if (service == nullptr) return;
  service->LoadAndShowFormIfRequired([self = weak_from_this()](const std::string& formError) {
    AdsManager::CallEventInMainThread([self, formError] {
      if (auto task = self.lock()) task->OnFormDismissed(formError);
    });
  });
}

void ConsentLoadingTask::OnFormDismissed(const std::string& error) {
  if (!error.empty()) {
    engine::Log::Error("[AdsManager]: Failed to show consent: " + error);
    CompleteTask(CompleteStatus::Failed);
    return;
  }
  engine::ConsentService* service = engine::ConsentService::Linked();
  // An empty error only says that the form step went through; whether ads may be requested is the
  // service's answer.
  if (service != nullptr && service->CanRequestAds()) {
    Monetization::VerboseLog("[AdsManager]: Consent is gathered, ads can be requested.");
    CompleteTask(CompleteStatus::Completed);
    return;
  }
  // Dismissed without consent: the loading must still go on.
  engine::Log::Warning("[AdsManager]: The consent form was dismissed, but ads can't be requested.");
  CompleteTask(CompleteStatus::Failed);
}

}  // namespace Brakmor
