#include "core/init/StartupScene.h"

#include "core/init/Initializer.h"
#include "core/init/LoadingGraphics.h"
#include "engine/objects/GameObject.h"

namespace Brakmor {

Initializer& StartupScene::Build(engine::Scene& /*scene*/, std::shared_ptr<const ProjectInitSettings> settings) {
  // New roots join the active scene, which is the one being built.
  engine::GameObject& object = *engine::GameObject::Create(INITIALIZER_NAME);
  Initializer& initializer = object.AddComponent<Initializer>(std::move(settings));
  if (initializer.IsRegistered()) LoadingGraphics::Create();
  return initializer;
}

engine::SceneDefinition StartupScene::Definition(std::shared_ptr<const ProjectInitSettings> settings) {
  return {NAME, nullptr, [settings](engine::Scene& scene) { Build(scene, settings); }};
}

}  // namespace Brakmor
