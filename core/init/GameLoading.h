#pragma once
// The loading phase between start-up and the game scene. LoadGameScene runs
// the loading routine on the tween driver, one step per frame:
//   1. remember the real time since start-up;
//   2. run the loading tasks one after another: a task starts only in the
//      frame after the one before it finished, and even a task that
//      finishes at once costs a frame;
//   3. load the next scene of the build order in the background with its
//      activation held back;
//   4. each frame raise OnLoading(1, message) and, once the load has
//      prepared the scene (progress 0.9), let it activate; go on until the
//      scene is active and MINIMUM_LOADING_TIME of real time has passed
//      since step 1;
//   5. in manual control mode wait until the game scene calls
//      MarkAsReadyToHide (an error is logged if it has not after 10 s);
//   6. raise OnLoading(1, "Done"), wait a frame;
//   7. run the caller's callback, raise OnLoadingFinished.
//
// Static state for the whole run; Reset empties it (the start-up object does
// so when it registers).
#include <memory>
#include <string>
#include <vector>

#include "core/common/SimpleCallback.h"
#include "core/init/LoadingTask.h"
#include "engine/events/Event.h"
#include "engine/scene/SceneLoad.h"

namespace Brakmor {

class GameLoading {
 public:
  static constexpr float MINIMUM_LOADING_TIME = 2.0f;      // seconds of real time
  static constexpr float MANUAL_CONTROL_WARNING_DELAY = 10.0f;  // seconds

  using LoadingCallback = engine::Event<float, const std::string&>;

  static void LoadGameScene(SimpleCallback onSceneLoaded = {});
  // Runs the tasks (step 2), then step 7; loads no scene.
  static void SimpleLoad(SimpleCallback onSceneLoaded = {});

  // Appends a task; tasks run in the order added.
  static void AddTask(std::shared_ptr<LoadingTask> task);
  // Sets the message and raises OnLoading with the load's progress (0 when
  // no load runs).
  static void SetLoadingMessage(const std::string& message);
  static void MarkAsReadyToHide();
  static void EnableManualControlMode();

  static LoadingCallback& OnLoading();
  static SimpleCallback& OnLoadingFinished();

  static bool IsReadyToHide();
  static bool ManualControlMode();
  static const std::string& LoadingMessage();
  // The background load of the game scene, or nullptr before step 3.
  static std::shared_ptr<engine::SceneLoad> LoadingOperation();

  // No tasks, no load, no subscribers, flags off.
  static void Reset();
};

}  // namespace Brakmor
