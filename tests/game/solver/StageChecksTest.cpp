/*
 * Feeds small two-stage level records, written as JSON text, through the stage checks and compares
 * the paths of the reported problems with the expected ones. A helper puts a plain stage in front
 * of the one under test, so each expected path starts at stages[1]. Only paths are compared, so
 * the wording of a problem can change without touching the table.
 */
#include "game/solver/StageChecks.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../level/RecordText.h"

namespace Brakmor {
namespace {

// Takes one stage as a JSON object and returns the problem paths in the order the check reports
// them.
std::vector<std::string> Paths(const std::string& stage) {
  // The leading stage must stay free of problems itself: its dot has its one hole exactly on the
  // board hole at (-3, 4). A fault there would add a stages[0] path to every row, including the
  // sound one that expects none.
  const std::string text = R"({"stages":[{"holePositions":[{"position":[-3,4,0]}],"planksData":[{"plankType":)"
                           R"("Custom_shape_Dot","position":[-3,4,0],"screwsPositions":[[0,0,0]]}]},)" +
                           stage + "]}";
  std::vector<std::string> paths;
  for (const engine::JsonProblem& p : StageChecks::Check(level_test::ReadRecord<LevelData>(text))) {
    paths.push_back(p.path);
  }
  return paths;
}

TEST(StageChecks, NamesTheStageAndFieldOfEachBoardFault) {
  struct Case {
    const char* what;
    const char* stage;
    // Compared as a whole, so an extra, missing or reordered path fails the row.
    std::vector<std::string> paths;
  };
  // Each faulty row expects a single path, so its other parts have to stay sound. In the first
  // one, the turn by 90 degrees carries the plank's hole from (1, 0) to (0, 1), which lands on the
  // screw at (4.5, 1) and leaves only the plank's reach at fault. In the row with the hole beside
  // its screw, the hole at x = 1 misses the screw at 1.15 by 0.15. Where two things clash, as with
  // the board holes 0.5 apart, the later one is named.
  const Case cases[] = {
      {"sound", R"({"holePositions":[{"position":[-1,0,0],"hasScrew":true},{"position":[1,0,0],"hasScrew":true}],)"
                R"("planksData":[{"plankType":"Normal_size_2","screwsPositions":[[-1,0,0],[1,0,0]]}]})",
       {}},
      {"plank off the board", R"({"holePositions":[{"position":[4.5,1,0],"hasScrew":true}],)"
                              R"("planksData":[{"plankType":"Normal_size_2","position":[4.5,0,0],)"
                              R"("rotation":[0,0,90],"screwsPositions":[[1,0,0]]}]})",
       {"stages[1].planksData[0]"}},
      {"board hole off the board", R"({"holePositions":[{"position":[0,0,0],"hasScrew":true},{"position":[0,7,0]}],)"
                                   R"("planksData":[{"plankType":"Custom_shape_Dot","screwsPositions":[[0,0,0]]}]})",
       {"stages[1].holePositions[1]"}},
      {"plank over a screw without a hole",
       R"({"holePositions":[{"position":[-1,0,0],"hasScrew":true},{"position":[0,0,0],"hasScrew":true},)"
       R"({"position":[1,0,0],"hasScrew":true}],)"
       R"("planksData":[{"plankType":"Normal_size_2","screwsPositions":[[-1,0,0],[1,0,0]]},)"
       R"({"plankType":"Custom_shape_Dot","plankLayer":1,"screwsPositions":[[0,0,0]]}]})",
       {"stages[1].planksData[0]"}},
      {"plank hole beside its screw",
       R"({"holePositions":[{"position":[-1,0,0],"hasScrew":true},{"position":[1.15,0,0],"hasScrew":true},)"
       R"({"position":[0,0,0],"hasScrew":true}],)"
       R"("planksData":[{"plankType":"Normal_size_2","screwsPositions":[[-1,0,0],[1,0,0],[0,0,0]]},)"
       R"({"plankType":"Custom_shape_Dot","plankLayer":1,"position":[1.15,0,0],"screwsPositions":[[0,0,0]]}]})",
       {"stages[1].planksData[0].screwsPositions[1]"}},
      {"planks of one layer crossing",
       R"({"holePositions":[{"position":[-1,0,0],"hasScrew":true},{"position":[1,0,0],"hasScrew":true},)"
       R"({"position":[0,1,0],"hasScrew":true},{"position":[0,-1,0],"hasScrew":true}],)"
       R"("planksData":[{"plankType":"Normal_size_2","screwsPositions":[[-1,0,0],[1,0,0]]},)"
       R"({"plankType":"Normal_size_2","rotation":[0,0,90],"screwsPositions":[[1,0,0],[-1,0,0]]}]})",
       {"stages[1].planksData[1]"}},
      {"board holes too close to take a screw",
       R"({"holePositions":[{"position":[-1,0,0],"hasScrew":true},{"position":[1,0,0],"hasScrew":true},)"
       R"({"position":[3,3,0]},{"position":[3.5,3,0]}],)"
       R"("planksData":[{"plankType":"Normal_size_2","screwsPositions":[[-1,0,0],[1,0,0]]}]})",
       {"stages[1].holePositions[3]"}},
      {"plank on one screw away from its rest",
       R"({"holePositions":[{"position":[-1,0,0],"hasScrew":true}],)"
       R"("planksData":[{"plankType":"Normal_size_2","screwsPositions":[[-1,0,0]]}]})",
       {"stages[1].planksData[0]"}},
  };
  for (const Case& c : cases) EXPECT_EQ(Paths(c.stage), c.paths) << c.what;
}

}  // namespace
}  // namespace Brakmor
