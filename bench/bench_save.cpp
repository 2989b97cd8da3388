// Saving 100 entries: the part on the main thread (flushing every live
// record to JSON text and encoding the file) and the background write
// (temporary file, flush to disk, rename), measured apart.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <tuple>
#include <unistd.h>

#include "core/save/GlobalSave.h"
#include "core/save/SaveFileCodec.h"
#include "engine/io/FileWriter.h"

namespace {

// About the size of the game's larger records.
struct Record : Brakmor::ISaveObject {
  int amount = 0;
  float volume = 0.5f;
  bool unlocked = false;
  std::string id = "skin_default";
  std::vector<int> levels = {1, 2, 3, 4};
  static constexpr auto Fields() {
    return std::tuple{engine::Field("amount", &Record::amount), engine::Field("volume", &Record::volume),
                      engine::Field("unlocked", &Record::unlocked), engine::Field("id", &Record::id),
                      engine::Field("levels", &Record::levels)};
  }
};

// Keys and amounts grow with the index, so entries differ: entry 2 gets key 15838 and amount 74,
// and entry 99 gets key 783981. The key product must stay within int, which holds up to about
// 271,000 entries.
Brakmor::GlobalSave MakeSave(int entries) {
  Brakmor::GlobalSave save;
  for (int i = 0; i < entries; ++i) {
    auto record = std::make_unique<Record>();
    record->amount = i * 37;
    // The amount has to be set before this line, since the move leaves the local pointer empty and
    // the container takes the record over.
    save.saveObjectsList.push_back(std::make_shared<Brakmor::SavedDataContainer>(i * 7919, std::move(record)));
  }
  return save;
}

void BM_SaveMainThread(benchmark::State& state) {
  Brakmor::GlobalSave save = MakeSave(static_cast<int>(state.range(0)));
  size_t bytes = 0;
  for (auto _ : state) {
    // Flush and Encode are timed together, in the order a save needs them: records to text first,
    // then the text into the file's bytes.
    save.Flush(true);
    std::string file = Brakmor::SaveFileCodec::Encode(save);
    bytes = file.size();
    benchmark::DoNotOptimize(file);
  }
  state.counters["file_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_SaveMainThread)->Arg(100)->Unit(benchmark::kMicrosecond);

void BM_SaveBackgroundWrite(benchmark::State& state) {
  Brakmor::GlobalSave save = MakeSave(static_cast<int>(state.range(0)));
  // Flushed and encoded once, ahead of the loop, so the timing covers the disk work alone.
  save.Flush(true);
  const std::string file = Brakmor::SaveFileCodec::Encode(save);
  // The process id keeps two runs at the same time out of each other's folder.
  const auto dir = std::filesystem::temp_directory_path() / ("sb-bench-save-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  const std::string path = (dir / "save").string();
  for (auto _ : state) {
    // The path stays the same, so from the second pass on the write replaces an existing file.
    const std::string error = engine::FileWriter::WriteNow(path, file);
    if (!error.empty()) state.SkipWithError(error.c_str());
  }
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_SaveBackgroundWrite)->Arg(100)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
