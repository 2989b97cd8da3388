// What the board skins cost. BM_LoadSkinDatabase: reading every skin of the
// content folder and building its object templates (their outlines, edge
// fields and paints), as the game does once at start-up; the material
// textures and edge fields are made on first use and kept, so the first load
// (first_load_ms) stands for the start-up and the timed ones for reading the
// skins again. BM_BakeStorePictures: the skin store's pictures of one skin.
//
// Baking the pictures of a whole stage: level 50's second stage (12 planks,
// 21 screws), built through the stage loader in each board skin of the
// content folder and drawn off-screen (software backend, 540 × 960).
// - BM_BakeStagePictures: each iteration nudges the camera's zoom, so every
//   piece of the board (the board, its holes, the planks with their holes,
//   the screws) is baked again, as when a level starts;
// - BM_BakeNextStage: the frame after the next stage is built, at 540 and
//   1080 pixels wide;
// - BM_BakeTurningPlanks: each iteration turns every plank a little, so only
//   the planks are baked again, as swinging planks are on the software path
//   every frame.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <vector>
#include <memory>

#include "core/pool/PoolManager.h"
#include "core/tween/TweenInitModule.h"
#include "engine/json/ContentFile.h"
#include "engine/loop/Engine.h"
#include "engine/objects/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SoftwareBackend.h"
#include "engine/render/WorldPainter.h"
#include "game/board/BoardPhysics.h"
#include "game/board/PlankBehavior.h"
#include "game/board/PlanksSkinsDatabase.h"
#include "game/board/SkinsManager.h"
#include "game/board/StageLoader.h"
#include "game/level/LevelDatabase.h"
#include "ui/store/SkinBoardPicture.h"

namespace {

constexpr float FRAME = 1.0f / 60.0f;
constexpr int LEVEL_INDEX = 49;
constexpr int STAGE_INDEX = 1;

struct BakedStage {
  std::unique_ptr<engine::Engine> engine = std::make_unique<engine::Engine>();
  std::unique_ptr<engine::RenderSystem> renderer;
  Brakmor::PlanksSkinsDatabase skins;
  Brakmor::LevelDatabase levels;
  std::unique_ptr<Brakmor::SkinsManager> skinsManager;
  std::unique_ptr<Brakmor::StageLoader> loader;
  Brakmor::StageData stageData;
  engine::Camera* camera = nullptr;
  bool ok = false;

