/*
 * Checks how plank skins are read from the content folder and handed to the board. The first test
 * and the last two take the fixture's scene, the first and last using its `skins` database and
 * `skinsManager`; the two about refused content instead build a small content folder on disk,
 * point `engine::ContentFile` at it and load a database of their own. The root is set by a static
 * call and not passed to `Load`, so it has to be set before each load from a new folder.
 * `ThreeColourSkin` skips files and database and parses one record from text.
 */
#include <gtest/gtest.h>

#include <fstream>

#include <nlohmann/json.hpp>

#include "BoardFixture.h"
#include "engine/log/LogCapture.h"
#include "support/TempDir.h"

namespace {

using Brakmor::PlankType;
using Brakmor::PoolManager;

class SkinsTest : public board_tests::BoardTest {};

TEST_F(SkinsTest, ContentSkinsLoadWithEveryTemplateBuilt) {
  // The order counts: each id must give the same record as its index, so "night" has to stay
  // second for the hash check on index 1.
  const char* ids[] = {"wood", "night", "workshop", "pastel", "contrast", "copper", "toybox", "ocean", "ebony"};
  // An ASSERT, since the loop below runs to `SkinsCount()` and would read past the end of `ids` if
  // the database held a tenth skin.
  ASSERT_EQ(skins.SkinsCount(), static_cast<int>(std::size(ids)));
  for (int i = 0; i < skins.SkinsCount(); ++i) EXPECT_EQ(skins.GetSkinData(ids[i]), skins.GetSkinData(i)) << ids[i];
  EXPECT_EQ(skins.GetSkinData(1)->Hash(), Brakmor::NameHash("night"));
  for (const Brakmor::PlankSkinData& skin : skins.Skins()) {
    const Brakmor::PlanksSkinData& data = skin.PlanksSkinData();
    // Loading refuses a skin with a plank type missing or listed twice, as the error cases below
    // show, so this number changes when a plank type is added.
    EXPECT_EQ(data.Planks().size(), 20u) << skin.ID();
    EXPECT_GE(data.LayerColors().size(), 4u) << skin.ID();
    for (const Brakmor::PlankData& plank : data.Planks()) {
      // Stops the test here, because the next line dereferences the template.
      ASSERT_NE(plank.Template(), nullptr);
      EXPECT_NE(plank.Template()->GetComponent<Brakmor::PlankBehavior>(), nullptr);
    }
    EXPECT_NE(data.ScrewTemplate()->GetComponent<Brakmor::ScrewBehavior>(), nullptr);
    EXPECT_NE(data.PlankHoleTemplate()->GetComponent<Brakmor::PlankHoleBehavior>(), nullptr);
    EXPECT_NE(data.BaseHoleTemplate()->GetComponent<Brakmor::BaseHoleBehavior>(), nullptr);
    EXPECT_NE(data.BackTemplate()->GetComponent<Brakmor::BaseBehavior>(), nullptr);
  }
}

// Writes a skin database with one skin: the wood skin changed by `edit`.
std::vector<std::string> LoadEdited(const testing_support::TempDir& dir, void (*edit)(nlohmann::json&)) {
  // The edit is made on a parsed copy, so the source content stays as it is.
  std::ifstream in(std::string(SCREWBOARD_SOURCE_CONTENT_DIR) + "/skins/wood.json");
  nlohmann::json skin = nlohmann::json::parse(in);
  edit(skin);
  std::filesystem::create_directories(dir.File("skins"));
  // The unnamed stream closes at the end of its statement, which puts the text on disk before
  // `Load` reads it. A named stream would still be open then, perhaps with text unwritten.
  std::ofstream(dir.File("skins/bad.json")) << skin.dump(2);
  std::ofstream(dir.File("skins/database.json")) << R"({ "skins": ["bad.json"] })";
  engine::ContentFile::SetRoot(dir.Path());
  Brakmor::PlanksSkinsDatabase out;
  // Only the problems go back to the caller; the database itself is dropped.
  return Brakmor::PlanksSkinsDatabase::Load(out);
}

TEST_F(SkinsTest, ContentErrorsNameTheFileAndTheField) {
  struct Case {
    void (*edit)(nlohmann::json&);
    std::string expected;
  };
  // Each edit keeps the JSON readable and breaks one rule of the wood skin, so the expected texts
  // lean on that file: `erase(19)` takes the last of its 20 planks, the star, and the pattern
  // count of 6 is the number of its layer colours.
  const std::vector<Case> cases = {
      {[](nlohmann::json& s) { s["planksSkinData"]["planks"].erase(19); },
       "skins/bad.json: planksSkinData.planks: no entry for Custom_shape_Star"},
      {[](nlohmann::json& s) { s["planksSkinData"]["planks"].push_back({{"type", "Normal_size_2"}}); },
       "skins/bad.json: planksSkinData.planks: more than one entry for Normal_size_2"},
      {[](nlohmann::json& s) { s["planksSkinData"]["layerColors"] = nlohmann::json::array(); },
       "skins/bad.json: planksSkinData.layerColors: must hold at least one colour"},
      {[](nlohmann::json& s) { s["planksSkinData"]["planks"][0]["type"] = "Normal_size_7"; },
       "skins/bad.json: planksSkinData.planks[0].type: unknown value \"Normal_size_7\""},
      {[](nlohmann::json& s) { s["planksSkinData"]["screw"]["colour"] = "#FFFFFF"; },
       "skins/bad.json: planksSkinData.screw.colour: is not a known field"},
      {[](nlohmann::json& s) { s["planksSkinData"]["layerPatterns"] = {"Stripes", "Dots"}; },
       "skins/bad.json: planksSkinData.layerPatterns: must name one pattern per layer colour (6), or none; it names 2"},
      {[](nlohmann::json& s) { s["planksSkinData"]["layerPatterns"] = {"Stripes", "Spots", "Plain", "Plain", "Plain", "Plain"}; },
       "skins/bad.json: planksSkinData.layerPatterns[1]: unknown value \"Spots\""},
      {[](nlohmann::json& s) { s["planksSkinData"]["plank"]["material"] = "Glass"; },
       "skins/bad.json: planksSkinData.plank.material: unknown value \"Glass\""},
      {[](nlohmann::json& s) { s["planksSkinData"]["plank"]["bevelStrength"] = 1.5; },
       "skins/bad.json: planksSkinData.plank.bevelStrength: must lie within 0 .. 1, found 1.5"},
      {[](nlohmann::json& s) { s["planksSkinData"]["board"]["grainSpacing"] = 0; },
       "skins/bad.json: planksSkinData.board.grainSpacing: must lie within 0.1 .. 10, found 0"},
  };
  for (const Case& c : cases) {
    testing_support::TempDir dir;
    const std::vector<std::string> problems = LoadEdited(dir, c.edit);
    // Guards `problems.front()` in the message below, which would be undefined on an empty list.
    ASSERT_FALSE(problems.empty()) << c.expected;
    bool found = false;
    // A search within every problem, as the texts start with the full path of the temporary folder
    // and one edit may raise more than one problem.
    for (const std::string& p : problems) found = found || p.find(c.expected) != std::string::npos;
    EXPECT_TRUE(found) << "expected \"" << c.expected << "\", got \"" << problems.front() << "\"";
  }
}

// The skin list names files within the content folder, as the level list
// does: a name climbing out of it, an absolute one, or a link leading out
// is refused; a link within it reads as its target.
TEST_F(SkinsTest, ASkinListedOutsideTheContentFolderIsRefused) {
  const std::string wood = std::string(SCREWBOARD_SOURCE_CONTENT_DIR) + "/skins/wood.json";
  testing_support::TempDir outside;
  // A complete, readable skin lies outside, so its place is the reason for the refusal and not a
  // missing or broken file.
  std::filesystem::copy_file(wood, outside.File("wood.json"));
  testing_support::TempDir dir;
  std::filesystem::create_directories(dir.File("skins"));
  std::filesystem::copy_file(wood, dir.File("skins/real.json"));
  std::filesystem::create_symlink(dir.File("skins/real.json"), dir.File("skins/inside.json"));
  std::filesystem::create_symlink(outside.File("wood.json"), dir.File("skins/outside.json"));
  engine::ContentFile::SetRoot(dir.Path());

  // Only the link is listed, not `real.json`, so the one skin counted below came through it.
  std::ofstream(dir.File("skins/database.json")) << R"({"skins": ["inside.json"]})";
  Brakmor::PlanksSkinsDatabase inside;
  EXPECT_EQ(Brakmor::PlanksSkinsDatabase::Load(inside), std::vector<std::string>{});
  EXPECT_EQ(inside.SkinsCount(), 1);

  // Opening the file again empties it, so the list now holds just these three. Names are taken
  // from the skins folder: one ".." reaches the content root, the second leaves it.
  std::ofstream(dir.File("skins/database.json"))
      << R"({"skins": ["../../wood.json", ")" << outside.File("wood.json") << R"(", "outside.json"]})";
  Brakmor::PlanksSkinsDatabase database;
  const std::string list = dir.Path() + "/skins/database.json: ";
  // The problem names the link's resolved target, so the expected path is resolved too; the two
  // would differ where the temporary folder is itself reached through a link.
  const std::string target = std::filesystem::weakly_canonical(outside.File("wood.json")).string();
  EXPECT_EQ(Brakmor::PlanksSkinsDatabase::Load(database),
            (std::vector<std::string>{list + R"(skins[0]: "../../wood.json" lies outside the content folder)",
                                      list + "skins[1]: \"" + outside.File("wood.json") +
                                          "\" lies outside the content folder",
                                      list + "skins[2]: \"outside.json\" leads to " + target +
                                          ", outside the content folder"}));
}

// Read without the database's checks, this record can hold what a loaded skin may not: two entries
// for one plank type and none for the others.
Brakmor::PlanksSkinData ThreeColourSkin() {
  Brakmor::PlanksSkinData data;
  engine::JsonReader reader(true);
  reader.ReadText(R"({
    "layerColors": [[1, 0, 0], [0, 1, 0], [0, 0, 1]],
    "planks": [{ "type": "Normal_size_2", "scaleFactor": 2 }, { "type": "Normal_size_2", "scaleFactor": 3 }]
  })", data);
  // EXPECT and not ASSERT, which returns without a value and so compiles only in a void function.
  EXPECT_TRUE(reader.Ok());
  return data;
}

