/*
 * Checks LevelValidator by giving it small levels written as JSON and comparing the problems it
 * returns with the expected ones. Each test builds its level text, often through Stage, and
 * Problems parses it, validates it and flattens the result into "path: problem" lines. Apart from
 * the screw-binding cases, which ask only whether the list is empty, whole lists are compared, so
 * an extra problem or a changed order fails too.
 */
#include "game/level/LevelValidator.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RecordText.h"

namespace Brakmor {
namespace {

// Parsing goes through ReadRecord, which adds a test failure for each reader problem. A level that
// is wrong as JSON is therefore told apart from one the validator objects to.
std::vector<std::string> Problems(const std::string& levelText) {
  std::vector<std::string> lines;
  for (const engine::JsonProblem& p : LevelValidator::Validate(level_test::ReadRecord<LevelData>(levelText))) {
    lines.push_back(p.path + ": " + p.problem);
  }
  return lines;
}

// One stage holding `holes` and `planks` (JSON array bodies).
std::string Stage(const std::string& holes, const std::string& planks) {
  // The bodies are pasted in as they are: several elements need their own commas between them, and
  // an empty string gives an empty array.
  return R"({"stages":[{"holePositions":[)" + holes + R"(],"planksData":[)" + planks + "]}]}";
}

// Centred on the origin with no turn, so its holes lie on the board at (-1, 0) and (1, 0).
const char* kPlank = R"({"plankType":"Normal_size_3","position":[0,0,0],"screwsPositions":[[-1,0,0],[1,0,0]]})";

TEST(LevelValidator, SoundLevelHasNoProblems) {
  // The plank's right hole lies over no board hole: planks may overhang.
  EXPECT_EQ(Problems(Stage(R"({"position":[-1,0,0],"hasScrew":true},{"position":[0,3,0]})", kPlank)),
            std::vector<std::string>{});
}

TEST(LevelValidator, ScrewBindsPlankHolesWithinATenthAlongTheTurnedAxes) {
  struct Case {
    const char* screw;
    bool binds;
  };
  // The plank is centred at (2, 1), turned by 90, with one hole at offset (1, 0): on the board at (2, 2).
  const Case cases[] = {
      {"[2,2,0]", true}, {"[2.1,2,0]", true}, {"[2,1.95,0]", true},
      {"[2.11,2,0]", false}, {"[3,1,0]", false},  // (3, 1) is where the offset would be without the turn
  };
  for (const Case& c : cases) {
    // The turn takes (1, 0) to (0, 1), and adding the centre gives (2, 2). The scale of 2 must not
    // stretch the offset: if it did, the hole would be at (2, 3) and the binding cases would fail.
    const std::string plank =
        R"({"plankType":1,"position":[2,1,0],"rotation":[0,0,90],"scale":[2,2,1],"screwsPositions":[[1,0,0]]})";
    const std::vector<std::string> problems =
        Problems(Stage(std::string(R"({"position":)") + c.screw + R"(,"hasScrew":true})", plank));
    // The message guards problems[0] because a screw that binds against expectation leaves the
    // list empty.
    EXPECT_EQ(problems.empty(), c.binds) << c.screw << ": " << (problems.empty() ? "" : problems[0]);
  }
}

TEST(LevelValidator, NamesEveryFaultByItsField) {
  struct Case {
    std::string level;
    std::vector<std::string> expected;
  };
  // Goes through the left hole of kPlank, so a case using both shows just the fault it adds.
  const std::string screw = R"({"position":[-1,0,0],"hasScrew":true})";
  // The last case puts its second hole 0.05 off in x and in y, about 0.07 away and so within 0.1.
  const Case cases[] = {
      {"{}", {"stages: a level needs at least one stage"}},
      {R"({"stages":[{}]})",
       {"stages[0].holePositions: a stage needs at least one board hole",
        "stages[0].planksData: a stage needs at least one plank"}},
      {Stage(screw, R"({"screwsPositions":[[-1,0,0]]})"), {"stages[0].planksData[0].plankType: is missing"}},
      {Stage(screw, R"({"plankType":2,"screwsPositions":[[-1,0,0],[0,0.3,0]]})"),
       {"stages[0].planksData[0].screwsPositions[1]: the hole at (0, 0.3) does not lie inside the plank's outline "
        "with room around it"}},
      {Stage(screw, R"({"plankType":2,"scale":[1,0,1],"screwsPositions":[[-1,0,0]]})"),
       {"stages[0].planksData[0].scale: must not be 0 in any component"}},
      {Stage(screw + R"(,{"position":[2,2,0],"hasScrew":true})", kPlank),
       {"stages[0].holePositions[1]: the screw at (2, 2) goes through no plank hole (none within 0.1)"}},
      {Stage(screw, std::string(kPlank) + R"(,{"plankType":1,"position":[0,3,0],"screwsPositions":[[0,0,0]]})"),
       {"stages[0].planksData[1]: no screw goes through any of its holes; it would fall as the stage starts"}},
      {Stage(screw + R"(,{"position":[-1.05,0.05,0]})", kPlank),
       {"stages[0].holePositions[1]: lies within 0.1 of holePositions[0]; a screw would only ever use the first"}}
  };
  for (const Case& c : cases) EXPECT_EQ(Problems(c.level), c.expected) << c.level;
}

TEST(LevelValidator, ADisabledRewardOverrideIsNotRead) {
  const std::string stages = R"("stages":[{"holePositions":[{"position":[-1,0,0],"hasScrew":true}],"planksData":[)" +
                             std::string(kPlank) + "]}]";
  // Whatever it holds: its range holds only while it is enabled.
  EXPECT_EQ(Problems("{" + stages + R"(,"overrideLevelReward":{"enabled":false,"value":-5}})"),
            std::vector<std::string>{});
}

TEST(LevelValidator, ProblemsNameTheirStage) {
  const std::string good = R"({"holePositions":[{"position":[-1,0,0],"hasScrew":true}],"planksData":[)" +
                           std::string(kPlank) + "]}";
  // Two sound stages come first, so the index 2 shows that the path counts stages from zero and
  // that the good ones add nothing.
  EXPECT_EQ(Problems(R"({"stages":[)" + good + "," + good + R"(,{"holePositions":[{"position":[0,0,0]}]}]})"),
            std::vector<std::string>{"stages[2].planksData: a stage needs at least one plank"});
}

}  // namespace
}  // namespace Brakmor
