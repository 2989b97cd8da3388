/*
 * Holds the vibration state of the whole program in one static object and passes play requests to
 * the installed wrapper. SetWrapper has to come before Init, which reads the saved on/off switch
 * and registers the light pattern. The switch is checked here, before a wrapper is called; with no
 * wrapper, requests are dropped.
 */
#include "core/haptic/Haptic.h"

#include "core/haptic/HapticSave.h"
#include "core/save/SaveController.h"
#include "engine/log/Log.h"

namespace Brakmor {
namespace {

struct HapticState {
  std::unique_ptr<BaseHapticWrapper> wrapper;
  HapticSave* save = nullptr;
  bool isActive = true;
  bool initialized = false;
  bool verboseLogging = false;
  SimpleBoolCallback stateChanged;
};

HapticState& Haptics() {
  static HapticState state;
  return state;
}

}  // namespace

const HapticPattern& Haptic::PATTERN_LIGHT() {
  static const HapticPattern pattern{"light", {HapticEvent{1.0f, 0.0f, 0.0f, 0.3f}}};
  return pattern;
}

void Haptic::SetWrapper(std::unique_ptr<BaseHapticWrapper> wrapper) { Haptics().wrapper = std::move(wrapper); }
BaseHapticWrapper* Haptic::Wrapper() { return Haptics().wrapper.get(); }

void Haptic::Init() {
  HapticState& s = Haptics();
  s.save = SaveController::GetSaveObject<HapticSave>(HapticSave::SAVE_NAME);
  // Without a save object vibration counts as on.
  s.isActive = s.save == nullptr || s.save->IsActive;
  if (s.wrapper) {
    s.initialized = true;
    // Init goes before registration because a wrapper may clear its patterns in it, as the browser
    // one does.
    s.wrapper->Init();
    s.wrapper->RegisterPattern(PATTERN_LIGHT());
  } else {
    engine::Log::Warning("[Haptic]: Unsupported platform");
  }
}

// This also destroys the wrapper and drops the StateChanged listeners, so SetWrapper and Init are
// needed again.
void Haptic::Reset() { Haptics() = HapticState{}; }
void Haptic::EnableVerboseLogging() { Haptics().verboseLogging = true; }
bool Haptic::VerboseLogging() { return Haptics().verboseLogging; }
bool Haptic::IsInitialized() { return Haptics().initialized; }

void Haptic::RegisterPattern(const HapticPattern& pattern) {
  if (Haptics().wrapper) Haptics().wrapper->RegisterPattern(pattern);
}

void Haptic::Play(const HapticData& data) { Play(data.Duration, data.Intensity); }

void Haptic::Play(float duration, float intensity) {
  const HapticState& s = Haptics();
  // Zero and negative lengths stop here; the browser wrapper converts the length to unsigned,
  // which is undefined for a negative value of a millisecond or more.
  if (s.isActive && duration > 0.0f && s.wrapper) s.wrapper->Play(duration, intensity);
}

void Haptic::Play(const HapticPattern& pattern) { Play(pattern.ID); }

void Haptic::Play(const std::string& patternID) {
  const HapticState& s = Haptics();
  if (s.isActive && s.wrapper) s.wrapper->Play(patternID);
}

bool Haptic::IsActive() { return Haptics().isActive; }

void Haptic::SetIsActive(bool value) {
  HapticState& s = Haptics();
  s.isActive = value;
  if (s.save != nullptr) s.save->IsActive = value;
  SaveController::MarkAsSaveIsRequired();
  if (s.verboseLogging) {
    engine::Log::Info(engine::Format("[Haptic]: Haptic state changed: {0}", value ? "Active" : "Disabled"));
  }
  // Told last, so a listener that asks IsActive gets the new value; it is told even when the value
  // did not change.
  s.stateChanged.Invoke(value);
}

SimpleBoolCallback& Haptic::StateChanged() { return Haptics().stateChanged; }

}  // namespace Brakmor
