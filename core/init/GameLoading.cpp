/*
 * Runs the loading phase as a coroutine that is resumed frame by frame, with its progress kept in
 * one static record. The public calls only read or change that record, raise its events or start
 * the routine, so other code steers a running load through it. Both ways of loading share the
 * routine and differ in whether the scene part runs.
 */
#include "core/init/GameLoading.h"

#include "core/tween/Tween.h"
#include "engine/log/Log.h"
#include "engine/loop/Engine.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"

namespace Brakmor {
namespace {

// The routine never removes tasks, so a later run walks the same list from its start; Reset is
// what empties it.
struct LoadingState {
  std::vector<std::shared_ptr<LoadingTask>> loadingTasks;
  std::shared_ptr<engine::SceneLoad> loadingOperation;
  bool isReadyToHide = false;
  bool manualControlMode = false;
  std::string loadingMessage;
  GameLoading::LoadingCallback onLoading;
  SimpleCallback onLoadingFinished;
  TweenCaseRef manualControlWarning;
};

LoadingState& Loading() {
  static LoadingState state;
  return state;
}

// Step 3: the load of the scene after the active one, activation held back;
// nullptr when the build order has no such scene.
std::shared_ptr<engine::SceneLoad> StartSceneLoad() {
  engine::Engine* engine = engine::Engine::Current();
  if (engine == nullptr) return nullptr;
  const int nextIndex = engine->ActiveScene().BuildIndex() + 1;
  const bool beyondBuild = nextIndex >= engine->SceneCountInBuild();
  // With scene 0 active the next index is 1: a build of one scene logs the error and loads
  // nothing. Too few loaded scenes alone only logs, and the load still starts.
  if (engine->LoadedSceneCount() < nextIndex || beyondBuild) {
    engine::Log::Error("[Loading]: First scene is missing!");
  }
  // Asking for a scene the build lacks would leave the routine waiting for
  // a load that never comes; without one it only keeps the minimum time.
  if (beyondBuild) return nullptr;
  std::shared_ptr<engine::SceneLoad> load = engine->LoadSceneAsync(nextIndex);
  if (load) load->SetAllowSceneActivation(false);
  return load;
}

// The callback is taken by value because the routine outlives the call that started it; a
// reference would dangle after the first suspension.
engine::Routine LoadingRoutine(bool loadScene, SimpleCallback onSceneLoaded) {
  LoadingState& state = Loading();
  // A mark made before this point is lost, while one made during the tasks or the scene load still
  // counts.
  state.isReadyToHide = false;
  const float startTime = engine::Time::RealtimeSinceStartup();

  // Uses an index and rereads the size on each pass, since tasks may be added while the routine is
  // suspended and the vector may then reallocate.
  for (size_t position = 0; position < state.loadingTasks.size();) {
    const std::shared_ptr<LoadingTask> task = state.loadingTasks[position];
    if (task && !task->IsActive()) task->Activate();
    // A null entry is stepped over at the cost of a frame; a task that never finishes holds the
    // loading here.
    if (!task || task->IsFinished()) ++position;
    co_await engine::NextFrame{};
  }

  if (loadScene) {
    const float minimumEndTime = startTime + GameLoading::MINIMUM_LOADING_TIME;
    state.loadingOperation = StartSceneLoad();
    while (true) {
      const float currentTime = engine::Time::RealtimeSinceStartup();
      const std::shared_ptr<engine::SceneLoad>& load = state.loadingOperation;
      // Both conditions must hold: a load done after 1.2 s still waits until 2 s, one done after 3
      // s ends the loop then.
      if ((load == nullptr || load->IsDone()) && currentTime >= minimumEndTime) break;
      state.onLoading.Invoke(1.0f, state.loadingMessage);
      // Activation does not wait for the minimum time, so the new scene can already be running
      // while this loop goes on.
      if (load && load->Progress() >= 0.9f) load->SetAllowSceneActivation(true);
      co_await engine::NextFrame{};
    }

    if (state.manualControlMode) {
      // The delayed call only logs and the wait below has no time limit. It is not cancelled when
      // the mark arrives, so it checks the flag itself.
      state.manualControlWarning = Tween::DelayedCall(GameLoading::MANUAL_CONTROL_WARNING_DELAY, [] {
        if (!Loading().isReadyToHide) {
          engine::Log::Error(
              "[Loading]: Seems like you forget to call MarkAsReadyToHide method to finish the loading process.");
        }
      });
      while (!state.isReadyToHide) co_await engine::NextFrame{};
    }

    // "Done" goes to the subscribers without being stored, so LoadingMessage() keeps the last
    // message set.
    state.onLoading.Invoke(1.0f, "Done");
    co_await engine::NextFrame{};
  }

  onSceneLoaded.Invoke();
  state.onLoadingFinished.Invoke();
}

}  // namespace

void GameLoading::LoadGameScene(SimpleCallback onSceneLoaded) {
  SetLoadingMessage("Loading..");
  Tween::InvokeCoroutine(LoadingRoutine(true, std::move(onSceneLoaded)));
}

void GameLoading::SimpleLoad(SimpleCallback onSceneLoaded) {
  Tween::InvokeCoroutine(LoadingRoutine(false, std::move(onSceneLoaded)));
}

void GameLoading::AddTask(std::shared_ptr<LoadingTask> task) { Loading().loadingTasks.push_back(std::move(task)); }

void GameLoading::SetLoadingMessage(const std::string& message) {
  LoadingState& state = Loading();
  state.loadingMessage = message;
  // The operation is kept after it completes, so later messages carry its progress until another
  // load replaces it or Reset runs.
  const float progress = state.loadingOperation ? state.loadingOperation->Progress() : 0.0f;
  state.onLoading.Invoke(progress, state.loadingMessage);
}

void GameLoading::MarkAsReadyToHide() { Loading().isReadyToHide = true; }
void GameLoading::EnableManualControlMode() { Loading().manualControlMode = true; }

GameLoading::LoadingCallback& GameLoading::OnLoading() { return Loading().onLoading; }
SimpleCallback& GameLoading::OnLoadingFinished() { return Loading().onLoadingFinished; }

bool GameLoading::IsReadyToHide() { return Loading().isReadyToHide; }
bool GameLoading::ManualControlMode() { return Loading().manualControlMode; }
const std::string& GameLoading::LoadingMessage() { return Loading().loadingMessage; }
std::shared_ptr<engine::SceneLoad> GameLoading::LoadingOperation() { return Loading().loadingOperation; }

void GameLoading::Reset() {
  LoadingState& state = Loading();
  // Killed before the record is replaced; otherwise the call would later find the fresh flag false
  // and log a false error.
  if (state.manualControlWarning) state.manualControlWarning->Kill();
  state = LoadingState{};
}

}  // namespace Brakmor
