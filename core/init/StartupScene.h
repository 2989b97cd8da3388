#pragma once
// The start-up scene, first in the build order: the start-up object (which
// runs the modules at once and, on the first frame, starts loading the scene
// after it in the build order) and the loading screen.
//
// The program's start:
//   auto settings = std::make_shared<ProjectInitSettings>();
//   problems = ProjectInitSettings::Load(InitModuleCatalog::Core(), *settings);
//   engine.SetBuildOrder({StartupScene::Definition(settings), gameScene});
//   engine.LoadScene(StartupScene::BUILD_INDEX);
// then run frames; the game scene's controller calls
// GameLoading::MarkAsReadyToHide() on its first frame.
#include <memory>

#include "core/init/ProjectInitSettings.h"
#include "engine/scene/SceneDefinition.h"

namespace engine {
class Scene;
}

namespace Brakmor {

class Initializer;

class StartupScene {
 public:
  static constexpr const char* NAME = "Init";
  static constexpr int BUILD_INDEX = 0;
  static constexpr const char* INITIALIZER_NAME = "Initializer";

  // Builds the objects into `scene` (the active scene). A start-up object
  // made while one is already registered stays inert and gets no loading
  // screen. Answers the start-up component.
  static Initializer& Build(engine::Scene& scene, std::shared_ptr<const ProjectInitSettings> settings);
  // The build-order entry that builds this scene.
  static engine::SceneDefinition Definition(std::shared_ptr<const ProjectInitSettings> settings);
};

}  // namespace Brakmor
