// The game scene while a level is played: whole frames of the scene (board
// physics, pages, the level controller with its obstructed-holes check every
// 0.5 s, touch input), and the disc query a tap on a board hole makes.
// Level 5 of the content folder, headless, with taps alternating between
// selecting a screw and deselecting it so the tap path runs too.
#include <benchmark/benchmark.h>

#include <memory>

#include "ads/AdsManager.h"
#include "core/save/SaveController.h"
#include "core/tween/TweenInitModule.h"
#include "engine/input/Input.h"
#include "engine/json/ContentFile.h"
#include "engine/loop/Engine.h"
#include "engine/objects/GameObject.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "game/GameContent.h"
#include "game/GameController.h"
#include "game/GameScene.h"
#include "game/LevelController.h"
#include "game/RaycastController.h"
#include "game/board/BaseHoleBehavior.h"
#include "game/board/ScrewBehavior.h"

namespace {

constexpr float FRAME = 1.0f / 60.0f;
constexpr int LEVEL_INDEX = 4;

struct PlayedLevel {
  std::unique_ptr<engine::Engine> engine = std::make_unique<engine::Engine>();
  Brakmor::GameContent content;

  PlayedLevel() {
    engine::Screen::SetSize(1080, 1920);
    engine::ContentFile::SetRoot(SCREWBOARD_CONTENT_DIR);
    if (!content.Load().empty()) return;
    Brakmor::AdsManager::Reset();
    Brakmor::TweenInitModule().CreateComponent(*engine::GameObject::Create("Tween Driver"));
    Brakmor::SaveController::Init(0.0f, true, -1.0f);
    Brakmor::GameScene::Build(engine->ActiveScene(), content);
    engine->Frame(FRAME);
    Brakmor::GameController::LoadLevel(LEVEL_INDEX);
    for (int i = 0; i < 30; ++i) engine->Frame(FRAME);
  }
  ~PlayedLevel() {
    engine.reset();
    Brakmor::SaveController::Reset();
  }
  bool Ok() const { return Brakmor::LevelController::IsLevelLoaded(); }
};

void BM_GameSceneFrameWhilePlaying(benchmark::State& state) {
  PlayedLevel level;
  if (!level.Ok()) {
    state.SkipWithError("the level did not load");
    return;
  }
  const Brakmor::ScrewBehavior* screw = Brakmor::LevelController::StageLoader()->Screws().front();
  const glm::vec3 point = engine::Camera::Main()->WorldToScreenPoint(screw->Position());
  int frame = 0;
  for (auto _ : state) {
    if (++frame % 20 == 0) engine::Input::QueueTap({point.x, point.y});
    level.engine->Frame(FRAME);
  }
}
BENCHMARK(BM_GameSceneFrameWhilePlaying)->Unit(benchmark::kMicrosecond);

void BM_BoardHoleDiscQuery(benchmark::State& state) {
  PlayedLevel level;
  if (!level.Ok()) {
    state.SkipWithError("the level did not load");
    return;
  }
  const Brakmor::BaseHoleBehavior* hole = Brakmor::LevelController::StageLoader()->BaseHoles().front();
  const glm::vec3 centre = hole->Position();
  for (auto _ : state) {
    benchmark::DoNotOptimize(Brakmor::RaycastController::HasOverlapCircle2D(
        {centre.x, centre.y}, hole->PhysicsRadius(), Brakmor::LevelController::OBSTRUCTED_HOLES_MASK));
  }
}
BENCHMARK(BM_BoardHoleDiscQuery)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
