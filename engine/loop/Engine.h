#pragma once
// The running engine: its clocks, scenes, registered components, routines
// and the hooks of the systems that run inside a frame. One engine exists at
// a time (Engine::Current()); tests make one per test and throw it away, so
// no state survives from one test to the next.
#include <deque>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

#include "engine/events/Event.h"
#include "engine/loop/Phase.h"
#include "engine/objects/Component.h"
#include "engine/objects/ObjectId.h"
#include "engine/routines/Routine.h"
#include "engine/scene/SceneDefinition.h"
#include "engine/scene/SceneLoad.h"
#include "engine/time/Time.h"

namespace engine {

class GameObject;
class Scene;

class Engine {
 public:
  Engine();
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  static Engine* Current();

  // Runs one frame. `delta` is the frame interval in seconds; `realDelta`
  // the real time it took (headless runs pass the same value).
  void Frame(float delta, double realDelta);
  void Frame(float delta) { Frame(delta, delta); }

  Clock& GetClock() { return clock; }

  // Scenes. Without a build order the engine has one empty default scene.
  void SetBuildOrder(std::vector<SceneDefinition> scenes);
  int SceneCountInBuild() const { return static_cast<int>(buildOrder.size()); }
  Scene& ActiveScene() { return *activeScene; }
  Scene& PersistentScene() { return *persistentScene; }
  // Loaded scenes, not counting the persistent one.
  int LoadedSceneCount() const { return static_cast<int>(scenes.size()); }
  // Replaces the loaded scenes by this one at the start of the next frame.
  void LoadScene(int buildIndex);
  // Loads in the background; see SceneLoad.
  std::shared_ptr<SceneLoad> LoadSceneAsync(int buildIndex);
  // Off: LoadSceneAsync prepares at once on the calling thread, so that
  // runs at a fixed frame step see a scene arrive on the same frame every
  // time (headless runs, scripted taps). Activation is still held back.
  void SetLoadsInBackground(bool enabled) { loadsInBackground = enabled; }

  // Systems hook into the frame here (see Phase.h).
  EventToken AddHook(Phase phase, std::function<void()> hook);
  void RemoveHook(Phase phase, EventToken token);

  // Tells every active component that the window gained or lost focus.
  void SetFocus(bool hasFocus);

  // Routines (Component::StartRoutine and friends call these).
  RoutineHandle StartRoutine(Component& host, Routine routine);
  void StopRoutine(RoutineHandle handle);
  void StopRoutines(const Component& host);
  size_t RunningRoutineCount() const;

  // Used by GameObject: lifecycle bookkeeping.
  void Register(Component& component);
  void Unregister(Component& component);
  void QueueDestroy(GameObject& object);
  void QueueDestroy(Component& component);
  // Runs the deferred destruction now (end of every frame).
  void DestroyPending();

 private:
  struct RoutineEntry {
    std::uint64_t id;
    Weak<Component> host;
    Routine routine;
    bool stopped = false;
  };
  struct PendingLoad {
    std::shared_ptr<SceneLoad> load;
    std::thread worker;
  };

  // Logs and answers false for an index outside the build order.
  bool InBuildOrder(int buildIndex) const;
  void ActivatePendingScenes();
  void ActivateScene(int buildIndex);
  void RunStarts();
  // Makes `call` on every started, active component that does something in it.
  template <class Call>
  void ForEachCaller(int list, Call call);
  void RunFixedSteps();
  void RunRoutines();
  void CompactRoutines();
  void TearDown(GameObject& object);
  void DestroyScene(Scene& scene);

  Clock clock;
  std::vector<SceneDefinition> buildOrder;
  std::vector<std::unique_ptr<Scene>> scenes;
  std::unique_ptr<Scene> persistentScene;
  Scene* activeScene = nullptr;
  std::vector<std::unique_ptr<Scene>> unloadingScenes;
  std::vector<PendingLoad> pendingLoads;
  bool loadsInBackground = true;

  std::vector<Component*> live;  // registered components, creation order; holes are nullptr
  size_t holes = 0;
  // The registered components not started yet, creation order; holes are
  // nullptr. A frame checks only these for starting, not every live one.
  std::vector<Component*> unstarted;
  size_t unstartedHoles = 0;
  // Per frame call (Component::FrameCall), the registered components that
  // may do something in it, creation order; holes are nullptr.
  std::vector<Component*> callers[Component::FRAME_CALLS];
  size_t callerHoles[Component::FRAME_CALLS] = {};
  std::vector<Weak<GameObject>> destroyQueue;
  std::vector<Weak<Component>> componentDestroyQueue;

  std::deque<RoutineEntry> routines;
  std::uint64_t nextRoutineId = 1;
  int runningRoutines = 0;  // > 0 while routines are being resumed

  Event<> hooks[static_cast<int>(Phase::Count)];
};

}  // namespace engine
