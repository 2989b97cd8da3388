/*
 * Drives the game one frame at a time: due scenes are activated, then Start calls, input, fixed
 * steps, updates, routines and hooks run in a set order, and queued destruction comes last.
 * Components enter through Register, which puts raw pointers into lists. Unregister only blanks
 * their slots, so passes walking the lists by index stay valid, and the gaps are closed later.
 * Destroying follows the same idea: QueueDestroy collects weak references, and DestroyPending
 * sends the farewell calls before it frees anything. Routines are likewise marked stopped first
 * and erased once none is being resumed.
 */
#include "engine/loop/Engine.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {
Engine* current = nullptr;
}

// The newest engine becomes the current one even if another is still alive. Both starting scenes
// carry build index -1, which InBuildOrder refuses, so neither can be asked for by index.
Engine::Engine() {
  if (current != nullptr) Log::Error("[Engine]: a second engine replaces the running one");
  current = this;
  Input::Reset();
  persistentScene = std::make_unique<Scene>("DontDestroyOnLoad", -1);
  scenes.push_back(std::make_unique<Scene>("Default", -1));
  activeScene = scenes.back().get();
}

Engine::~Engine() {
  // Workers are joined first, because destroying a std::thread that is still joinable ends the
  // process.
  for (PendingLoad& pending : pendingLoads) {
    if (pending.worker.joinable()) pending.worker.join();
  }
  DestroyPending();
  // Every scene stays in place until all are torn down: an OnDestroy may
  // still make objects, which land in the active scene.
  for (auto& scene : unloadingScenes) DestroyScene(*scene);
  for (auto& scene : scenes) DestroyScene(*scene);
  DestroyScene(*persistentScene);
  DestroyPending();
  routines.clear();
  unloadingScenes.clear();
  scenes.clear();
  persistentScene.reset();
  // An engine made later may already have taken over; it then stays current.
  if (current == this) current = nullptr;
}

Engine* Engine::Current() { return current; }

// ---- scenes ---------------------------------------------------------------

void Engine::SetBuildOrder(std::vector<SceneDefinition> definitions) { buildOrder = std::move(definitions); }

bool Engine::InBuildOrder(int buildIndex) const {
  if (buildIndex >= 0 && buildIndex < SceneCountInBuild()) return true;
  Log::Error(Format("[Engine]: there is no scene {0} in the build order", buildIndex));
  return false;
}

// Runs prepare on the calling thread, so the load is ready when this returns, but the scenes are
// swapped only when a later frame reaches ActivatePendingScenes.
void Engine::LoadScene(int buildIndex) {
  if (!InBuildOrder(buildIndex)) return;
  auto load = std::make_shared<SceneLoad>(buildIndex);
  if (buildOrder[static_cast<size_t>(buildIndex)].prepare) buildOrder[static_cast<size_t>(buildIndex)].prepare();
  load->progress = 0.9f;
  load->prepared = true;
  pendingLoads.push_back({load, std::thread()});
}

std::shared_ptr<SceneLoad> Engine::LoadSceneAsync(int buildIndex) {
  if (!InBuildOrder(buildIndex)) return nullptr;
  auto load = std::make_shared<SceneLoad>(buildIndex);
  // The work holds its own copy of prepare and a share of the load, so it needs nothing from the
  // engine or the build order while it runs on another thread.
  std::function<void()> prepare = buildOrder[static_cast<size_t>(buildIndex)].prepare;
  auto work = [load, prepare] {
    if (prepare) prepare();
    load->progress = 0.9f;
    // Set last, since the frame takes it as the sign that prepare has finished.
    load->prepared = true;
  };
  if (loadsInBackground) {
    pendingLoads.push_back({load, std::thread(work)});
  } else {
    work();
    pendingLoads.push_back({load, std::thread()});
  }
  return load;
}

// Activates each load that is prepared and allowed, in the order of the requests. If loads of
// scenes 2 and 3 are both ready, 2 is built and then at once replaced by 3. A load that is held
// back is stepped over and does not block those behind it.
void Engine::ActivatePendingScenes() {
  for (size_t i = 0; i < pendingLoads.size();) {
    PendingLoad& pending = pendingLoads[i];
    if (!pending.load->prepared || !pending.load->allowActivation) {
      ++i;
      continue;
    }
    if (pending.worker.joinable()) pending.worker.join();
    // Keeps the load alive past the erase. The entry must be gone before the scene is built, as a
    // build function may ask for another load and so change the list.
    std::shared_ptr<SceneLoad> load = pending.load;
    pendingLoads.erase(pendingLoads.begin() + static_cast<std::ptrdiff_t>(i));
    ActivateScene(load->buildIndex);
    load->progress = 1.0f;
    load->done = true;
  }
}

