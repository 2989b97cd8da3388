// One engine frame over 1,000 objects with a few components each.
#include <benchmark/benchmark.h>

#include "engine/loop/Engine.h"
#include "engine/objects/GameObject.h"

namespace {

class Spinner : public engine::Component {
 protected:
  void Update() override {
    // A fixed 1.44 degrees per update, whatever the frame time, so each frame writes a new
    // rotation.
    angle += 90.0f * 0.016f;
    GetTransform().SetLocalEulerAngles({0, 0, angle});
  }

 private:
  float angle = 0.0f;
};

class Drifter : public engine::Component {
 protected:
  // Shrinks the speed by 1% per fixed step; LateUpdate() reads it to move the object, so both
  // phases have work.
  void FixedUpdate() override { velocity *= 0.99f; }
  void LateUpdate() override {
    const glm::vec3 p = GetTransform().LocalPosition();
    GetTransform().SetLocalPosition(p + glm::vec3(velocity * 0.016f, 0.0f, 0.0f));
  }

 private:
  float velocity = 1.0f;
};

// Overrides nothing: it adds the cost of a component without work of its own.
class Idle : public engine::Component {};

void BM_FrameOf1000Objects(benchmark::State& state) {
  engine::Engine engine;
  for (int i = 0; i < 1000; ++i) {
    engine::GameObject* parent = engine::GameObject::Create("object");
    parent->AddComponent<Spinner>();
    parent->AddComponent<Drifter>();
    parent->AddComponent<Idle>();
  }
  // Run before timing so that the components' first-frame work is not measured.
  engine.Frame(1.0f / 60.0f);
  for (auto _ : state) {
    engine.Frame(1.0f / 60.0f);
  }
  state.counters["objects"] = 1000;
}
BENCHMARK(BM_FrameOf1000Objects)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
