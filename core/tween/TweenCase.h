#pragma once
// One animation or deferred call: it advances a normalised progress `state`
// (0 at the start, 1 or more once complete) over `duration` seconds, maps it
// through an easing function and applies the result to its target.
//
// Cases are always owned by shared pointers (TweenCaseRef): the driver's slot
// holds one reference while the case is registered and callers may keep
// theirs as long as they like. A case that has ended is simply inert; killing
// or completing it again touches no list.
//
// Lifecycle: created -> registered by StartTween (IsActive) -> waiting its
// delay -> advancing -> completed (final value, callbacks) -> killed
// (IsActive false) -> removed from its slot at the end of the next pass over
// its list (ActiveID -1). A case is used once; the driver may reuse the
// object for a new case only when nobody holds it any more (CaseRecycler).
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "core/common/SimpleCallback.h"
#include "core/tween/AnimationCurve.h"
#include "core/tween/Ease.h"
#include "core/tween/UpdateMethod.h"
#include "engine/objects/GameObject.h"

namespace Brakmor {

class TweenCase;
using TweenCaseRef = std::shared_ptr<TweenCase>;
using TweenCallback = std::function<void()>;

class TweenCase : public std::enable_shared_from_this<TweenCase> {
 public:
  virtual ~TweenCase() = default;
  TweenCase(const TweenCase&) = delete;
  TweenCase& operator=(const TweenCase&) = delete;

  // Registers the case in the list named by its update method. A case that is
  // already registered or was killed is not registered again.
  virtual TweenCaseRef StartTween();
  // Whether the case may still run (false once its target is gone).
  virtual bool Validate() = 0;
  // Applies the current progress to the target.
  virtual void Invoke(float deltaTime) = 0;
  // Applies the final value.
  virtual void DefaultComplete() = 0;

  // Chained setters.
  TweenCaseRef SetEasing(Ease::Type type);
  TweenCaseRef SetCurveEasing(const AnimationCurve& curve);
  TweenCaseRef SetCustomEasing(std::shared_ptr<const IEasingFunction> function);
  TweenCaseRef SetDelay(float seconds);
  TweenCaseRef SetDuration(float seconds);
  TweenCaseRef SetUnscaledMode(bool unscaled);
  // The list has to be chosen before StartTween; a registered case keeps its
  // list (moving it would leave its slot behind in the old one).
  TweenCaseRef SetUpdateMethod(UpdateMethod method);
  // Completion callbacks run in the order they were added.
  TweenCaseRef OnComplete(TweenCallback callback);
  // Runs the callback on the first step that takes progress to t or beyond
  // (a step that completes the case looks at no progress points).
  TweenCaseRef OnTimeReached(float t, TweenCallback callback);
  TweenCaseRef Pause();
  TweenCaseRef Resume();
  TweenCaseRef Reset();  // progress back to 0, nothing else

  // Stops the case without completion callbacks; a second Kill does nothing.
  void Kill();
  // Marks the case complete; the final value and the callbacks follow on its
  // next pass.
  void Complete();

  // Eased progress, not clamped.
  float Interpolate(float p) const { return easeFunction->Interpolate(p); }
  // Advances progress by deltaTime seconds (at most 1 per step).
  void UpdateState(float deltaTime);

  std::int32_t ActiveID() const { return activeID; }
  bool IsActive() const { return isActive; }
  float CurrentDelay() const { return currentDelay; }
  float Delay() const { return delay; }
  float State() const { return state; }
  UpdateMethod GetUpdateMethod() const { return updateMethod; }
  float Duration() const { return duration; }
  bool IsPaused() const { return isPaused; }
  bool IsUnscaled() const { return isUnscaled; }
  bool IsCompleted() const { return isCompleted; }
  bool IsKilling() const { return isKilling; }
  engine::GameObject* ParentObject() const { return parentObject.Get(); }

 protected:
  TweenCase();
  // Back to the state of a new case, for reuse by a recycler.
  void Renew();

  struct CallbackData {
    TweenCallback callback;
    float t;
  };

  std::int32_t activeID = -1;  // slot index while registered, -1 otherwise
  bool isActive = false;
  float currentDelay = 0.0f;  // seconds of delay already waited
  float delay = 0.0f;         // seconds before progress starts
  float state = 0.0f;
  UpdateMethod updateMethod = UpdateMethod::Update;
  float duration = 0.0f;  // seconds from progress 0 to 1
  bool isPaused = false;
  bool isUnscaled = false;
  bool isCompleted = false;
  bool isKilling = false;
  std::shared_ptr<const IEasingFunction> easeFunction;
  SimpleCallback tweenCompleted;
  engine::Weak<engine::GameObject> parentObject;  // the animated object; none for code-defined values
  std::vector<CallbackData> callbackData;

 private:
  friend class TweenList;
  friend class Tween;
};

}  // namespace Brakmor
