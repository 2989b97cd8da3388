#pragma once
// A loaded scene: a named list of root objects. The engine always has a
// persistent scene for objects that survive scene changes.
#include <memory>
#include <string>
#include <vector>

namespace engine {

class GameObject;

class Scene {
 public:
  Scene(std::string name, int buildIndex) : name(std::move(name)), buildIndex(buildIndex) {}
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  const std::string& Name() const { return name; }
  // Position in the build order; -1 for the default and the persistent scene.
  int BuildIndex() const { return buildIndex; }
  bool IsLoaded() const { return loaded; }

  size_t RootCount() const { return roots.size(); }
  GameObject& Root(size_t index) const { return *roots.at(index); }
  // The first root object with that name, or nullptr.
  GameObject* FindRoot(const std::string& rootName) const;

 private:
  friend class GameObject;
  friend class Engine;

  std::string name;
  int buildIndex;
  bool loaded = true;
  std::vector<std::unique_ptr<GameObject>> roots;
};

}  // namespace engine