// The old scenes are only set aside here: their roots are marked and their OnDestroy calls wait
// for DestroyPending at the end of the frame. Until then the old and the new objects exist side by
// side.
void Engine::ActivateScene(int buildIndex) {
  // Single-scene loading: everything but the persistent scene goes.
  for (auto& scene : scenes) {
    scene->loaded = false;
    for (auto& root : scene->roots) {
      root->MarkDestroying();
    }
    unloadingScenes.push_back(std::move(scene));
  }
  scenes.clear();
  const SceneDefinition& definition = buildOrder[static_cast<size_t>(buildIndex)];
  scenes.push_back(std::make_unique<Scene>(definition.name, buildIndex));
  // Must come before build, so that objects it creates without a parent become roots of the new
  // scene.
  activeScene = scenes.back().get();
  if (definition.build) definition.build(*activeScene);
}

void Engine::DestroyScene(Scene& scene) {
  // Objects made while the scene goes (by OnDestroy) go with it.
  while (!scene.roots.empty()) {
    std::vector<std::unique_ptr<GameObject>> roots;
    roots.swap(scene.roots);
    for (auto& root : roots) TearDown(*root);
  }
}

// ---- registration and destruction -----------------------------------------

void Engine::Register(Component& component) {
  if (component.registered) return;
  component.registered = true;
  component.registryIndex = live.size();
  live.push_back(&component);
  if (!component.started) {
    component.startListed = true;
    component.startIndex = unstarted.size();
    unstarted.push_back(&component);
  }
  for (int list = 0; list < Component::FRAME_CALLS; ++list) {
    if (component.plainCall[list]) continue;
    component.callListed[list] = true;
    component.callIndex[list] = callers[list].size();
    callers[list].push_back(&component);
  }
}

void Engine::Unregister(Component& component) {
  if (!component.registered) return;
  component.registered = false;
  live[component.registryIndex] = nullptr;
  ++holes;
  if (component.startListed) {
    component.startListed = false;
    unstarted[component.startIndex] = nullptr;
    ++unstartedHoles;
  }
  for (int list = 0; list < Component::FRAME_CALLS; ++list) {
    if (!component.callListed[list]) continue;
    component.callListed[list] = false;
    callers[list][component.callIndex[list]] = nullptr;
    ++callerHoles[list];
  }
}

// Queuing an object twice, or along with its parent, does no harm: once it is freed, the remaining
// weak references answer nullptr and are skipped.
void Engine::QueueDestroy(GameObject& object) { destroyQueue.emplace_back(&object); }

void Engine::QueueDestroy(Component& component) { componentDestroyQueue.emplace_back(&component); }

// Sends the farewell calls through the whole subtree, children before their parent, but frees
// nothing; the caller does that afterwards.
void Engine::TearDown(GameObject& object) {
  // OnDisable and OnDestroy may change the tree (destroy, create, reparent,
  // add components), so walk a snapshot and index the components.
  std::vector<Weak<GameObject>> children;
  children.reserve(object.transform.children.size());
  for (auto& child : object.transform.children) children.emplace_back(child.get());
  for (const Weak<GameObject>& child : children) {
    // An earlier child's OnDestroy may have freed this one or moved it out of the tree; a child
    // that was moved away is spared.
    if (GameObject* c = child.Get(); c != nullptr && c->transform.IsChildOf(object.transform)) TearDown(*c);
  }
  object.destroying = true;
  object.activeInHierarchy = false;
  object.transform.NoteLayoutChange();
  for (size_t i = 0; i < object.components.size(); ++i) {
    Component* c = object.components[i].get();
    if (c->enabledCalled) {
      // Cleared before the call, so OnDisable is not sent twice should the handler lead back here.
      c->enabledCalled = false;
      c->OnDisable();
    }
    if (c->awoken) c->OnDestroy();
    // Comes after OnDestroy, so a routine started there is stopped as well.
    StopRoutines(*c);
    Unregister(*c);
  }
}

