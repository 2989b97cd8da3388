// One kind of content file, read as the game reads it at start-up: the fuzz
// input replaces that file in a copy of the shipped content folder, and the
// kind's own reader (with its checks) answers a record or its problems.
//
// Built once per kind; SCREWBOARD_FUZZ_KIND names it (the table below).
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "ads/AdsSettings.h"
#include "ads/MonetizationSettings.h"
#include "core/init/ProjectInitSettings.h"
#include "economy/CurrenciesDatabase.h"
#include "economy/lives/LivesData.h"
#include "engine/json/ContentFile.h"
#include "engine/log/Log.h"
#include "fuzz/FuzzInput.h"
#include "game/GameData.h"
#include "game/GameModules.h"
#include "game/board/PlanksSkinsDatabase.h"
#include "game/level/LevelChecks.h"
#include "game/level/LevelDatabase.h"
#include "game/powerups/PUDatabase.h"
#include "ui/map/MapData.h"
#include "ui/store/SkinStoreDatabase.h"

namespace {

using namespace Brakmor;

struct Kind {
  std::string_view name;
  std::string file;  // below the content folder
  std::function<void()> read;
};

// The board skins the store is checked against, read once from the shipped content.
const PlanksSkinsDatabase& ShippedSkins() {
  static const PlanksSkinsDatabase skins = [] {
    PlanksSkinsDatabase read;
    PlanksSkinsDatabase::Load(read);
    return read;
  }();
  return skins;
}

const std::vector<Kind>& Kinds() {
  static const std::vector<Kind> kinds = {
      {"levels", "levels/level_001.json", [] {
         std::string text;
         std::vector<std::string> errors;
         engine::ContentFile::ReadText("levels/level_001.json", text, errors);
         LevelData level;
         LevelChecks::Check(text, level);
       }},
      {"level_list", LevelDatabase::FILE_NAME, [] {
         std::vector<std::string> errors;
         LevelDatabase::ListedFiles(LevelDatabase::FILE_NAME, errors);
       }},
      {"game_data", GameData::FILE_NAME, [] { GameData read; GameData::Load(read); }},
      {"boosters", PUDatabase::FILE_NAME, [] { PUDatabase read; PUDatabase::Load(read); }},
      {"lives", LivesData::FILE_NAME, [] { LivesData read; LivesData::Load(read); }},
      {"currencies", CurrenciesDatabase::FILE_NAME, [] { CurrenciesDatabase read; CurrenciesDatabase::Load(read); }},
      {"ads", "ads.json", [] { AdsSettings read; AdsSettings::Load(read, "ads.json"); }},
      {"monetisation", MonetizationSettings::FILE_NAME, [] { MonetizationSettings read; MonetizationSettings::Load(read); }},
      {"map", MapData::FILE_NAME, [] { MapData read; MapData::Load(read); }},
      {"skins", "skins/wood.json", [] { PlanksSkinsDatabase read; PlanksSkinsDatabase::Load(read); }},
      {"skin_list", PlanksSkinsDatabase::FILE_NAME, [] { PlanksSkinsDatabase read; PlanksSkinsDatabase::Load(read); }},
      {"store", SkinStoreDatabase::FILE_NAME, [] { SkinStoreDatabase read; SkinStoreDatabase::Load(read, ShippedSkins()); }},
      {"modules", ProjectInitSettings::FILE_NAME, [] {
         ProjectInitSettings read;
         ProjectInitSettings::Load(GameModules::Catalog(), read);
       }},
  };
  return kinds;
}

const Kind& Current() {
  static const Kind& kind = [&]() -> const Kind& {
    for (const Kind& k : Kinds()) {
      if (k.name == SCREWBOARD_FUZZ_KIND) return k;
    }
    std::abort();  // a kind the build names but the table lacks
  }();
  return kind;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  engine::Log::SetMinimumLevel(engine::LogLevel::Error);
  const std::filesystem::path content = fuzz::Scratch() / "content";
  std::filesystem::remove_all(content);
  std::filesystem::copy(SCREWBOARD_SHIPPED_CONTENT, content, std::filesystem::copy_options::recursive);
  engine::ContentFile::SetRoot(content.string());
  ShippedSkins();
  Current();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const Kind& kind = Current();
  fuzz::WriteFile(engine::ContentFile::PathOf(kind.file), fuzz::Text(data, size));
  kind.read();
  return 0;
}
