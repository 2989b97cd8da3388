// Building and removing a stage of 30 planks and 40 screws from the wood
// skin of the content folder, through the stage loader and the skin's pools,
// and frames of the running stage, with heap allocations counted once the
// pools are warm (global operator new is replaced in this program to count
// them). The pools make no new objects once warm; what a build still
// allocates is counted separately: the stage itself (pairwise collision
// settings, the delayed start), its 15 frames (the start of the simulation,
// when the physics world shapes the re-enabled colliders) and its removal.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "bench/support/AllocationCounter.h"
#include "core/pool/PoolManager.h"
#include "core/tween/TweenInitModule.h"
#include "engine/json/ContentFile.h"
#include "engine/json/JsonReader.h"
#include "engine/loop/Engine.h"
#include "engine/objects/GameObject.h"
#include "game/board/BoardPhysics.h"
#include "game/board/PlanksSkinsDatabase.h"
#include "game/board/SkinsManager.h"
#include "game/board/StageLoader.h"

namespace {

constexpr float FRAME = 1.0f / 60.0f;
constexpr int COLUMNS = 5;
constexpr int ROWS = 8;   // 40 holes, each with a screw
constexpr int PLANKS = 30;
constexpr int LAYERS = 4;

// Holes on a 1.5-unit grid; each plank spans two neighbouring holes of a
// row, so every plank is held by two screws.
std::string StageText() {
  std::string holes;
  std::string planks;
  auto at = [](int c, int r) {
    return glm::vec2(-3.0f + 1.5f * static_cast<float>(c), -5.25f + 1.5f * static_cast<float>(r));
  };
  for (int r = 0; r < ROWS; ++r) {
    for (int c = 0; c < COLUMNS; ++c) {
      const glm::vec2 p = at(c, r);
      holes += std::string(holes.empty() ? "" : ",") + "{\"position\":[" + std::to_string(p.x) + "," +
               std::to_string(p.y) + ",0],\"hasScrew\":true}";
    }
  }
  for (int i = 0; i < PLANKS; ++i) {
    const int r = i / (COLUMNS - 1);
    const int c = i % (COLUMNS - 1);
    const glm::vec2 centre = (at(c, r) + at(c + 1, r)) * 0.5f;
    planks += std::string(planks.empty() ? "" : ",") + "{\"plankType\":\"Normal_size_2\",\"plankLayer\":" +
              std::to_string(i % LAYERS) + ",\"position\":[" + std::to_string(centre.x) + "," +
              std::to_string(centre.y) + ",0],\"screwsPositions\":[[-0.75,0,0],[0.75,0,0]]}";
  }
  return "{\"holePositions\":[" + holes + "],\"planksData\":[" + planks + "]}";
}

struct Board {
  std::unique_ptr<engine::Engine> engine = std::make_unique<engine::Engine>();
  Brakmor::PlanksSkinsDatabase skins;
  Brakmor::StageData stage;
  std::unique_ptr<Brakmor::SkinsManager> skinsManager;
  std::unique_ptr<Brakmor::StageLoader> loader;

  Board() {
    Brakmor::TweenInitModule().CreateComponent(*engine::GameObject::Create("Tween"));
    Brakmor::PoolManager::Init();
    Brakmor::BoardPhysics::Apply();
    engine::ContentFile::SetRoot(SCREWBOARD_CONTENT_DIR);
    if (!Brakmor::PlanksSkinsDatabase::Load(skins).empty()) std::abort();
    engine::JsonReader reader(true);
    reader.ReadText(StageText(), stage);
    if (!reader.Ok()) std::abort();
    skinsManager = std::make_unique<Brakmor::SkinsManager>();
    skinsManager->LoadSkin(skins.GetSkinData(0)->PlanksSkinData());
    loader = std::make_unique<Brakmor::StageLoader>(*skinsManager);
    // Warm the pools (and every list's room) with a few builds.
    for (int i = 0; i < 3; ++i) BuildRunRemove(15);
  }
  ~Board() {
    loader.reset();
    skinsManager.reset();
  }

  void BuildRunRemove(int frames) {
    loader->LoadStage(stage);
    for (int f = 0; f < frames; ++f) engine->Frame(FRAME);
    loader->UnloadStage(false);
    engine->Frame(FRAME);  // discards finish (next-frame resets)
  }
};

// LoadStage then UnloadStage, no frame between.
void BM_BuildAndRemoveStage(benchmark::State& state) {
  Board board;
  long long counted = 0;
  for (auto _ : state) {
    const long long before = bench_support::AllocationCount();
    board.loader->LoadStage(board.stage);
    board.loader->UnloadStage(false);
    counted += bench_support::AllocationCount() - before;
    state.PauseTiming();
    board.engine->Frame(FRAME);
    state.ResumeTiming();
  }
  state.counters["allocs_per_build"] =
      benchmark::Counter(static_cast<double>(counted) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_BuildAndRemoveStage)->Unit(benchmark::kMicrosecond);

// A stage as the player meets it: built, its 0.2 s hold and start of the
// simulation (15 frames), then removed.
void BM_BuildPlayHoldAndRemoveStage(benchmark::State& state) {
  Board board;
  long long building = 0;
  long long running = 0;
  long long removing = 0;
  for (auto _ : state) {
    const long long start = bench_support::AllocationCount();
    board.loader->LoadStage(board.stage);
    const long long built = bench_support::AllocationCount();
    for (int f = 0; f < 15; ++f) board.engine->Frame(FRAME);
    const long long ran = bench_support::AllocationCount();
    board.loader->UnloadStage(false);
    board.engine->Frame(FRAME);
    const long long end = bench_support::AllocationCount();
    building += built - start;
    running += ran - built;
    removing += end - ran;
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["allocs_build"] = benchmark::Counter(static_cast<double>(building) / n);
  state.counters["allocs_15_frames"] = benchmark::Counter(static_cast<double>(running) / n);
  state.counters["allocs_remove"] = benchmark::Counter(static_cast<double>(removing) / n);
}
BENCHMARK(BM_BuildPlayHoldAndRemoveStage)->Unit(benchmark::kMicrosecond);

// The steady state: frames of a built, simulating stage (every plank held by
// two screws), once its first steps have run.
void BM_FrameOfRunningStage(benchmark::State& state) {
  Board board;
  board.loader->LoadStage(board.stage);
  for (int f = 0; f < 30; ++f) board.engine->Frame(FRAME);
  const long long before = bench_support::AllocationCount();
  for (auto _ : state) board.engine->Frame(FRAME);
  state.counters["allocs_per_frame"] = benchmark::Counter(
      static_cast<double>(bench_support::AllocationCount() - before) / static_cast<double>(state.iterations()));
  board.loader->UnloadStage(false);
}
BENCHMARK(BM_FrameOfRunningStage)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
