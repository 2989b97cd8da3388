// Baking the pictures of a whole stage: level 50's second stage (12 planks,
// 21 screws), built through the stage loader in each board skin of the
// content folder and drawn off-screen (software backend, 540 × 960).
// - BM_BakeStagePictures: each iteration nudges the camera's zoom, so every
//   piece of the board (the board, its holes, the planks with their holes,
//   the screws) is baked again, as when a level starts;
// - BM_BakeTurningPlanks: each iteration turns every plank a little, so only
//   the planks are baked again, as swinging planks are on the software path
//   every frame.
#include <benchmark/benchmark.h>

#include <cstdlib>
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

  explicit BakedStage(int skinIndex) {
    renderer = std::make_unique<engine::RenderSystem>(*engine, std::make_unique<engine::SoftwareBackend>(540, 960));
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

}  // namespace

BENCHMARK_MAIN();
