/*
 * Chooses which provider serves each ad type and decides when an ad may be shown. Init reads the
 * settings, lists the handlers they name, runs the consent and IDFA tasks one after another, then
 * initialises the handlers in turn and asks for the first ads. Show calls store the caller's
 * callback and either pass it to a ready handler or answer false. Answers go through a locked
 * queue that a component empties once a frame, so callers are never answered from inside their own
 * show call by this code. The state sits in one struct, which Reset replaces as a whole.
 */
#include "ads/AdsManager.h"

#include <algorithm>
#include <memory>
#include <mutex>
#include <optional>

#include "ads/AdDummyHandler.h"
#include "ads/AdSave.h"
#include "ads/ConsentLoadingTask.h"
#include "ads/IDFALoadingTask.h"
#include "ads/Monetization.h"
#include "ads/NetworkAdHandler.h"
#include "core/init/GameLoading.h"
#include "core/init/Initializer.h"
#include "core/save/SaveController.h"
#include "core/tween/Tween.h"
#include "engine/log/Format.h"
#include "engine/log/Log.h"
#include "engine/objects/Component.h"
#include "engine/objects/GameObject.h"
#include "engine/prefs/Preferences.h"
#include "engine/routines/Routine.h"
#include "engine/time/Time.h"
#include "ui/NotchSaveArea.h"
#include "ui/SystemMessage.h"

namespace Brakmor {
namespace {

constexpr const char* MONETIZATION_DISABLED = "[AdsManager]: Monetization is disabled or the module isn't initialized!";
constexpr const char* PUMP_OBJECT_NAME = "[ADS MANAGER]";

// Runs the main-thread queue once a frame, on an object that lives for the run.
class AdsEventPump final : public engine::Component {
 protected:
  void Update() override { AdsManager::PumpMainThreadEvents(); }
};

// Created when the class is first used, in this order.
std::vector<std::unique_ptr<AdProviderHandler>>& AdProviders() {
  // The handlers live until the program ends, so the raw pointers in advertisingActiveModules stay
  // valid across Reset. Their order here is also the order in which they are initialised.
  static std::vector<std::unique_ptr<AdProviderHandler>> providers = [] {
    std::vector<std::unique_ptr<AdProviderHandler>> list;
    list.push_back(std::make_unique<AdDummyHandler>());
    list.push_back(std::make_unique<NetworkAdHandler>());
    return list;
  }();
  return providers;
}

struct AdsState {
  bool isModuleInitialized = false;
  // Starts with default settings, so it is empty only after Init was given none.
  std::optional<AdsSettings> settings = AdsSettings{};
  AdSave* save = nullptr;
  // Kept when there is no save to hold the switch (a run without the save module).
  AdSave unsavedRecord;
  // Despite its name, the game time after which the next interstitial is allowed, not the time of
  // the last one.
  double lastInterstitialTime = 0.0;
  AdsManager::AdvertisementCallback interstitalCallback;
  AdsManager::AdvertisementCallback rewardedVideoCallback;
  // True from an offer of a rewarded video until its first answer, so that one offer pays at most
  // once.
  bool waitingForRewardVideoCallback = false;
  bool isFirstAdLoaded = false;
  // The game's own banner switch, separate from the saved one that turns forced ads off.
  bool isBannerActive = true;
  bool isBannerShown = false;
  bool isFullScreenAdShown = false;
  // No frame has the number -1, so this means that no full-screen ad has closed yet.
  int fullScreenAdClosedFrame = -1;
  bool firstLoadRunning = false;
  engine::RoutineHandle loadingRoutine;
  engine::Weak<engine::GameObject> pumpObject;
  // In insertion order (the order of the providers list).
  std::vector<AdProviderHandler*> advertisingActiveModules;
  std::vector<std::shared_ptr<LoadingTask>> loadingTasks;

