// Frames of 200 screw-like animators cycling through unscrew, held pose,
// screw in and idle, with position, rotation, scale and float tracks and an
// end event. Counts heap allocations per frame: steady state must be 0.
#include <benchmark/benchmark.h>

#include <memory>

#include "bench/support/AllocationCounter.h"
#include "engine/animation/Animator.h"
#include "engine/loop/Engine.h"
#include "engine/objects/GameObject.h"

namespace {

using engine::AnimationClip;
using engine::Animator;
using engine::AnimatorController;
using engine::GameObject;
using engine::Interpolation;

// The states form a closed loop: a trigger leaves Idle, the end of Unscrew leads to Selected, a
// second trigger starts Screw In, and its end returns to Idle. The end event keeps a reference to
// `ends`, so the counter must live as long as frames run.
std::shared_ptr<AnimatorController> MakeController(int& ends) {
  auto idle = std::make_shared<AnimationClip>("Idle", 1.0f, true);
  auto unscrew = std::make_shared<AnimationClip>("Unscrew", 0.3f);
  // Unscrew ends at z -0.5 and 180 degrees; Selected holds that z and Screw In starts from both,
  // so the poses join without a jump. Its final 360 degrees look like the 0 that the next round
  // starts from.
  unscrew->AddLocalPosition("Visuals", {{0.0f, glm::vec3(0.0f)}, {0.3f, {0.0f, 0.0f, -0.5f}}},
                            Interpolation::Smooth);
  unscrew->AddLocalEulerZ("Visuals", {{0.0f, 0.0f}, {0.3f, 180.0f}});
  unscrew->AddLocalScale("Visuals", {{0.0f, glm::vec3(1.0f)}, {0.3f, glm::vec3(1.2f)}});
  // The empty setter drops the value, leaving only the cost of the track itself.
  unscrew->AddFloat("Visuals", {{0.0f, 1.0f}, {0.3f, 0.5f}}, [](GameObject&, float) {});
  unscrew->AddEndEvent([&ends](GameObject&) { ++ends; });
  auto selected = std::make_shared<AnimationClip>("Selected", 0.25f);
  selected->AddLocalPosition("Visuals", {{0.0f, {0.0f, 0.0f, -0.5f}}});
  auto screwIn = std::make_shared<AnimationClip>("Screw In", 0.3f);
  screwIn->AddLocalPosition("Visuals", {{0.0f, {0.0f, 0.0f, -0.5f}}, {0.3f, glm::vec3(0.0f)}});
  screwIn->AddLocalEulerZ("Visuals", {{0.0f, 180.0f}, {0.3f, 360.0f}}, Interpolation::Smooth);

  auto controller = std::make_shared<AnimatorController>();
  controller->AddState("Idle", idle);
  controller->AddState("Unscrew", unscrew, "Unscrew Speed Multiplier");
  controller->AddState("Selected", selected);
  controller->AddState("Screw In", screwIn, "Screw In Speed Multiplier");
  controller->AddAnyStateTransition("Unscrew", "Unscrew");
  controller->AddTransition("Selected", "Screw In", "Screw In");
  controller->SetExitTransition("Unscrew", "Selected");
  controller->SetExitTransition("Screw In", "Idle");
  return controller;
}

// Keeps its animator cycling: unscrew from idle, screw in once selected.
class Driver : public engine::Component {
 protected:
  void Update() override {
    // Hashed once, on the first call; the strings must match the names used in MakeController().
    static const std::int32_t UNSCREW = engine::StringToHash("Unscrew");
    static const std::int32_t SCREW_IN = engine::StringToHash("Screw In");
    static const std::int32_t UNSCREW_SPEED = engine::StringToHash("Unscrew Speed Multiplier");
    Animator& animator = *GetComponent<Animator>();
    // Idle lasts 1 s, so 0.2 of it is about 12 frames at 60 per second. The speed is set before
    // the trigger so that Unscrew starts with it.
    if (animator.IsInState("Idle") && animator.NormalizedTime() > 0.2f) {
      animator.SetFloat(UNSCREW_SPEED, 1.5f);
      animator.SetTrigger(UNSCREW);
    } else if (animator.IsInState("Selected")) {
      animator.SetTrigger(SCREW_IN);
    }
  }
};

void BM_FrameOf200Animators(benchmark::State& state) {
  engine::Engine engine;
  int ends = 0;
  const auto controller = MakeController(ends);
  for (int i = 0; i < 200; ++i) {
    GameObject* screw = GameObject::Create("Screw");
    // The clips' tracks address this child by its name.
    GameObject::Create("Visuals", &screw->GetTransform());
    screw->AddComponent<Animator>().SetController(controller);
    screw->AddComponent<Driver>();
  }
  // 120 frames are 2 s, longer than one round at the clips' own lengths (0.2 s idle, then 0.3 s
  // each way, about 0.8 s), so the whole cycle is warmed up before counting.
  for (int i = 0; i < 120; ++i) engine.Frame(1.0f / 60.0f);  // past every first-time cost

  const long long before = bench_support::AllocationCount();
  long long frames = 0;
  for (auto _ : state) {
    engine.Frame(1.0f / 60.0f);
    ++frames;
  }
  // Averaged over the timed frames: a single allocation in 1,000 frames still shows as 0.001.
  state.counters["allocations_per_frame"] =
      static_cast<double>(bench_support::AllocationCount() - before) / static_cast<double>(frames);
  // Summed over all 200 animators, warm-up frames included.
  state.counters["clip_ends"] = ends;
}
BENCHMARK(BM_FrameOf200Animators)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
