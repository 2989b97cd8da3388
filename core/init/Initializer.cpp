/*
 * Takes the start-up through one pass per run, guarded by two flags in static state. Awake
 * registers the first object and runs its module list, Start then begins the loading, and
 * destroying the registered object empties the state so that another can take over. An object that
 * finds the run already initialised keeps registered false, which turns its Init and OnDestroy
 * into early returns.
 */
#include "core/init/Initializer.h"

#include "core/init/GameLoading.h"
#include "engine/log/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/UISystem.h"

namespace Brakmor {
namespace {

struct State {
  engine::Weak<engine::GameObject> initializerObject;
  std::shared_ptr<const ProjectInitSettings> initSettings;
  bool isInitialized = false;
  bool isStartInitialized = false;
};

State& Current() {
  static State state;
  return state;
}

}  // namespace

engine::GameObject* Initializer::InitializerGameObject() { return Current().initializerObject.Get(); }

engine::Transform* Initializer::InitializerTransform() {
  engine::GameObject* object = InitializerGameObject();
  return object ? &object->GetTransform() : nullptr;
}

const ProjectInitSettings* Initializer::InitSettings() { return Current().initSettings.get(); }
bool Initializer::IsInititalized() { return Current().isInitialized; }
bool Initializer::IsStartInitialized() { return Current().isStartInitialized; }

void Initializer::Awake() {
  State& state = Current();
  if (state.isInitialized) return;
  registered = true;
  state.isInitialized = true;
  // The settings and the object are published before the modules run, so that modules can already
  // reach them through the static accessors.
  state.initSettings = initSettings;
  state.initializerObject = &GetGameObject();
  // Has to come before the modules: InitializerInitModule may switch manual control mode on, and a
  // later reset would clear it again.
  GameLoading::Reset();
  // Pointer routing for the user interface (touch and mouse).
  engine::UISystem::Get();
  GetGameObject().DontDestroyOnLoad();
  if (initSettings) {
    initSettings->Init(*this);
  } else {
    // The object stays registered even so, and Start still begins the loading.
    engine::Log::Error("[Initializer]: No project init settings are linked.");
  }
}

void Initializer::Start() { Init(true); }

void Initializer::Init(bool loadingScene) {
  State& state = Current();
  // An Init(false) made before the first frame wins: the Init(true) from Start then finds the flag
  // set and returns.
  if (!registered || state.isStartInitialized) return;
  state.isStartInitialized = true;
  if (loadingScene) {
    GameLoading::LoadGameScene();
  } else {
    GameLoading::SimpleLoad();
  }
}

void Initializer::OnDestroy() {
  if (!registered) return;
  // The run's start-up is over: a new start-up object may run it again.
  Current() = State{};
}

}  // namespace Brakmor