  SimpleCallback forcedAdDisabled;
  engine::Event<AdProvider> adProviderInitialized;
  AdsManager::AdEvent adLoaded;
  AdsManager::AdEvent adDisplayed;
  AdsManager::AdEvent adClosed;
  std::vector<std::function<bool()>> interstitialConditions;
};

AdsState& Ads() {
  static AdsState state;
  return state;
}

// Other threads only ever touch this queue.
struct MainThreadQueue {
  std::mutex mutex;
  std::vector<std::function<void()>> events;
};

MainThreadQueue& Queue() {
  static MainThreadQueue queue;
  return queue;
}

double Now() { return engine::Time::GameTime(); }

const char* TrueFalse(bool value) { return value ? "True" : "False"; }

bool MonetizationReady() { return Monetization::IsActive() && Ads().isModuleInitialized; }

// Both reads and writes of the switch go through here, so a run without a save behaves the same
// until Reset.
AdSave& Save() { return Ads().save != nullptr ? *Ads().save : Ads().unsavedRecord; }

// The active handler serving `type`, or nullptr.
AdProviderHandler* HandlerFor(AdType type) { return AdsManager::GetAdProvider(AdsManager::Settings().ProviderOf(type)); }

// Stricter than HandlerFor: a handler that is listed but has not finished initialising counts as
// absent.
AdProviderHandler* ReadyHandlerFor(AdType type) {
  AdProviderHandler* handler = HandlerFor(type);
  return handler != nullptr && handler->IsInitialized() ? handler : nullptr;
}

bool CheckInterstitialTime() {
  Monetization::VerboseLog(
      engine::Format("[AdsManager]: Interstitial Time: {0}; Time: {1}", Ads().lastInterstitialTime, Now()));
  return Ads().lastInterstitialTime < Now();
}

// Every condition has to hold; the first false one ends the check, and empty functions are
// skipped. With no conditions the answer is true.
bool CheckExtraInterstitialCondition() {
  const auto& conditions = Ads().interstitialConditions;
  if (conditions.empty()) return true;
  bool state = true;
  for (const auto& condition : conditions) {
    if (condition && !condition()) {
      state = false;
      break;
    }
  }
  Monetization::VerboseLog(std::string("[AdsManager]: Extra condition interstitial state: ") + TrueFalse(state));
  return state;
}

void AttachPump() {
  // The weak reference empties when the host object is destroyed, so a later Init attaches a new
  // pump, while a living host never gets a second one here.
  if (Ads().pumpObject.Get() != nullptr) return;
  engine::GameObject* host = Initializer::InitializerGameObject();
  if (host == nullptr) {
    host = engine::GameObject::Create(PUMP_OBJECT_NAME);
    host->DontDestroyOnLoad();
  }
  host->AddComponent<AdsEventPump>();
  Ads().pumpObject = host;
}

void HandNextTask() {
  AdsState& s = Ads();
  if (s.loadingTasks.empty()) return;
  std::shared_ptr<LoadingTask> task = s.loadingTasks.front();
  // Taken off the list before it is handed over, so that LoadingTaskCompleted finds only the tasks
  // still waiting.
  s.loadingTasks.erase(s.loadingTasks.begin());
  GameLoading::AddTask(std::move(task));
}

// Initialises the handlers one at a time: each answer starts the next index, whether it was a
// success or a failure. With two handlers the calls run 0, 1, 2, and index 2 is past the end,
// which starts the first load if loadAds is set.
void InitializeFrom(size_t index, bool loadAds) {
  const auto& modules = Ads().advertisingActiveModules;
  if (index >= modules.size()) {
    if (loadAds) AdsManager::TryToLoadFirstAds();
    return;
  }
  AdProviderHandler* handler = modules[index];
  const std::string name = AdProviderName(handler->ProviderType());
  engine::Log::Info(engine::Format("[AdsManager]: {0} is trying to initialize!", name));
  // The answer may come later, so the index and the name are captured by value.
  handler->InitAsync([index, loadAds, name](bool result) {
    if (result) {
      Monetization::VerboseLog(engine::Format("[AdsManager]: {0} initialized successfully.", name));
    } else {
      engine::Log::Error(engine::Format("[AdsManager]: {0} failed to initialize.", name));
    }
    InitializeFrom(index + 1, loadAds);
  });
}

engine::Routine LoadFirstAdsRoutine() {
  co_await engine::WaitSeconds{1.0f};
  // The wait grows by one second after each failure and there is no last attempt. Counting the
  // first second, the tries fall at about 1, 2, 4 and 7 seconds.
  for (int failures = 1; !AdsManager::LoadFirstAds(); ++failures) {
    co_await engine::WaitSeconds{static_cast<float>(failures)};
  }
  Ads().firstLoadRunning = false;
  Monetization::VerboseLog("[AdsManager]: First ads have loaded!");
}

}  // namespace

void AdsManager::Init(const MonetizationSettings& monetizationSettings) {
  AdsState& s = Ads();
  if (s.isModuleInitialized) {
    engine::Log::Warning("[AdsManager]: Module already exists!");
    return;
  }
  // Set before the handlers are chosen, because IsModuleEnabled answers false until the module
  // counts as initialised.
  s.isModuleInitialized = true;
  s.isFirstAdLoaded = false;

  s.settings = monetizationSettings.ads;
  s.save = SaveController::IsSaveLoaded() ? SaveController::GetSaveObject<AdSave>(AdSave::SAVE_NAME) : nullptr;
  // Before the settings check: offers made in a run without advertising are
  // still answered (false) through the queue.
  AttachPump();
  // The module stays initialised with no handlers, and Settings() then names Disable for every ad
  // type.
  if (!s.settings) {
    engine::Log::Error("[AdsManager]: Settings don't exist!");
    return;
  }
  const AdsSettings& settings = *s.settings;

  // Only the presence of the key counts. The first run to get here uses the first-start delay and
  // writes the key; later runs use the normal start delay.
  if (engine::Preferences::HasKey(FIRST_LAUNCH_PREFS)) {
    s.lastInterstitialTime = Now() + settings.interstitialStartDelay;
  } else {
    s.lastInterstitialTime = Now() + settings.interstitialFirstStartDelay;
    engine::Preferences::SetInt(FIRST_LAUNCH_PREFS, 1);
  }

  s.advertisingActiveModules.clear();
  for (const auto& handler : AdProviders()) {
    // Only handlers that serve at least one ad type are linked and listed, so the others are never
    // initialised.
    if (!IsModuleEnabled(handler->ProviderType())) continue;
    handler->LinkSettings(monetizationSettings);
    s.advertisingActiveModules.push_back(handler.get());
  }

  // This only logs. An ad type set to a provider without a listed handler, such as Provider3,
  // stays unavailable.
  for (const auto& [prefix, type] : {std::pair{"[AdsManager]: Banner type (", AdType::Banner},
                                     std::pair{"[AdsManager]: Interstitial type (", AdType::Interstitial},
                                     std::pair{"[AdsManager]: Rewarded Video type (", AdType::RewardedVideo}}) {
    const AdProvider provider = settings.ProviderOf(type);
    if (provider != AdProvider::Disable && !IsModuleActive(provider)) {
      Monetization::VerboseLog(std::string(prefix) + AdProviderName(provider) + ") is selected, but isn't active!");
    }
  }

  s.loadingTasks.clear();
  // Consent comes before IDFA when both are enabled. Only the first task is handed to the loading
  // queue now; each completion hands over the next, and the last one starts the handlers.
  if (settings.isConsentEnabled) s.loadingTasks.push_back(std::make_shared<ConsentLoadingTask>(monetizationSettings));
  if (settings.isIDFAEnabled) s.loadingTasks.push_back(std::make_shared<IDFALoadingTask>(monetizationSettings));
  for (const auto& task : s.loadingTasks) task->OnTaskCompleted().Add(&AdsManager::LoadingTaskCompleted);
  if (!s.loadingTasks.empty()) {
    HandNextTask();
  } else {
    InitializeModules(settings.loadAdsOnStart);
  }
}

void AdsManager::Reset() {
  AdsState& s = Ads();
  // Remembered before the state is wiped, for the event at the end.
  const bool adWasShown = s.isFullScreenAdShown;
  if (s.loadingRoutine && Tween::Instance() != nullptr) Tween::StopCustomCoroutine(s.loadingRoutine);
  if (engine::GameObject* pump = s.pumpObject.Get()) {
    // Removes only the component, since the host may be the initializer's own object.
    if (auto* component = pump->GetComponent<AdsEventPump>()) engine::GameObject::Destroy(component);
  }
  // This also drops the listeners and interstitial conditions held in the state, so they must be
  // added again for a new run.
  s = AdsState{};
  for (const auto& handler : AdProviders()) handler->Reset();
  {
    std::lock_guard lock(Queue().mutex);
    Queue().events.clear();
  }
  // Sent last, so listeners that ask IsFullScreenAdShown already get false.
  if (adWasShown) FullScreenAdChanged().Invoke(false);
}

void AdsManager::LoadingTaskCompleted(LoadingTask::CompleteStatus status) {
  // A failed task moves nothing on: neither the next task nor the handlers are started from here.
  if (status == LoadingTask::CompleteStatus::Failed) return;
  if (!Ads().loadingTasks.empty()) {
    HandNextTask();
    return;
  }
  // Queued rather than called, so the handlers are initialised from the pump on the main thread
  // and not inside the task's completion event.
  CallEventInMainThread([] { InitializeModules(Settings().loadAdsOnStart); });
}

void AdsManager::InitializeModules(bool loadAds) { InitializeFrom(0, loadAds); }

void AdsManager::TryToLoadFirstAds() {
  AdsState& s = Ads();
  if (s.firstLoadRunning) return;
  engine::Log::Info("[AdsManager]: Loading first ads..");
  s.firstLoadRunning = true;
  s.loadingRoutine = Tween::InvokeCoroutine(LoadFirstAdsRoutine());
  // An empty handle means no routine was started; clearing the flag lets a later call try again.
  if (!s.loadingRoutine) s.firstLoadRunning = false;
}

// Asks for nothing until every ad type in use has an initialised handler; until then it returns
// false and the routine tries again. True means that the ads were requested, not that they have
// arrived.
bool AdsManager::LoadFirstAds() {
  AdsState& s = Ads();
  if (s.isFirstAdLoaded) return true;
  const AdsSettings& settings = Settings();
  for (AdType type : {AdType::Banner, AdType::Interstitial, AdType::RewardedVideo}) {
    if (settings.ProviderOf(type) != AdProvider::Disable && ReadyHandlerFor(type) == nullptr) return false;
  }
  // With forced ads off only the rewarded video is requested.
  const bool forced = IsForcedAdEnabled();
  if (settings.rewardedVideoType != AdProvider::Disable) RequestRewardBasedVideo();
  if (settings.interstitialType != AdProvider::Disable && forced) RequestInterstitial();
  if (settings.bannerType != AdProvider::Disable && forced) ShowBanner();
  s.isFirstAdLoaded = true;
  return true;
}

void AdsManager::CallEventInMainThread(std::function<void()> callback) {
  std::lock_guard lock(Queue().mutex);
  Queue().events.push_back(std::move(callback));
}

void AdsManager::PumpMainThreadEvents() {
  while (true) {
    std::vector<std::function<void()>> events;
    {
      std::lock_guard lock(Queue().mutex);
      // The batch is swapped out and the lock released before the events run, because an event may
      // queue another one and would otherwise lock the same mutex twice. The outer loop runs such
      // new events in the same frame, so an event must not queue itself again without end.
      events.swap(Queue().events);
    }
    if (events.empty()) break;
    for (auto& event : events) {
      if (event) event();
    }
  }
  if (Ads().settings && Ads().settings->autoShowInterstitial && Now() > Ads().lastInterstitialTime) {
    ShowInterstitial({}, false);
    // The delay restarts even when nothing could be shown, so a missing ad is tried again after a
    // full delay and not on every frame.
    ResetInterstitialDelayTime();
  }
}

// ignoreConditions skips the delay and the extra conditions only. The forced-ad switch, an
// initialised handler and a loaded ad are needed in either case. A refusal answers false through
// the queue.
void AdsManager::ShowInterstitial(AdvertisementCallback callback, bool ignoreConditions) {
  AdsState& s = Ads();
  s.interstitalCallback = std::move(callback);
  if (!MonetizationReady()) {
    engine::Log::Warning(MONETIZATION_DISABLED);
    ExecuteInterstitialCallback(false);
    return;
  }
  AdProviderHandler* handler = HandlerFor(AdType::Interstitial);
  const bool allowed = IsForcedAdEnabled() && handler != nullptr &&
                       (ignoreConditions || (CheckInterstitialTime() && CheckExtraInterstitialCondition())) &&
                       handler->IsInitialized() && handler->IsInterstitialLoaded();
  if (!allowed) {
    ExecuteInterstitialCallback(false);
    return;
  }
  handler->ShowInterstitial(s.interstitalCallback);
}

// Queues one answer per call with its own copy of the callback, so a later show can replace the
// stored one without changing an answer under way. No flag stops repeats here, so a provider
// reports once per ad.
void AdsManager::ExecuteInterstitialCallback(bool result) {
  if (!Ads().interstitalCallback) return;
  CallEventInMainThread([callback = Ads().interstitalCallback, result] { callback(result); });
}

void AdsManager::ShowRewardBasedVideo(AdvertisementCallback callback, bool showErrorMessage) {
  AdsState& s = Ads();
  s.rewardedVideoCallback = std::move(callback);
  s.waitingForRewardVideoCallback = true;
  if (!MonetizationReady()) {
    engine::Log::Warning(MONETIZATION_DISABLED);
    ExecuteRewardVideoCallback(false);
    return;
  }
  AdProviderHandler* handler = ReadyHandlerFor(AdType::RewardedVideo);
  if (handler == nullptr || !handler->IsRewardedVideoLoaded()) {
    // The answer waits for the next pump, while the error message below is shown at once.
    ExecuteRewardVideoCallback(false);
    if (showErrorMessage) ShowErrorMessage();
    return;
  }
  handler->ShowRewardedVideo(s.rewardedVideoCallback);
}

void AdsManager::ExecuteRewardVideoCallback(bool result) {
  AdsState& s = Ads();
  if (!s.rewardedVideoCallback || !s.waitingForRewardVideoCallback) return;
  CallEventInMainThread([callback = s.rewardedVideoCallback, result] { callback(result); });
  // The first answer wins: once GET REWARD has queued true, a further report for the same offer
  // returns at the top.
  s.waitingForRewardVideoCallback = false;
  Monetization::VerboseLog(std::string("[AdsManager]: Reward received: ") + TrueFalse(result));
}

void AdsManager::ShowErrorMessage() { SystemMessage::ShowMessage(NETWORK_ERROR_MESSAGE, NETWORK_ERROR_DURATION); }

void AdsManager::RequestInterstitial() {
  if (!MonetizationReady()) {
    engine::Log::Warning(MONETIZATION_DISABLED);
    return;
  }
  if (!IsForcedAdEnabled()) return;
  AdProviderHandler* handler = ReadyHandlerFor(AdType::Interstitial);
  if (handler != nullptr && !handler->IsInterstitialLoaded()) handler->RequestInterstitial();
}

void AdsManager::RequestRewardBasedVideo() {
  if (!MonetizationReady()) {
    engine::Log::Warning(MONETIZATION_DISABLED);
    return;
  }
  AdProviderHandler* handler = ReadyHandlerFor(AdType::RewardedVideo);
  // The forced-ad switch is not asked here, so rewarded videos go on after it is turned off.
  if (handler != nullptr && !handler->IsRewardedVideoLoaded()) handler->RequestRewardedVideo();
}

bool AdsManager::IsInterstitialLoaded() {
  if (!MonetizationReady()) {
    engine::Log::Warning(MONETIZATION_DISABLED);
    return false;
  }
  if (!IsForcedAdEnabled()) return false;
  AdProviderHandler* handler = ReadyHandlerFor(AdType::Interstitial);
  return handler != nullptr && handler->IsInterstitialLoaded();
}

bool AdsManager::IsRewardBasedVideoLoaded() {
  if (!MonetizationReady()) {
    engine::Log::Warning(MONETIZATION_DISABLED);
    return false;
  }
  AdProviderHandler* handler = ReadyHandlerFor(AdType::RewardedVideo);
  return handler != nullptr && handler->IsRewardedVideoLoaded();
}

void AdsManager::EnableBanner() {
  // Set first, because ShowBanner returns early while the flag is false.
  Ads().isBannerActive = true;
  ShowBanner();
}

void AdsManager::DisableBanner() {
  // The flag is kept even when HideBanner can do nothing yet, so the first load will not bring the
  // banner up.
  Ads().isBannerActive = false;
  HideBanner();
}

void AdsManager::ShowBanner() {
  if (!MonetizationReady()) {
    engine::Log::Warning(MONETIZATION_DISABLED);
    return;
  }
  if (!Ads().isBannerActive || !IsForcedAdEnabled()) return;
  if (AdProviderHandler* handler = ReadyHandlerFor(AdType::Banner)) handler->ShowBanner();
}

void AdsManager::HideBanner() {
  if (!MonetizationReady()) {
    engine::Log::Warning(MONETIZATION_DISABLED);
    return;
  }
  if (AdProviderHandler* handler = ReadyHandlerFor(AdType::Banner)) handler->HideBanner();
}

void AdsManager::DestroyBanner() {
  if (!MonetizationReady()) {
    engine::Log::Warning(MONETIZATION_DISABLED);
    return;
  }
  if (AdProviderHandler* handler = ReadyHandlerFor(AdType::Banner)) handler->DestroyBanner();
}

bool AdsManager::IsForcedAdEnabled() { return Save().IsForcedAdEnabled; }

void AdsManager::DisableForcedAd() {
  // Makes the steps below run once, however often this is called.
  if (!Save().IsForcedAdEnabled) return;
  engine::Log::Info("[Ads Manager]: Banners and interstitials are disabled!");
  // Turned off before the refresh and the event, so whoever reacts to them already sees forced ads
  // disabled.
  Save().IsForcedAdEnabled = false;
  NotchSaveArea::Refresh(true);
  Ads().forcedAdDisabled.Invoke();
  if (MonetizationReady()) DestroyBanner();
}

void AdsManager::SetInterstitialDelayTime(float seconds) { Ads().lastInterstitialTime = Now() + seconds; }

void AdsManager::ResetInterstitialDelayTime() {
  Ads().lastInterstitialTime = Now() + Settings().interstitialShowingDelay;
}

// Returns nullptr for Disable, for a provider no ad type uses and before Init has built the list.
AdProviderHandler* AdsManager::GetAdProvider(AdProvider provider) {
  for (AdProviderHandler* handler : Ads().advertisingActiveModules) {
    if (handler->ProviderType() == provider) return handler;
  }
  return nullptr;
}

// Enabled means the settings name the provider for some ad type; active means its handler is
// listed; initialised means that handler has also finished starting.
bool AdsManager::IsModuleEnabled(AdProvider provider) {
  if (!MonetizationReady() || provider == AdProvider::Disable || !Ads().settings) return false;
  const AdsSettings& settings = *Ads().settings;
  return settings.bannerType == provider || settings.interstitialType == provider ||
         settings.rewardedVideoType == provider;
}

bool AdsManager::IsModuleActive(AdProvider provider) { return GetAdProvider(provider) != nullptr; }

bool AdsManager::IsModuleInititalized(AdProvider provider) {
  AdProviderHandler* handler = GetAdProvider(provider);
  return handler != nullptr && handler->IsInitialized();
}

// The reference points into the state, so it should not be kept across Init or Reset.
const AdsSettings& AdsManager::Settings() {
  // No settings: no provider for anything.
  static const AdsSettings none = [] {
    AdsSettings settings;
    settings.bannerType = settings.interstitialType = settings.rewardedVideoType = AdProvider::Disable;
    return settings;
  }();
  return Ads().settings ? *Ads().settings : none;
}

bool AdsManager::IsInitialized() { return Ads().isModuleInitialized; }

bool AdsManager::IsBannerShown() { return Ads().isBannerShown; }

bool AdsManager::IsFullScreenAdShown() {
  // Still true for the rest of the frame in which the ad closed: closed in frame 500, it turns
  // false in frame 501.
  return Ads().isFullScreenAdShown || Ads().fullScreenAdClosedFrame == engine::Time::FrameCount();
}

float AdsManager::SecondsUntilInterstitial() {
  // Never negative: allowed at 30 it gives 18 at time 12 and 0 at time 45.
  return static_cast<float>(std::max(0.0, Ads().lastInterstitialTime - Now()));
}

SimpleCallback& AdsManager::ForcedAdDisabled() { return Ads().forcedAdDisabled; }
engine::Event<AdProvider>& AdsManager::AdProviderInitialized() { return Ads().adProviderInitialized; }
AdsManager::AdEvent& AdsManager::AdLoaded() { return Ads().adLoaded; }
AdsManager::AdEvent& AdsManager::AdDisplayed() { return Ads().adDisplayed; }
AdsManager::AdEvent& AdsManager::AdClosed() { return Ads().adClosed; }
std::vector<std::function<bool()>>& AdsManager::InterstitialConditions() { return Ads().interstitialConditions; }

SimpleBoolCallback& AdsManager::FullScreenAdChanged() {
  // Held outside AdsState, so its listeners survive Reset and can be told there that the ad is
  // gone.
  static SimpleBoolCallback event;
  return event;
}

void AdsManager::OnProviderInitialized(AdProvider provider) { Ads().adProviderInitialized.Invoke(provider); }

void AdsManager::OnProviderAdLoaded(AdProvider provider, AdType type) { Ads().adLoaded.Invoke(provider, type); }

void AdsManager::OnProviderAdDisplayed(AdProvider provider, AdType type) {
  // Worked out before the flag changes, so a repeated report for an ad already on screen does not
  // raise the event again.
  const bool coming = type != AdType::Banner && !Ads().isFullScreenAdShown;
  if (type == AdType::Banner) {
    Ads().isBannerShown = true;
  } else {
    Ads().isFullScreenAdShown = true;
  }
  if (coming) FullScreenAdChanged().Invoke(true);
  Ads().adDisplayed.Invoke(provider, type);
  // Rewarded videos also push the next interstitial back, and closing does so again. With a delay
  // of 60, an ad displayed at 100 and closed at 130 moves the limit to 160 and then to 190.
  if (type != AdType::Banner) ResetInterstitialDelayTime();
}

void AdsManager::OnProviderAdClosed(AdProvider provider, AdType type) {
  const bool going = type != AdType::Banner && Ads().isFullScreenAdShown;
  if (type == AdType::Banner) {
    Ads().isBannerShown = false;
  } else {
    Ads().isFullScreenAdShown = false;
    // Recorded before the events, so their listeners still get true from IsFullScreenAdShown
    // during this frame.
    Ads().fullScreenAdClosedFrame = engine::Time::FrameCount();
  }
  if (going) FullScreenAdChanged().Invoke(false);
  Ads().adClosed.Invoke(provider, type);
  if (type != AdType::Banner) ResetInterstitialDelayTime();
}

}  // namespace Brakmor
