// Every number a designer writes has a range, a colour's channels too: a
// value past it is refused with the file and field, instead of reaching an
// allocation, the physics, an integer conversion or the painter.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include <glm/glm.hpp>

#include "ads/AdsSettings.h"
#include "ads/MonetizationInitModule.h"
#include "ads/MonetizationSettings.h"
#include "core/audio/AudioInitModule.h"
#include "core/haptic/HapticInitModule.h"
#include "core/init/InitializerInitModule.h"
#include "core/init/ProjectInitSettings.h"
#include "core/init/ScreenSettings.h"
#include "core/save/SaveInitModule.h"
#include "core/tween/TweenInitModule.h"
#include "economy/CurrenciesDatabase.h"
#include "economy/CurrencyInitModule.h"
#include "economy/lives/LivesData.h"
#include "engine/json/ContentFile.h"
#include "engine/json/Fields.h"
#include "engine/math/Color.h"
#include "game/GameContent.h"
#include "game/GameData.h"
#include "game/GameModules.h"
#include "game/board/PlankSkinData.h"
#include "game/level/LevelData.h"
#include "game/powerups/PUBoosterSettings.h"
#include "ui/map/MapData.h"
#include "support/TempDir.h"
#include "ui/store/SkinStoreDatabase.h"

namespace content_test {
namespace {

// Declared without a body, so only the specialization for `engine::Field` can be used: it gives
// the type of the member a field describes, and anything else fails to compile.
template <class F>
struct MemberOf;
template <class R, class T>
struct MemberOf<engine::Field<R, T>> {
  using type = T;
};

// Matches by shape: any type with members `enabled` and `value` counts, whatever its name.
template <class T>
concept IsToggle = requires(T t) {
  t.enabled;
  t.value;
};

// The paths of the numbers below record T that declare no range.
template <class T>
void Unranged(const std::string& path, bool limited, std::vector<std::string>& out) {
  // This branch has to come first. `bool` is an arithmetic type and would be reported as a number
  // by the next branch, while a string has a `value_type` and would end in the last branch as a
  // list of characters. The choice is made at compile time because the later branches do not
  // compile for every T.
  if constexpr (std::is_same_v<T, bool> || std::is_enum_v<T> || std::is_same_v<T, std::string>) {
    // a choice or a name
  } else if constexpr (std::is_arithmetic_v<T> || std::is_same_v<T, glm::vec2> || std::is_same_v<T, glm::vec3>) {
    // `limited` comes from the field that holds this number. A vector is reported as one entry,
    // since one declared range serves all its components.
    if (!limited) out.push_back(path);
  } else if constexpr (IsToggle<T>) {
    // A toggle has one number to check, and the range declared on the toggle's field covers it.
    // The path gains ".value", so `timerOverride` is listed as `timerOverride.value`, the form the
    // loader's problems use too.
    Unranged<decltype(T::value)>(path + ".value", limited, out);
  } else if constexpr (engine::HasFields<T>) {
    // Calls itself for each field of the record. Each field brings its own `limited`, so a range
    // on the outer field does not count for the numbers of a record inside it. The empty path at
    // the top avoids a leading dot; below it names are joined, as in `chunks[].size`. The walk
    // follows types and not data, so a record that held a list of itself would never end.
    std::apply(
        [&](const auto&... field) {
          (Unranged<typename MemberOf<std::remove_cvref_t<decltype(field)>>::type>(
               path.empty() ? std::string(field.name) : path + "." + field.name, field.limited, out),
           ...);
        },
        T::Fields());
  } else {
    // What is left must be a container with a `value_type`; another kind of type stops the build
    // here instead of being passed over. The elements take over the list's own `limited`, so a
    // range on a list of numbers holds for each of them.
    Unranged<typename T::value_type>(path + "[]", limited, out);
  }
}

template <class T>
std::vector<std::string> UnrangedIn(const std::string& file) {
  std::vector<std::string> out;
  Unranged<T>("", false, out);
  for (std::string& path : out) path = file + ": " + path;
  return out;
}

TEST(ContentRanges, EveryNumberOfEveryContentRecordDeclaresItsRange) {
  // The list is kept by hand: a record read from a new file or by a new module is checked only
  // once it has a line here. Records nested in these are reached through their fields.
  const std::vector<std::vector<std::string>> records = {
      UnrangedIn<Brakmor::GameData>("game_data.json"),
      UnrangedIn<Brakmor::LevelData>("levels/*.json"),
      UnrangedIn<Brakmor::MapData>("map.json"),
      UnrangedIn<Brakmor::PlankSkinData>("skins/*.json"),
      UnrangedIn<Brakmor::SkinStoreDatabase>("store/*.json"),
      UnrangedIn<Brakmor::PUDestroyPlankSettings>("powerups.json DestroyPlank"),
      UnrangedIn<Brakmor::PUExtraHoleSettings>("powerups.json AddExtraHole"),
      UnrangedIn<Brakmor::PURemoveScrewSettings>("powerups.json RemoveScrew"),
      UnrangedIn<Brakmor::PUTimerSettings>("powerups.json Timer"),
      UnrangedIn<Brakmor::CurrenciesDatabase>("currencies.json"),
      UnrangedIn<Brakmor::LivesData>("lives.json"),
      UnrangedIn<Brakmor::AdsSettings>("ads.json"),
      UnrangedIn<Brakmor::MonetizationSettings>("monetization.json"),
      UnrangedIn<Brakmor::SaveInitModule>("init/modules.json Save Controller"),
      UnrangedIn<Brakmor::TweenInitModule>("init/modules.json Tween"),
      UnrangedIn<Brakmor::AudioInitModule>("init/modules.json Audio Controller"),
      UnrangedIn<Brakmor::HapticInitModule>("init/modules.json Haptic"),
      UnrangedIn<Brakmor::InitializerInitModule>("init/modules.json Initializer Settings"),
      UnrangedIn<Brakmor::ScreenSettings>("init/modules.json Screen Settings"),
      UnrangedIn<Brakmor::CurrencyInitModule>("init/modules.json Currencies"),
      UnrangedIn<Brakmor::MonetizationInitModule>("init/modules.json Monetization"),
  };
  std::vector<std::string> unranged;
  for (const auto& record : records) unranged.insert(unranged.end(), record.begin(), record.end());
  // One failure for each path, so a single run names every number still without a range.
  for (const std::string& path : unranged) ADD_FAILURE() << path << " declares no range";
}

// The shipped content with one number changed: the game refuses to start on
// it, naming the file and the field, before anything is sized or simulated.
TEST(ContentRanges, AValuePastItsRangeIsRefusedWithFileAndField) {
  struct Case {
    const char* file;
    const char* pointer;  // where in the file, as a JSON pointer
    // What replaces the element at `pointer`: a number, or a whole array or object, as in the
    // colour cases.
    nlohmann::json value;
    // The problem, from the content folder on (the ads and currency files
    // are named inside the problem of the module that reads them).
    const char* expected;
  };
  // Indices follow the order within the shipped files: `/modules/3` has to be the audio module, so
  // moving entries there means changing the cases too. The first value, 2147483648, is one more
  // than a 32-bit int can hold. An expected text may stop before the ", found" part, as it is
  // searched for and not compared whole.
  const Case cases[] = {
      {"map.json", "/chunks/0/size/1", 2147483648.0, "map.json: chunks[0].size[1]: must lie within 100 .. 5000"},
      {"map.json", "/chunks/1/size/0", 1e30, "map.json: chunks[1].size[0]: must lie within 100 .. 5000"},
      {"map.json", "/chunks/0/levels/2/1", -1e30, "map.json: chunks[0].levels[2][1]: must lie within 0 .. 5000"},
      {"skins/night.json", "/planksSkinData/baseHole/radius", 1e30,
       "skins/night.json: planksSkinData.baseHole.radius: must lie within 0 .. 2"},
      {"skins/wood.json", "/planksSkinData/board/cornerRadius", 1e30,
       "skins/wood.json: planksSkinData.board.cornerRadius: must lie within 0 .. 5"},
      {"skins/wood.json", "/planksSkinData/board/size/0", 1e9,
       "skins/wood.json: planksSkinData.board.size[0]: must lie within 0 .. 30"},
      {"powerups.json", "/powerUps/3/timeFreezeDuration", 1e30,
       "powerups.json: powerUps[3].timeFreezeDuration: must lie within 1 .. 600"},
      {"powerups.json", "/powerUps/0/price", 2e9, "powerups.json: powerUps[0].price: must lie within 0 .. 1000000"},
      {"powerups.json", "/powerUps/0/defaultAmount", 2e6,
       "powerups.json: powerUps[0].defaultAmount: must lie within 0 .. 1000"},
      {"ads.json", "/interstitialShowingDelay", 1e30, "ads.json: interstitialShowingDelay: must lie within 0 .. 86400"},
      {"ads.json", "/interstitialFirstStartDelay", -1, "ads.json: interstitialFirstStartDelay: must lie within 0 .. 86400"},
      {"lives.json", "/oneLifeRestorationDuration", 1e9, "lives.json: oneLifeRestorationDuration: must lie within 1 .. 604800"},
      {"lives.json", "/maxLivesCount", 100000, "lives.json: maxLivesCount: must lie within 1 .. 100"},
      {"currencies.json", "/currencies/0/floatingCloud/radius", 1e30,
       "currencies.json: currencies[0].floatingCloud.radius: must lie within 0 .. 2000"},
      {"init/modules.json", "/modules/3/settings/audioSourcesPoolSize", 100000,
       "init/modules.json: modules[3].settings.audioSourcesPoolSize: must lie within 1 .. 64"},
      {"init/modules.json", "/modules/0/settings/autoSaveDelay", 1e30,
       "init/modules.json: modules[0].settings.autoSaveDelay: must lie within 0 .. 3600"},
      {"levels/level_005.json", "/stages/0/timerOverride/value", 1e30,
       "levels/level_005.json: stages[0].timerOverride.value: must lie within 10 .. 3600"},
      // A countdown no player could beat is a content fault, not a hard level.
      {"levels/level_002.json", "/stages/0/timerOverride", nlohmann::json{{"enabled", true}, {"value", 1.5}},
       "levels/level_002.json: stages[0].timerOverride.value: must lie within 10 .. 3600, found 1.5"},
      // Colour channels, written as numbers, lie within 0 .. 1 in every file
      // (a hex text cannot leave it); 255 is a channel written for 0 .. 255.
      {"skins/wood.json", "/planksSkinData/layerColors/0", nlohmann::json::array({1, 0.5, 255}),
       "skins/wood.json: planksSkinData.layerColors[0][2]: must lie within 0 .. 1, found 255"},
      {"skins/night.json", "/planksSkinData/board/frameColor", nlohmann::json{{"r", 1}, {"g", -0.5}, {"b", 0}},
       "skins/night.json: planksSkinData.board.frameColor.g: must lie within 0 .. 1, found -0.5"},
      {"game_data.json", "/screwHighlightColor", nlohmann::json::array({0.2, 0.9, 0.3, 1.01}),
       "game_data.json: screwHighlightColor[3]: must lie within 0 .. 1, found 1.01"},
      {"map.json", "/reachedCircle", nlohmann::json{{"r", 242}, {"g", 0.5}, {"b", 0.1}},
       "map.json: reachedCircle.r: must lie within 0 .. 1, found 242"},
      {"store/store.json", "/tabs/1/tabActiveColor", nlohmann::json::array({0.9, -1, 0.9}),
       "store/store.json: tabs[1].tabActiveColor[1]: must lie within 0 .. 1, found -1"},
      {"powerups.json", "/powerUps/2/backgroundColor", nlohmann::json{{"r", 0.5}, {"g", 0.5}, {"b", 0.5}, {"a", 2}},
       "powerups.json: powerUps[2].backgroundColor.a: must lie within 0 .. 1, found 2"},
      {"levels/level_001.json", "/stages/0/holePositions/0/position/0", 1e30,
       "levels/level_001.json: stages[0].holePositions[0].position[0]: must lie within -50 .. 50"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.file) + c.pointer);
    testing_support::TempDir dir;
    // Each case gets its own full copy, so the changes do not add up and the source content stays
    // untouched.
    std::filesystem::copy(SCREWBOARD_SOURCE_CONTENT_DIR, dir.Path(), std::filesystem::copy_options::recursive);
    // The unnamed input stream is closed when this statement ends, before the same file is opened
    // for writing below.
    nlohmann::json json = nlohmann::json::parse(std::ifstream(dir.File(c.file)));
    // On a json that is not const, this operator creates what the pointer does not find. A
    // misspelt name would add a new member instead of failing here, and the case would then fail
    // on the problems it gets.
    json[nlohmann::json::json_pointer(c.pointer)] = c.value;
    // Opening empties the file, and the stream closes at the end of the statement, so the loads
    // below read the complete new text.
    std::ofstream(dir.File(c.file)) << json.dump(2);
    engine::ContentFile::SetRoot(dir.Path());

    auto content = std::make_unique<Brakmor::GameContent>();
    std::vector<std::string> problems = content->Load();
    Brakmor::ProjectInitSettings modules;
    // Game content and start-up modules are loaded by two separate calls, and a case may concern
    // either, so the problems of both go into one list.
    const std::vector<std::string> moduleProblems =
        Brakmor::ProjectInitSettings::Load(Brakmor::GameModules::Catalog(), modules);
    problems.insert(problems.end(), moduleProblems.begin(), moduleProblems.end());
    // Exactly one problem: the rest of the shipped content must load without any, and a bad value
    // must not be reported by both loads.
    EXPECT_EQ(problems.size(), 1u) << ::testing::PrintToString(problems);
    // Moves on to the next case instead of ending the test, and keeps `problems[0]` from being
    // read when the list is empty.
    if (problems.size() != 1u) continue;
    const std::string expected = dir.Path() + "/" + c.expected;
    // A search, not a comparison, because a module's problem can have its own words ahead of the
    // path of the file it read.
    EXPECT_NE(problems[0].find(expected), std::string::npos) << problems[0];
  }
}

}  // namespace
}  // namespace content_test
