#pragma once
// A scene being loaded in the background. Its preparation runs on a worker
// thread; the engine polls it once per frame. Progress stops at 0.9 while
// activation is held back; once allowed, the scene is built on the main
// thread at the start of the next frame, the previous scenes are unloaded
// and progress becomes 1.
#include <atomic>

namespace engine {

class SceneLoad {
 public:
  explicit SceneLoad(int buildIndex) : buildIndex(buildIndex) {}

  int BuildIndex() const { return buildIndex; }
  float Progress() const { return progress.load(); }
  bool IsDone() const { return done.load(); }
  bool AllowSceneActivation() const { return allowActivation.load(); }
  void SetAllowSceneActivation(bool allow) { allowActivation.store(allow); }

 private:
  friend class Engine;
  int buildIndex;
  std::atomic<float> progress{0.0f};
  std::atomic<bool> prepared{false};
  std::atomic<bool> allowActivation{true};
  std::atomic<bool> done{false};
};

}  // namespace engine