  explicit BakedStage(int skinIndex, int width = 540, int height = 960) {
    renderer =
        std::make_unique<engine::RenderSystem>(*engine, std::make_unique<engine::SoftwareBackend>(width, height));
    Brakmor::TweenInitModule().CreateComponent(*engine::GameObject::Create("Tween"));
    Brakmor::PoolManager::Init();
    Brakmor::BoardPhysics::Apply();
    engine::ContentFile::SetRoot(SCREWBOARD_CONTENT_DIR);
    if (!Brakmor::PlanksSkinsDatabase::Load(skins).empty() || !Brakmor::LevelDatabase::Load(levels).empty()) {
      std::abort();
    }
    if (skinIndex >= skins.SkinsCount()) return;
    ok = true;
    engine::GameObject& cameraObject = *engine::GameObject::Create("camera");
    cameraObject.GetTransform().SetPosition({0, 0, -10});
    camera = &cameraObject.AddComponent<engine::Camera>();
    camera->SetOrthographicSize(10.7f);
    skinsManager = std::make_unique<Brakmor::SkinsManager>();
    skinsManager->LoadSkin(skins.GetSkinData(skinIndex)->PlanksSkinData());
    loader = std::make_unique<Brakmor::StageLoader>(*skinsManager);
    stageData = levels.Levels()[LEVEL_INDEX].Stages()[STAGE_INDEX];
    loader->LoadStage(stageData);
    engine->Frame(FRAME);
    renderer->RenderFrame();
  }
  ~BakedStage() {
    if (loader) loader->UnloadStage(false);
    loader.reset();
    skinsManager.reset();
  }
};

void BM_LoadSkinDatabase(benchmark::State& state) {
  engine::Engine engine;
  Brakmor::PoolManager::Init();
  engine::ContentFile::SetRoot(SCREWBOARD_CONTENT_DIR);
  auto load = [] {
    Brakmor::PlanksSkinsDatabase skins;
    if (!Brakmor::PlanksSkinsDatabase::Load(skins).empty()) std::abort();
    benchmark::DoNotOptimize(skins.SkinsCount());
  };
  // The first load makes the textures and edge fields; it runs once in a
  // game, so it is timed on its own (the first benchmark of the program).
  const auto start = std::chrono::steady_clock::now();
  load();
  const std::chrono::duration<double, std::milli> first = std::chrono::steady_clock::now() - start;
  for (auto _ : state) load();
  state.counters["first_load_ms"] = first.count();
}
BENCHMARK(BM_LoadSkinDatabase)->Unit(benchmark::kMillisecond);

// The skin store's pictures of its sample board in one skin: the preview's
// layers and the tile's flat picture, made when the store first shows them.
void BM_BakeStorePictures(benchmark::State& state) {
  engine::Engine engine;
  Brakmor::PoolManager::Init();
  engine::ContentFile::SetRoot(SCREWBOARD_CONTENT_DIR);
  Brakmor::PlanksSkinsDatabase skins;
  if (!Brakmor::PlanksSkinsDatabase::Load(skins).empty()) std::abort();
  const Brakmor::PlankSkinData* skin = skins.GetSkinData(static_cast<int>(state.range(0)));
  if (skin == nullptr) {
    state.SkipWithError("the content folder has no skin of that index");
    return;
  }
  state.SetLabel(skin->ID());
  for (auto _ : state) {
    Brakmor::SkinBoardPicture::Clear();
    benchmark::DoNotOptimize(Brakmor::SkinBoardPicture::Layers(skin->PlanksSkinData()).size());
    benchmark::DoNotOptimize(Brakmor::SkinBoardPicture::Flat(skin->PlanksSkinData()).picture.get());
  }
  Brakmor::SkinBoardPicture::Clear();
}
BENCHMARK(BM_BakeStorePictures)->DenseRange(0, 4)->Unit(benchmark::kMillisecond);

void BM_BakeStagePictures(benchmark::State& state) {
  BakedStage stage(static_cast<int>(state.range(0)));
  if (!stage.ok) {
    state.SkipWithError("the content folder has no skin of that index");
    return;
  }
  state.SetLabel(stage.skins.GetSkinData(static_cast<int>(state.range(0)))->ID());
  bool nudged = false;
  const std::uint64_t bakesBefore = stage.renderer->World()->BakeCount();
  for (auto _ : state) {
    nudged = !nudged;
    stage.camera->SetOrthographicSize(nudged ? 10.71f : 10.7f);
    stage.renderer->RenderFrame();
  }
  state.counters["pictures"] = benchmark::Counter(
      static_cast<double>(stage.renderer->World()->BakeCount() - bakesBefore) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_BakeStagePictures)->DenseRange(0, 4)->Unit(benchmark::kMillisecond);

void BM_BakeTurningPlanks(benchmark::State& state) {
  BakedStage stage(static_cast<int>(state.range(0)));
  if (!stage.ok) {
    state.SkipWithError("the content folder has no skin of that index");
    return;
  }
  state.SetLabel(stage.skins.GetSkinData(static_cast<int>(state.range(0)))->ID());
  float turn = 0.5f;
  const std::uint64_t bakesBefore = stage.renderer->World()->BakeCount();
  for (auto _ : state) {
    turn = -turn;
    for (Brakmor::PlankBehavior* plank : stage.loader->Planks()) {
      engine::Transform& t = plank->GetTransform();
      t.SetEulerAngles(t.EulerAngles() + glm::vec3(0.0f, 0.0f, turn));
    }
    stage.renderer->RenderFrame();
  }
  state.counters["pictures"] = benchmark::Counter(
      static_cast<double>(stage.renderer->World()->BakeCount() - bakesBefore) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_BakeTurningPlanks)->DenseRange(0, 4)->Unit(benchmark::kMillisecond);

// The frame that shows the next stage: the stage is removed, the level's
// other stage built from the same pools and drawn (wood skin, at the given
// screen width and a 9:16 height). The board keeps its picture; the planks
// take new colours and holes and are baked again.
void BM_BakeNextStage(benchmark::State& state) {
  const int width = static_cast<int>(state.range(0));
  BakedStage stage(0, width, width * 16 / 9);
  const auto& level = stage.levels.Levels()[LEVEL_INDEX];
  std::vector<Brakmor::StageData> stages(level.Stages().begin(), level.Stages().end());
  size_t next = 0;
  const std::uint64_t bakesBefore = stage.renderer->World()->BakeCount();
  for (auto _ : state) {
    stage.loader->UnloadStage(false);
    stage.loader->LoadStage(stages[next]);
    next = (next + 1) % stages.size();
    stage.engine->Frame(FRAME);
    stage.renderer->RenderFrame();
  }
  state.counters["pictures"] = benchmark::Counter(
      static_cast<double>(stage.renderer->World()->BakeCount() - bakesBefore) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_BakeNextStage)->Arg(540)->Arg(1080)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
