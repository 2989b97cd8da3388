#pragma once
// The component of the start-up scene. When created it runs the project's
// start-up modules (save, tweens, screen settings, ...) in list order and
// moves its object to the scene that survives scene loads; on its first
// frame it starts the loading of the game scene.
//
// Only the first start-up object of a run does anything: one created later
// (after coming back to the start-up scene) stays inert, and destroying it
// leaves the running start-up alone.
#include <memory>

#include "core/init/ProjectInitSettings.h"
#include "engine/objects/Component.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace Brakmor {

class Initializer final : public engine::Component {
 public:
  explicit Initializer(std::shared_ptr<const ProjectInitSettings> initSettings)
      : initSettings(std::move(initSettings)) {}

  // The registered start-up object, its transform and its module list
  // (nullptr when none is registered).
  static engine::GameObject* InitializerGameObject();
  static engine::Transform* InitializerTransform();
  static const ProjectInitSettings* InitSettings();
  static bool IsInititalized();
  static bool IsStartInitialized();

  // Whether the module list holds a module of exactly type T.
  template <class T>
  static bool IsModuleInitialized() {
    const ProjectInitSettings* settings = InitSettings();
    return settings != nullptr && settings->Find<T>() != nullptr;
  }

  // Starts the loading once per run: the game scene with the loading screen
  // (loadingScene), or only the loading tasks.
  void Init(bool loadingScene);

  // Whether this object is the one the run registered.
  bool IsRegistered() const { return registered; }

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  std::shared_ptr<const ProjectInitSettings> initSettings;
  bool registered = false;
};

}  // namespace Brakmor
