// Tween engine costs: one per-frame pass over 300 running cases, and the
// registration of a case, with heap allocations counted per registration
// (global operator new is replaced in this program to count them).
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "bench/support/AllocationCounter.h"
#include "core/tween/SystemTweenCases.h"
#include "core/tween/Tween.h"
#include "core/tween/TweenList.h"
#include "engine/loop/Engine.h"
#include "engine/objects/GameObject.h"

namespace {

using Brakmor::TweenCaseRef;
using Brakmor::TweenList;

constexpr int CASES = 300;
constexpr float FRAME = 1.0f / 60.0f;

std::vector<TweenCaseRef> MakeFloatCases(int count, float& sink) {
  std::vector<TweenCaseRef> cases;
  for (int i = 0; i < count; ++i) {
    auto tween = std::make_shared<Brakmor::SystemTweenCases::Float>(0.0f, 1.0f, [&sink](float v) { sink += v; });
    tween->SetDuration(1e9f);  // runs for the whole benchmark
    tween->SetEasing(Brakmor::Ease::Type::CubicInOut);
    cases.push_back(tween);
  }
  return cases;
}

// The pass alone, on a list of its own.
void BM_PerFramePass300Cases(benchmark::State& state) {
  engine::Engine engine;
  float sink = 0.0f;
  TweenList list("update", CASES);
  for (const TweenCaseRef& tween : MakeFloatCases(CASES, sink)) list.AddTween(tween);
  for (auto _ : state) {
    list.RunPass(FRAME, FRAME, true);
    benchmark::DoNotOptimize(sink);
  }
  state.SetItemsProcessed(state.iterations() * CASES);
}
BENCHMARK(BM_PerFramePass300Cases);

// The same through the engine: a whole (otherwise empty) frame with the driver.
void BM_EngineFrameWith300Cases(benchmark::State& state) {
  engine::Engine engine;
  engine::GameObject::Create("Tween")->AddComponent<Brakmor::Tween>();
  Brakmor::Tween::Init(CASES, 30, 0, false);
  float sink = 0.0f;
  for (int i = 0; i < CASES; ++i) {
    Brakmor::Tween::DoFloat(0.0f, 1.0f, 1e9f, [&sink](float v) { sink += v; })
        ->SetEasing(Brakmor::Ease::Type::CubicInOut);
  }
  for (auto _ : state) {
    engine.Frame(FRAME);
    benchmark::DoNotOptimize(sink);
  }
}
BENCHMARK(BM_EngineFrameWith300Cases);

// Registration of made cases into the slot array: must not allocate.
void BM_RegisterCase(benchmark::State& state) {
  engine::Engine engine;
  float sink = 0.0f;
  std::vector<TweenCaseRef> cases = MakeFloatCases(CASES, sink);
  TweenList list("update", CASES);
  long long counted = 0;
  long long registrations = 0;
  for (auto _ : state) {
    const long long before = bench_support::AllocationCount();
    for (const TweenCaseRef& tween : cases) list.AddTween(tween);
    counted += bench_support::AllocationCount() - before;
    registrations += CASES;
    state.PauseTiming();
    list.Clear();
    state.ResumeTiming();
  }
  state.SetItemsProcessed(registrations);
  state.counters["allocs_per_registration"] = static_cast<double>(counted) / static_cast<double>(registrations);
}
BENCHMARK(BM_RegisterCase);

// A whole DelayedCall: making the case (its object, completion event and
// callback) and registering it, then letting it go again.
void BM_DelayedCallMakeAndRegister(benchmark::State& state) {
  engine::Engine engine;
  engine::GameObject::Create("Tween")->AddComponent<Brakmor::Tween>();
  Brakmor::Tween::Init(CASES, 30, 0, false);
  int calls = 0;
  long long counted = 0;
  long long made = 0;
  for (auto _ : state) {
    const long long before = bench_support::AllocationCount();
    for (int i = 0; i < CASES; ++i) Brakmor::Tween::DelayedCall(0.001f, [&calls] { ++calls; });
    counted += bench_support::AllocationCount() - before;
    made += CASES;
    state.PauseTiming();
    engine.Frame(FRAME);  // completes and removes them all
    state.ResumeTiming();
  }
  state.SetItemsProcessed(made);
  state.counters["allocs_per_call"] = static_cast<double>(counted) / static_cast<double>(made);
}
BENCHMARK(BM_DelayedCallMakeAndRegister);

}  // namespace

BENCHMARK_MAIN();
