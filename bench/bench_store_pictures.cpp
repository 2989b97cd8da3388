// The skin store's pictures of its sample board, made when the store first
// shows a skin: the small flat picture of a tile, the big one of a flat
// preview and the layers of the turning preview, per board skin of the
// content folder. Each iteration starts from no kept picture.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

#include "engine/json/ContentFile.h"
#include "engine/loop/Engine.h"
#include "game/board/PlanksSkinsDatabase.h"
#include "ui/store/SkinBoardPicture.h"

namespace {

struct Skins {
  std::unique_ptr<engine::Engine> engine = std::make_unique<engine::Engine>();
  Brakmor::PlanksSkinsDatabase skins;

  Skins() {
    engine::ContentFile::SetRoot(SCREWBOARD_CONTENT_DIR);
    if (!Brakmor::PlanksSkinsDatabase::Load(skins).empty()) std::abort();
  }
  ~Skins() { Brakmor::SkinBoardPicture::Clear(); }
};

// Makes one kind of picture of the skin at state.range(0), again and again.
template <class Make>
void MakePictures(benchmark::State& state, Make make) {
  Skins content;
  const int index = static_cast<int>(state.range(0));
  if (index >= content.skins.SkinsCount()) {
    state.SkipWithError("the content folder has no skin of that index");
    return;
  }
  const Brakmor::PlanksSkinData& skin = content.skins.GetSkinData(index)->PlanksSkinData();
  state.SetLabel(content.skins.GetSkinData(index)->ID());
  for (auto _ : state) {
    Brakmor::SkinBoardPicture::Clear();
    make(skin);
  }
}

void BM_TilePicture(benchmark::State& state) {
  MakePictures(state, [](const auto& skin) { benchmark::DoNotOptimize(Brakmor::SkinBoardPicture::Flat(skin).picture.get()); });
}
void BM_PosterPicture(benchmark::State& state) {
  MakePictures(state,
               [](const auto& skin) { benchmark::DoNotOptimize(Brakmor::SkinBoardPicture::Poster(skin).picture.get()); });
}
void BM_PreviewLayers(benchmark::State& state) {
  MakePictures(state, [](const auto& skin) { benchmark::DoNotOptimize(Brakmor::SkinBoardPicture::Layers(skin).size()); });
}
BENCHMARK(BM_TilePicture)->DenseRange(0, 4)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PosterPicture)->DenseRange(0, 4)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PreviewLayers)->DenseRange(0, 4)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
