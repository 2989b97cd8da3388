#pragma once
// One entry of the build order: how to prepare a scene off the main thread
// (reading files, for example; may be empty) and how to build its objects
// on the main thread.
#include <functional>
#include <string>

namespace engine {

class Scene;

struct SceneDefinition {
  std::string name;
  std::function<void()> prepare;
  std::function<void(Scene&)> build;
};

}  // namespace engine
