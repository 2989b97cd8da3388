#pragma once
// The tween driver. One `Tween` component, on an object that survives scene
// changes, advances three lists of cases inside the engine frame:
//   per-frame list  - AfterUpdate hook: after every component's Update, with
//                     the frame's scaled and real interval; counts delays;
//   fixed-step list - FixedStep hook: once per physics step, after every
//                     FixedUpdate, with the step length;
//   late list       - AfterLateUpdate hook: after every LateUpdate.
// Hooks rather than the component's own Update calls, so the passes come after
// all other components whatever their creation order.
//
// The lists are static state behind static operations; Init resets all of it
// (each test builds a fresh engine and calls Init). The component also hosts
// the deferred routines other services start through InvokeCoroutine.
#include <functional>
#include <memory>

#include "core/tween/TweenCase.h"
#include "core/tween/TweenCaseCollection.h"
#include "core/tween/TweenList.h"
#include "core/tween/UpdateMethod.h"
#include "engine/events/Event.h"
#include "engine/math/Color.h"
#include "engine/objects/Component.h"
#include "engine/routines/Routine.h"

namespace Brakmor {

using TweenFloatCallback = std::function<void(float)>;
using TweenColorCallback = std::function<void(engine::Color)>;
using TweenConditionCallback = std::function<void(TweenCase&)>;

class Tween final : public engine::Component {
 public:
  static constexpr int DEFAULT_UPDATE_COUNT = 300;
  static constexpr int DEFAULT_FIXED_COUNT = 30;
  static constexpr int DEFAULT_LATE_COUNT = 0;

  // Empties everything (cases still registered are left killed, without
  // callbacks) and allocates the three slot arrays with exactly these lengths.
  static void Init(int updateCount, int fixedCount, int lateCount, bool systemLogs);

  // The driver component, or nullptr before one was created.
  static Tween* Instance();

  static void AddTween(const TweenCaseRef& tween, UpdateMethod tweenType);
  static void MarkKilled(TweenCaseRef tween);

  static void Pause(UpdateMethod tweenType);
  static void Resume(UpdateMethod tweenType);
  static void PauseAll();
  static void ResumeAll();
  static void Remove(UpdateMethod tweenType);
  static void RemoveAll();

  // Every case registered until EndTweenCaseCollection joins the collection.
  static std::shared_ptr<TweenCaseCollection> BeginTweenCaseCollection();
  static void EndTweenCaseCollection();

  // Calls back after `delay` seconds. With a delay of 0 or less the callback
  // runs at once and no case is returned.
  static TweenCaseRef DelayedCall(float delay, TweenCallback callback, bool unscaledTime = false,
                                  UpdateMethod tweenType = UpdateMethod::Update);
  // Calls back in the first pass that finds at least framesOffset passes run
  // since the request. A case asked for during a pass waits for the next, so
  // there offsets 0 and 1 both call back in the next pass. None for a list
  // value other than the three lists.
  static TweenCaseRef NextFrame(TweenCallback callback, int framesOffset = 1, bool unscaledTime = false,
                                UpdateMethod tweenType = UpdateMethod::Update);
  static TweenCaseRef DoFloat(float startValue, float resultValue, float time, TweenFloatCallback callback,
                              float delay = 0.0f, bool unscaledTime = false,
                              UpdateMethod tweenType = UpdateMethod::Update);
  static TweenCaseRef DoColor(engine::Color startValue, engine::Color resultValue, float time,
                              TweenColorCallback callback, bool unscaledTime = false,
                              UpdateMethod tweenType = UpdateMethod::Update);
  // The callback gets the case every step and calls Complete on it when its
  // condition holds.
  static TweenCaseRef DoWaitForCondition(TweenConditionCallback callback, bool unscaledTime = false,
                                         UpdateMethod tweenType = UpdateMethod::Update);

  // Deferred routines hosted by the driver's object (logged and refused when
  // there is no driver).
  static engine::RoutineHandle InvokeCoroutine(engine::Routine routine);
  static void StopCustomCoroutine(engine::RoutineHandle handle);

  // Stops every routine of the driver and empties the three lists.
  static void DestroyObject();

  // Read-only views for diagnostics and tests.
  static const TweenList& List(UpdateMethod tweenType);
  static int FramesCount(UpdateMethod tweenType) { return List(tweenType).FramesCount(); }
  static bool SystemLogs();

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  engine::EventToken updateHook = 0;
  engine::EventToken fixedHook = 0;
  engine::EventToken lateHook = 0;
};

}  // namespace Brakmor