void Engine::DestroyPending() {
  // OnDestroy may destroy more, so go on until nothing is left.
  while (!destroyQueue.empty() || !componentDestroyQueue.empty()) {
    std::vector<Weak<Component>> components;
    // The swap leaves an empty queue for whatever the handlers destroy; the outer loop then picks
    // that up.
    components.swap(componentDestroyQueue);
    for (const Weak<Component>& weak : components) {
      Component* c = weak.Get();
      if (c == nullptr) continue;
      GameObject& owner = *c->owner;
      if (c->enabledCalled) {
        c->enabledCalled = false;
        c->OnDisable();
      }
      if (c->awoken) c->OnDestroy();
      StopRoutines(*c);
      Unregister(*c);
      // Frees the component, so it must already be out of the engine's lists, which hold raw
      // pointers.
      std::erase_if(owner.components, [c](auto& owned) { return owned.get() == c; });
    }

    std::vector<Weak<GameObject>> objects;
    objects.swap(destroyQueue);
    for (const Weak<GameObject>& weak : objects) {
      GameObject* object = weak.Get();
      if (object == nullptr) continue;
      TearDown(*object);
      std::unique_ptr<GameObject> owned = object->transform.parent
                                              ? object->transform.parent->DetachChild(object->transform)
                                              : object->TakeFromOwner();
      owned.reset();
    }
  }
  for (auto& scene : unloadingScenes) DestroyScene(*scene);
  unloadingScenes.clear();

  // Closing the gaps shifts the later entries, so each stored index is written anew; otherwise
  // Unregister would blank another component's slot.
  if (holes > 0) {
    std::erase(live, nullptr);
    for (size_t i = 0; i < live.size(); ++i) live[i]->registryIndex = i;
    holes = 0;
  }
  for (int list = 0; list < Component::FRAME_CALLS; ++list) {
    if (callerHoles[list] == 0) continue;
    std::vector<Component*>& listed = callers[list];
    std::erase(listed, nullptr);
    for (size_t i = 0; i < listed.size(); ++i) listed[i]->callIndex[list] = i;
    callerHoles[list] = 0;
  }
}

// ---- the frame --------------------------------------------------------------

EventToken Engine::AddHook(Phase phase, std::function<void()> hook) {
  return hooks[static_cast<int>(phase)].Add(std::move(hook));
}

void Engine::RemoveHook(Phase phase, EventToken token) { hooks[static_cast<int>(phase)].Remove(token); }

template <class Call>
void Engine::ForEachCaller(int list, Call call) {
  // Components registered during the pass wait for the next frame.
  std::vector<Component*>& listed = callers[list];
  // Walks by index up to the count at the start: a call may register components, and the growing
  // vector would invalidate iterators.
  const size_t count = listed.size();
  for (size_t i = 0; i < count; ++i) {
    Component* c = listed[i];
    if (c == nullptr || !c->started || !c->IsActiveAndEnabled() || c->owner->destroying) continue;
    call(*c);
    // A component whose default ran (and that is still listed: the call may
    // have destroyed it) leaves the list; its slot is dropped at the frame's end.
    if (c->plainCall[list] && c->callListed[list]) {
      c->callListed[list] = false;
      listed[i] = nullptr;
      ++callerHoles[list];
    }
  }
}

void Engine::RunStarts() {
  // Components registered by a Start wait for the next frame.
  const size_t count = unstarted.size();
  for (size_t i = 0; i < count; ++i) {
    Component* c = unstarted[i];
    if (c == nullptr || !c->awoken || !c->IsActiveAndEnabled() || c->owner->destroying) continue;
    // The flags and the slot are settled before Start runs, so if Start leads to Unregister, the
    // slot is not counted as a hole twice.
    c->started = true;
    c->startListed = false;
    unstarted[i] = nullptr;
    ++unstartedHoles;
    c->Start();
  }
  if (unstartedHoles == 0) return;
  std::erase(unstarted, nullptr);
  for (size_t i = 0; i < unstarted.size(); ++i) unstarted[i]->startIndex = i;
  unstartedHoles = 0;
}

// Turns the varying frame time into steps of equal length and carries the rest over. With a fixed
// step of 0.02, a frame of 0.05 runs two steps and leaves 0.01 for the next. The fixed step must
// be above zero, or the loop would not end.
void Engine::RunFixedSteps() {
  clock.accumulator += clock.deltaTime;
  while (clock.accumulator >= clock.fixedDeltaTime) {
    clock.accumulator -= clock.fixedDeltaTime;
    clock.inFixedStep = true;
    clock.fixedTime += clock.fixedDeltaTime;
    ForEachCaller(Component::FIXED_UPDATE, [](Component& c) { c.FixedUpdate(); });
    hooks[static_cast<int>(Phase::FixedStep)].Invoke();
    hooks[static_cast<int>(Phase::PhysicsStep)].Invoke();
    hooks[static_cast<int>(Phase::PhysicsNotices)].Invoke();
    clock.inFixedStep = false;
  }
}