TEST_F(SkinsTest, LayerColoursRepeatAndFirstPlankEntryWins) {
  const Brakmor::PlanksSkinData data = ThreeColourSkin();
  // Layers past the last colour start again from the first: with three colours, layer 4 takes 4 %
  // 3 = 1, the green one.
  EXPECT_EQ(data.GetLayerColor(4), engine::Color(0, 1, 0));
  EXPECT_EQ(data.GetLayerColor(0), engine::Color(1, 0, 0));
  EXPECT_EQ(data.GetLayerColor(2), engine::Color(0, 0, 1));
  EXPECT_EQ(data.GetPlankData(PlankType::Normal_size_2)->ScaleFactor(), 2.0f);
  // A type without an entry gives null, not a default plank.
  EXPECT_EQ(data.GetPlankData(PlankType::Custom_shape_Star), nullptr);
}

TEST_F(SkinsTest, SkinsManagerPoolsByNameAndFreesThemOnUnload) {
  EXPECT_TRUE(skinsManager->IsSkinLoaded());
  // Plank pools go by the name of their type, the others by these fixed names with spaces.
  for (const char* name : {"Normal_size_3", "Custom_shape_Star", "Screw", "Plank Hole", "Base Hole", "Base Board"}) {
    EXPECT_TRUE(PoolManager::HasPool(name)) << name;
  }
  Brakmor::PlankBehavior* plank = skinsManager->GetPlank(PlankType::Normal_size_3);
  ASSERT_NE(plank, nullptr);
  EXPECT_TRUE(plank->GetGameObject().ActiveSelf());
  EXPECT_NE(skinsManager->GetScrew(), nullptr);
  // The fixture's loaded skin is the first of the database, so layer 1 has that skin's second
  // colour.
  EXPECT_EQ(skinsManager->GetLayerPlankColor(1), skins.GetSkinData(0)->PlanksSkinData().LayerColors()[1]);

  // From here on the getters answer null and the pool names are gone; `plank`, taken from a pool
  // before this, is not used again.
  skinsManager->UnloadSkin();
  EXPECT_FALSE(skinsManager->IsSkinLoaded());
  EXPECT_EQ(skinsManager->GetScrew(), nullptr);
  EXPECT_EQ(skinsManager->GetPlank(PlankType::Normal_size_3), nullptr);
  EXPECT_FALSE(PoolManager::HasPool("Screw"));
  EXPECT_FALSE(PoolManager::HasPool("Normal_size_3"));

  // The names are free again: the other skin loads under them.
  skinsManager->LoadSkin(skins.GetSkinData(1)->PlanksSkinData());
  EXPECT_TRUE(PoolManager::HasPool("Screw"));
  EXPECT_NE(skinsManager->GetBase(), nullptr);
}

}  // namespace
