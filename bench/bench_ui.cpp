// User-interface costs per frame: laying out and drawing a page of about
// 200 elements, and drawing text once its glyphs are in the atlas.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/loop/Engine.h"
#include "engine/platform/Screen.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/ui/SdlUIRenderer.h"
#include "engine/ui/UISystem.h"
#include "tests/engine/ui/DemoPage.h"

namespace {

using namespace engine;

// 40 list rows of 4 elements each plus the rest of the page: ~200 elements.
constexpr int LIST_ITEMS = 40;

void BM_LayoutPage(benchmark::State& state) {
  Screen::SetSize(1080, 2340);
  Engine engine;
  ui_testing::BuildDemoPage(LIST_ITEMS);
  engine.Frame(1.0f / 60.0f);
  UISystem& ui = UISystem::Get();
  for (auto _ : state) {
    ui.Refresh();
    benchmark::DoNotOptimize(ui.GraphicCount());
  }
  state.counters["graphics"] = static_cast<double>(ui.GraphicCount());
}
BENCHMARK(BM_LayoutPage)->Unit(benchmark::kMicrosecond);

void BM_LayoutAndDrawPage(benchmark::State& state) {
  Screen::SetSize(1080, 2340);
  Engine engine;
  ui_testing::BuildDemoPage(LIST_ITEMS);
  engine.Frame(1.0f / 60.0f);
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 1080, 2340, 32, SDL_PIXELFORMAT_ABGR8888);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  {
    SdlUIRenderer draw(renderer);
    for (auto _ : state) {
      SDL_RenderClear(renderer);
      draw.Draw(UISystem::Get().BuildDrawList());
    }
    state.counters["vertices"] = static_cast<double>(UISystem::Get().DrawList().Vertices().size());
  }
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(surface);
}
BENCHMARK(BM_LayoutAndDrawPage)->Unit(benchmark::kMillisecond);

// Building the draw list of the page's text and shapes, without the
// backend: the UI's own share of a frame.
void BM_BuildDrawList(benchmark::State& state) {
  Screen::SetSize(1080, 2340);
  Engine engine;
  ui_testing::BuildDemoPage(LIST_ITEMS);
  engine.Frame(1.0f / 60.0f);
  for (auto _ : state) benchmark::DoNotOptimize(UISystem::Get().BuildDrawList().Vertices().size());
}
BENCHMARK(BM_BuildDrawList)->Unit(benchmark::kMicrosecond);

// Text with a warm glyph cache: relaying a changing label (a counter)
// costs layout only, never rasterising.
void BM_TextWarmGlyphCache(benchmark::State& state) {
  const auto spans = RichText::Parse("Each level pays <color=#c08a00>50</color> coins. 0123456789");
  TextStyle style;
  style.pixelSize = 48;
  TextLayout::Build(spans, style, 600.0f);
  const auto before = GlyphAtlas::Shared().RenderCount();
  for (auto _ : state) benchmark::DoNotOptimize(TextLayout::Build(spans, style, 600.0f).items.size());
  state.counters["rasterised"] = static_cast<double>(GlyphAtlas::Shared().RenderCount() - before);
}
BENCHMARK(BM_TextWarmGlyphCache)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