void Engine::Frame(float delta, double realDelta) {
  // A stall (a paused process, a slow disk, a phone waking up) counts as one
  // frame of at most maximumDeltaTime on both the scaled and the unscaled
  // clock; only the real-time clock keeps the whole interval.
  const float step = std::min(std::max(delta, 0.0f), clock.maximumDeltaTime);
  ++clock.frameCount;
  clock.unscaledDeltaTime = step;
  // At a time scale of 0 the accumulator gains nothing, so fixed steps pause while Update and the
  // routines still run.
  clock.deltaTime = step * clock.timeScale;
  clock.gameTime += clock.deltaTime;
  clock.unscaledTime += step;
  clock.realtime += std::max(realDelta, 0.0);

  // Scenes come in before RunStarts, so their active components can get Start and Update in this
  // same frame.
  ActivatePendingScenes();
  RunStarts();
  Input::BeginFrame();
  hooks[static_cast<int>(Phase::Input)].Invoke();
  RunFixedSteps();
  ForEachCaller(Component::UPDATE, [](Component& c) { c.Update(); });
  hooks[static_cast<int>(Phase::AfterUpdate)].Invoke();
  RunRoutines();
  ForEachCaller(Component::LATE_UPDATE, [](Component& c) { c.LateUpdate(); });
  hooks[static_cast<int>(Phase::AfterLateUpdate)].Invoke();
  hooks[static_cast<int>(Phase::Render)].Invoke();
  DestroyPending();
}

void Engine::SetFocus(bool hasFocus) {
  const size_t count = live.size();
  for (size_t i = 0; i < count; ++i) {
    Component* c = live[i];
    if (c != nullptr && c->IsActiveAndEnabled()) c->OnApplicationFocus(hasFocus);
  }
}

// ---- routines ---------------------------------------------------------------

RoutineHandle Engine::StartRoutine(Component& host, Routine routine) {
  if (!routine.Valid()) return {};
  const std::uint64_t id = nextRoutineId++;
  routines.push_back({id, Weak<Component>(&host), std::move(routine)});
  // The body runs at once up to its first wait.
  ++runningRoutines;
  // The deque keeps this entry in place when the body starts further routines, which add to its
  // end. The counter goes up once per nested start, so nothing is erased until the outermost one
  // returns.
  routines.back().routine.Resume();
  --runningRoutines;
  // Find it again: the body may have started other routines.
  for (RoutineEntry& entry : routines) {
    if (entry.id == id && entry.routine.Done()) entry.stopped = true;
  }
  CompactRoutines();
  return {id};
}

void Engine::StopRoutine(RoutineHandle handle) {
  for (RoutineEntry& entry : routines) {
    if (entry.id == handle.id) entry.stopped = true;
  }
  CompactRoutines();
}

// Matches by live host only; routines whose host is already gone are dropped by RunRoutines.
void Engine::StopRoutines(const Component& host) {
  for (RoutineEntry& entry : routines) {
    if (entry.host.Get() == &host) entry.stopped = true;
  }
  CompactRoutines();
}

size_t Engine::RunningRoutineCount() const {
  size_t n = 0;
  for (const RoutineEntry& entry : routines) n += entry.stopped ? 0 : 1;
  return n;
}

void Engine::RunRoutines() {
  ++runningRoutines;
  // Routines started during this pass have already run to their first wait, so they continue next
  // frame.
  const size_t count = routines.size();
  for (size_t i = 0; i < count; ++i) {
    RoutineEntry& entry = routines[i];
    if (entry.stopped) continue;
    Component* host = entry.host.Get();
    // Only the object's state counts: disabling just the component leaves its routines running,
    // while deactivating the object ends them for good.
    if (host == nullptr || !host->GetGameObject().ActiveInHierarchy() || host->GetGameObject().IsDestroying()) {
      entry.stopped = true;
      continue;
    }
    if (!entry.routine.Ready()) continue;
    entry.routine.Resume();
    if (routines[i].routine.Done()) routines[i].stopped = true;
  }
  --runningRoutines;
  CompactRoutines();
}

void Engine::CompactRoutines() {
  // A stopped routine may be the one running right now: its frame is
  // destroyed only once no routine is being resumed.
  if (runningRoutines > 0) return;
  std::erase_if(routines, [](const RoutineEntry& e) { return e.stopped; });
}

}  // namespace engine
