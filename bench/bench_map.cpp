// Level map costs: painting a chunk picture (once per template and screen
// width, when the menu first opens) and one frame of dragging the map,
// which moves every chunk and makes or destroys chunks at the edges.
#include <benchmark/benchmark.h>

#include "core/tween/TweenInitModule.h"
#include "engine/input/Input.h"
#include "engine/json/ContentFile.h"
#include "engine/json/JsonReader.h"
#include "engine/loop/Engine.h"
#include "engine/objects/GameObject.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/UISystem.h"
#include "game/GameController.h"
#include "ui/map/MapBehavior.h"
#include "ui/map/MapLayout.h"
#include "ui/map/MapPictures.h"

namespace {

using namespace Brakmor;

MapData ShippedMap() {
  engine::ContentFile::SetRoot(SCREWBOARD_CONTENT_DIR);
  MapData map;
  MapData::Load(map);
  return map;
}

// Argument 0: the scenery (template index); 1: the picture's width in pixels.
void BM_PaintChunk(benchmark::State& state) {
  const MapData map = ShippedMap();
  const MapChunkData& chunk = map.chunks[static_cast<size_t>(state.range(0))];
  for (auto _ : state) {
    MapPictures::Clear();
    benchmark::DoNotOptimize(MapPictures::Chunk(chunk, static_cast<int>(state.range(1))));
  }
  state.SetLabel(chunk.picture);
}
BENCHMARK(BM_PaintChunk)->ArgsProduct({{0, 1, 2}, {540, 1080}})->Unit(benchmark::kMillisecond);

// One frame of a finger dragging the map up and down (endless map), layout
// and drawing list included, on a 1080 x 1920 screen.
void BM_DragFrame(benchmark::State& state) {
  engine::Screen::SetSize(1080, 1920);
  const MapData map = ShippedMap();
  GameData data;  // random levels on: the map never ends
  engine::JsonReader reader(true);
  reader.Read(nlohmann::json{{"infiniteLevels", true}}, data, "");
  GameController::SetData(data);
  engine::Engine engine;
  TweenInitModule().CreateComponent(*engine::GameObject::Create("Tween Driver"));
  auto& root = engine::RectTransform::Create("UI Canvas");
  root.GetGameObject().AddComponent<engine::Canvas>();
  root.GetGameObject().AddComponent<engine::CanvasScaler>();
  root.GetGameObject().AddComponent<engine::GraphicRaycaster>();
  engine::RectTransform& place = MapLayout::Build(root);
  engine::GameObject::Create("Scripts Holder")->AddComponent<MapBehavior>(map, place);
  MapBehavior::Show();
  engine.Frame(1.0f / 60.0f);
  engine::Input::Queue({engine::PointerEvent::Type::Down, {1000.0f, 960.0f}});
  engine.Frame(1.0f / 60.0f);
  float y = 960.0f;
  float step = 40.0f;
  for (auto _ : state) {
    if (y > 1700.0f || y < 200.0f) step = -step;
    y += step;
    engine::Input::Queue({engine::PointerEvent::Type::Move, {1000.0f, y}});
    engine.Frame(1.0f / 60.0f);
    benchmark::DoNotOptimize(engine::UISystem::Get().BuildDrawList().Vertices().size());
  }
  state.counters["chunks"] = static_cast<double>(MapBehavior::Instance()->LoadedChunks().size());
  MapPictures::Clear();
}
BENCHMARK(BM_DragFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
