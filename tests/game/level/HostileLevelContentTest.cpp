// Level content that is broken or hostile is refused with the file and
// field at fault, quickly and with a bounded report.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/json/ContentFile.h"
#include "game/level/LevelDatabase.h"
#include "support/TempDir.h"

namespace Brakmor {
namespace {

// A stage of `holes` board holes in a row 0.5 apart, each with a screw, and one plank through the first.
std::string Row(int holes, bool screws) {
  // A false `screws` still gives the first hole its screw, because of the `i == 0` test below. The
  // holes fill rows of nine: x runs from -2 to 2, then y goes up by 0.5. Hole 1 lies at (-1.5, -3)
  // and hole 10 at (-1.5, -2.5).
  std::string text = R"({"holePositions":[)";
  for (int i = 0; i < holes; ++i) {
    text += (i ? "," : "") + std::string(R"({"position":[)") + std::to_string(-2.0 + 0.5 * (i % 9)) + "," +
            std::to_string(-3.0 + 0.5 * (i / 9 % 90)) + ",0]" + (screws || i == 0 ? R"(,"hasScrew":true})" : "}");
  }
  // The plank's single hole sits at its own origin, so on the board it falls on hole 0 at (-2,
  // -3). A screw in another hole misses it.
  return text + R"(],"planksData":[{"plankType":"Custom_shape_Dot","position":[-2,-3,0],"screwsPositions":[[0,0,0]]}]})";
}

std::string Level(const std::string& stage) { return R"({"stages":[)" + stage + "]}"; }

// The plank holes all lie on the same spot, over the one board hole and its screw, so the count is
// what varies between calls.
std::string PlankWithHoles(int holes) {
  std::string list;
  for (int i = 0; i < holes; ++i) list += (i ? "," : "") + std::string("[0,0,0]");
  return R"({"holePositions":[{"position":[0,0,0],"hasScrew":true}],"planksData":[{"plankType":"Custom_shape_Dot",)"
         R"("screwsPositions":[)" + list + "]}]}";
}

TEST(HostileLevelContent, EachFaultIsRefusedWithFileFieldAndABoundedReport) {
  struct Case {
    const char* what;
    std::string database;  // the "levels" list, JSON
    std::string level;     // the text of level.json
    std::string expected;  // the first line, after the content folder
    // Counts every reported line, including the closing one that sums up the problems left out.
    size_t lines;
  };
  const Case cases[] = {
      {"a list entry leading out of the content folder", R"(["../../etc/passwd"])", "",
       R"(levels/database.json: levels[0]: "../../etc/passwd" lies outside the content folder)", 1},
      {"an absolute list entry", R"(["/etc/passwd"])", "",
       R"(levels/database.json: levels[0]: "/etc/passwd" lies outside the content folder)", 1},
      {"malformed JSON", R"(["level.json"])", "{\"stages\": [\n  {\"holePositions\": ]\n}",
       "levels/level.json: is not valid JSON at line 2, column 21", 1},
      {"a repeated key", R"(["level.json"])", R"({"stages":[{"planksData":[],"planksData":[]}]})",
       "levels/level.json: stages[0].planksData: is given twice in one object", 1},
      {"five thousand board holes", R"(["level.json"])", Level(Row(5000, false)),
       "levels/level.json: stages[0].holePositions: holds 5000 board holes; at most 2000 are allowed", 1},
      {"a plank of a hundred holes", R"(["level.json"])", Level(PlankWithHoles(100)),
       "levels/level.json: stages[0].planksData[0].screwsPositions: holds 100 holes; at most 64 are allowed", 1},
      {"a hundred screws in the air", R"(["level.json"])", Level(Row(100, true)),
       "levels/level.json: stages[0].holePositions[1]: the screw at (-1.5, -3) goes through no plank hole", 21},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    testing_support::TempDir dir;
    // An output stream does not create missing folders, so `levels` has to exist before the files
    // are written.
    std::filesystem::create_directories(dir.File("levels"));
    // The stream is a temporary that closes at the end of the statement, so the text is on disk
    // before Load reads it.
    std::ofstream(dir.File("levels/database.json")) << R"({"levels":)" << c.database << "}";
    // The cases with a bad path leave `level` empty and get no level file, since the list entry
    // itself must be refused.
    if (!c.level.empty()) std::ofstream(dir.File("levels/level.json")) << c.level;
    engine::ContentFile::SetRoot(dir.Path());
    LevelDatabase database;
    const std::vector<std::string> problems = LevelDatabase::Load(database);
    // Stops the test on a wrong count, since an empty list would make `problems[0]` and `back()`
    // invalid below.
    ASSERT_EQ(problems.size(), c.lines) << ::testing::PrintToString(problems);
    // `rfind` from position 0 matches only at the start, so a message may go on after the expected
    // text, as the one about the screw does with its distance.
    EXPECT_EQ(problems[0].rfind(dir.Path() + "/" + c.expected, 0), 0u) << problems[0];
    if (c.lines > engine::ContentFile::MAX_REPORTED) {
      // Finding ": and " exactly where the path ends shows that the summary names the level file
      // and no single field.
      EXPECT_EQ(problems.back().find(": and "), dir.Path().size() + std::string("/levels/level.json").size())
          << problems.back();
      EXPECT_NE(problems.back().find(" more problems"), std::string::npos) << problems.back();
    }
    // A refused load leaves the database without levels, even when the fault lies in one field of
    // one stage.
    EXPECT_EQ(database.AmountOfLevels(), 0);
  }
}

// A listed file that is a link is followed only as far as the content folder:
// within it the link reads as its target does, out of it the entry is refused.
TEST(HostileLevelContent, ALinkOutOfTheContentFolderIsRefused) {
  // One board hole with its screw through the one plank makes a valid level, so a refusal below
  // can come only from where the file lies.
  const std::string level = Level(Row(1, false));
  testing_support::TempDir outside;
  std::ofstream(outside.File("level.json")) << level;
  testing_support::TempDir dir;
  std::filesystem::create_directories(dir.File("levels"));
  std::ofstream(dir.File("levels/real.json")) << level;
  // The link and its target are both in the content folder, which makes this the one link that
  // must load.
  std::filesystem::create_symlink(dir.File("levels/real.json"), dir.File("levels/inside.json"));
  std::filesystem::create_symlink(outside.File("level.json"), dir.File("levels/outside.json"));
  // Here the link is a folder in the middle of the path. The entry `elsewhere/level.json` has no
  // ".." and ends in an ordinary file, so only resolving the whole path shows that it leaves the
  // content folder.
  std::filesystem::create_directory_symlink(outside.Path(), dir.File("levels/elsewhere"));
  engine::ContentFile::SetRoot(dir.Path());

  std::ofstream(dir.File("levels/database.json")) << R"({"levels": ["inside.json"]})";
  LevelDatabase inside;
  EXPECT_EQ(LevelDatabase::Load(inside), std::vector<std::string>{});
  EXPECT_EQ(inside.AmountOfLevels(), 1);

  // Opening the list again truncates it, so the entry that loaded before is gone and both
  // remaining ones must fail.
  std::ofstream(dir.File("levels/database.json")) << R"({"levels": ["outside.json", "elsewhere/level.json"]})";
  LevelDatabase database;
  const std::vector<std::string> problems = LevelDatabase::Load(database);
  // The message shows the resolved target. The temporary folder may itself be reached through a
  // link, so the expected path is resolved as well.
  const std::string target = std::filesystem::weakly_canonical(outside.File("level.json")).string();
  EXPECT_EQ(problems, (std::vector<std::string>{
                          dir.Path() + "/levels/database.json: levels[0]: \"outside.json\" leads to " + target +
                              ", outside the content folder",
                          dir.Path() + "/levels/database.json: levels[1]: \"elsewhere/level.json\" leads to " +
                              target + ", outside the content folder"}));
  EXPECT_EQ(database.AmountOfLevels(), 0);
}

}  // namespace
}  // namespace Brakmor
