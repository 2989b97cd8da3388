/*
 * Keeps the three tween lists and runs them from engine hooks. The static operations work on one
 * shared state, so cases can be registered or paused without going through the driver component;
 * that component supplies the hooks that advance the lists and hosts routines. The factory
 * functions configure a case first and call StartTween last. Operations that take a list value
 * check it before it is used as an index. Init replaces the contents of the state but leaves the
 * driver and its hooks in place.
 */
#include "core/tween/Tween.h"

#include <array>

#include "core/tween/CaseRecycler.h"
#include "core/tween/SystemTweenCases.h"
#include "engine/log/Log.h"
#include "engine/loop/Engine.h"
#include "engine/objects/GameObject.h"
#include "engine/time/Time.h"

namespace Brakmor {
namespace {

struct TweenState {
  // The order must match the numeric values of UpdateMethod, because ListOf uses the enum value as
  // the index; Init fills the same positions.
  std::array<TweenList, 3> lists{TweenList("update", Tween::DEFAULT_UPDATE_COUNT),
                                 TweenList("fixed", Tween::DEFAULT_FIXED_COUNT),
                                 TweenList("late", Tween::DEFAULT_LATE_COUNT)};
  std::shared_ptr<TweenCaseCollection> activeTweenCaseCollection;
  bool isActiveTweenCaseCollectionEnabled = false;
  bool systemLogs = false;  // stored from start-up; nothing reads it yet
  CaseRecycler<SystemTweenCases::Default> delayedCalls;
  CaseRecycler<SystemTweenCases::NextFrameCase> nextFrameCalls;
};

// Built on the first call, so the lists exist with their default lengths even if Init has not run
// yet.
TweenState& State() {
  static TweenState state;
  return state;
}

engine::Weak<Tween>& InstanceRef() {
  static engine::Weak<Tween> instance;
  return instance;
}

// The enum can hold a number outside its named values, for instance from a cast: 2 passes, while
// -1 and 3 are refused.
bool IsList(UpdateMethod tweenType) {
  const auto index = static_cast<std::int32_t>(tweenType);
  return index >= 0 && index < 3;
}

// Does no range check, so callers must test IsList first or pass a named value.
TweenList& ListOf(UpdateMethod tweenType) { return State().lists[static_cast<size_t>(tweenType)]; }

}  // namespace

// The old lists are cleared before they are replaced, so their cases are ended rather than just
// dropped. The hooks stay valid across this call because they look their list up on every pass and
// hold no reference to it.
void Tween::Init(int updateCount, int fixedCount, int lateCount, bool systemLogs) {
  TweenState& state = State();
  for (TweenList& list : state.lists) list.Clear();
  state.lists[0] = TweenList("update", updateCount);
  state.lists[1] = TweenList("fixed", fixedCount);
  state.lists[2] = TweenList("late", lateCount);
  state.activeTweenCaseCollection.reset();
  state.isActiveTweenCaseCollectionEnabled = false;
  state.systemLogs = systemLogs;
  state.delayedCalls.Clear();
  state.nextFrameCalls.Clear();
}

Tween* Tween::Instance() { return InstanceRef().Get(); }

bool Tween::SystemLogs() { return State().systemLogs; }

// An unknown value gives the per-frame list, since a reference has to be returned; FramesCount
// inherits this fallback.
const TweenList& Tween::List(UpdateMethod tweenType) {
  return IsList(tweenType) ? ListOf(tweenType) : ListOf(UpdateMethod::Update);
}

void Tween::Awake() {
  // A second driver stops here without adding hooks; otherwise each list would advance twice per
  // frame.
  if (Instance() != nullptr) return;
  InstanceRef() = this;
  GetGameObject().DontDestroyOnLoad();
  engine::Engine* engine = engine::Engine::Current();
  if (engine == nullptr) return;
  // The final argument is true for this list alone, making its pass the one that counts delays.
  updateHook = engine->AddHook(engine::Phase::AfterUpdate, [] {
    ListOf(UpdateMethod::Update).RunPass(engine::Time::DeltaTime(), engine::Time::UnscaledDeltaTime(), true);
  });
  fixedHook = engine->AddHook(engine::Phase::FixedStep, [] {
    ListOf(UpdateMethod::FixedUpdate)
        .RunPass(engine::Time::DeltaTime(), engine::Time::UnscaledDeltaTime(), false);
  });
  lateHook = engine->AddHook(engine::Phase::AfterLateUpdate, [] {
    ListOf(UpdateMethod::LateUpdate).RunPass(engine::Time::DeltaTime(), engine::Time::UnscaledDeltaTime(), false);
  });
}

void Tween::OnDestroy() {
  // A duplicate that never became the instance must not remove the hooks or reset the reference of
  // the real driver.
  if (InstanceRef().Get() != this) return;
  if (engine::Engine* engine = engine::Engine::Current()) {
    engine->RemoveHook(engine::Phase::AfterUpdate, updateHook);
    engine->RemoveHook(engine::Phase::FixedStep, fixedHook);
    engine->RemoveHook(engine::Phase::AfterLateUpdate, lateHook);
  }
  InstanceRef().Reset();
}

// Null cases and unknown list values are ignored, and such a case does not join the open
// collection either.
void Tween::AddTween(const TweenCaseRef& tween, UpdateMethod tweenType) {
  if (!tween || !IsList(tweenType)) return;
  ListOf(tweenType).AddTween(tween);
  TweenState& state = State();
  if (state.isActiveTweenCaseCollectionEnabled && state.activeTweenCaseCollection) {
    state.activeTweenCaseCollection->AddTween(tween);
  }
}

// The list is found from the case's own updateMethod, so that field must still name the list the
// case was added to.
void Tween::MarkKilled(TweenCaseRef tween) {
  if (tween && IsList(tween->updateMethod)) ListOf(tween->updateMethod).MarkKilled(std::move(tween));
}

void Tween::Pause(UpdateMethod tweenType) {
  if (IsList(tweenType)) ListOf(tweenType).SetPaused(true);
}

void Tween::Resume(UpdateMethod tweenType) {
  if (IsList(tweenType)) ListOf(tweenType).SetPaused(false);
}

void Tween::PauseAll() {
  for (TweenList& list : State().lists) list.SetPaused(true);
}

void Tween::ResumeAll() {
  for (TweenList& list : State().lists) list.SetPaused(false);
}

void Tween::Remove(UpdateMethod tweenType) {
  if (IsList(tweenType)) ListOf(tweenType).KillAll();
}

void Tween::RemoveAll() {
  for (TweenList& list : State().lists) list.KillAll();
}

// Collections do not nest: a second Begin replaces the first, which receives no more cases but
// lives on while its caller holds it.
std::shared_ptr<TweenCaseCollection> Tween::BeginTweenCaseCollection() {
  TweenState& state = State();
  state.activeTweenCaseCollection = std::make_shared<TweenCaseCollection>();
  state.isActiveTweenCaseCollectionEnabled = true;
  return state.activeTweenCaseCollection;
}

void Tween::EndTweenCaseCollection() {
  TweenState& state = State();
  state.isActiveTweenCaseCollectionEnabled = false;
  state.activeTweenCaseCollection.reset();
}

TweenCaseRef Tween::DelayedCall(float delay, TweenCallback callback, bool unscaledTime, UpdateMethod tweenType) {
  if (delay <= 0.0f) {
    if (callback) callback();
    return nullptr;
  }
  // The wait becomes the case's duration, not its delay: a call with 2 seconds is a case of length
  // 2 whose completion runs the callback. A reused case is renewed before the new settings are
  // applied.
  auto tween = State().delayedCalls.Take([] { return std::make_shared<SystemTweenCases::Default>(); },
                                         [](SystemTweenCases::Default& used) { used.Renew(); });
  tween->SetDuration(delay);
  tween->OnComplete(std::move(callback));
  tween->SetUnscaledMode(unscaledTime);
  tween->SetUpdateMethod(tweenType);
  return tween->StartTween();
}

TweenCaseRef Tween::NextFrame(TweenCallback callback, int framesOffset, bool unscaledTime, UpdateMethod tweenType) {
  if (!IsList(tweenType)) return nullptr;
  // Both lambdas move from the same captured callback, so this relies on Take running just one of
  // them per call.
  auto tween = State().nextFrameCalls.Take(
      [&] { return std::make_shared<SystemTweenCases::NextFrameCase>(std::move(callback), framesOffset); },
      [&](SystemTweenCases::NextFrameCase& used) { used.Renew(std::move(callback), framesOffset); });
  tween->SetUnscaledMode(unscaledTime);
  tween->SetUpdateMethod(tweenType);
  return tween->StartTween();
}

// Unlike DelayedCall, the wait and the running time are set separately, and a new case is
// allocated on every call.
TweenCaseRef Tween::DoFloat(float startValue, float resultValue, float time, TweenFloatCallback callback,
                            float delay, bool unscaledTime, UpdateMethod tweenType) {
  auto tween = std::make_shared<SystemTweenCases::Float>(startValue, resultValue, std::move(callback));
  tween->SetDelay(delay);
  tween->SetDuration(time);
  tween->SetUnscaledMode(unscaledTime);
  tween->SetUpdateMethod(tweenType);
  return tween->StartTween();
}

TweenCaseRef Tween::DoColor(engine::Color startValue, engine::Color resultValue, float time,
                            TweenColorCallback callback, bool unscaledTime, UpdateMethod tweenType) {
  auto tween = std::make_shared<SystemTweenCases::ColorCase>(startValue, resultValue, std::move(callback));
  tween->SetDuration(time);
  tween->SetUnscaledMode(unscaledTime);
  tween->SetUpdateMethod(tweenType);
  return tween->StartTween();
}

TweenCaseRef Tween::DoWaitForCondition(TweenConditionCallback callback, bool unscaledTime, UpdateMethod tweenType) {
  auto tween = std::make_shared<SystemTweenCases::Condition>(std::move(callback));
  // Elapsed time must not end the case; it runs until the callback completes it or it is killed.
  tween->SetDuration(SystemTweenCases::INFINITE_DURATION);
  tween->SetUnscaledMode(unscaledTime);
  tween->SetUpdateMethod(tweenType);
  return tween->StartTween();
}

// Without a driver the caller gets an empty handle and the routine is discarded unstarted.
engine::RoutineHandle Tween::InvokeCoroutine(engine::Routine routine) {
  Tween* instance = Instance();
  if (instance == nullptr) {
    engine::Log::Error("[Tween]: There is no tween driver to run the routine on.");
    return {};
  }
  return instance->StartRoutine(std::move(routine));
}

void Tween::StopCustomCoroutine(engine::RoutineHandle handle) {
  if (Tween* instance = Instance()) instance->StopRoutine(handle);
}

// The lists are emptied even when no driver exists. Unlike Init, this keeps the recyclers, the
// open collection and the list lengths set earlier.
void Tween::DestroyObject() {
  if (Tween* instance = Instance()) instance->StopAllRoutines();
  for (TweenList& list : State().lists) list.Clear();
}

}  // namespace Brakmor
