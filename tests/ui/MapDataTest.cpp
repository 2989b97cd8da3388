/*
 * Loads map.json into MapData, once from the shipped content and then from small faulty texts.
 * Both ways swap the process-wide content root for the load and put it back right after, so other
 * tests keep their own. Shipped chunks are also painted and sampled for opacity, while a faulty
 * map must name its problem.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "engine/json/ContentFile.h"
#include "support/TempDir.h"
#include "ui/map/MapData.h"
#include "ui/map/MapPictures.h"

namespace {

using Brakmor::MapData;

// Reads `text` as map.json from a folder of its own.
std::vector<std::string> LoadText(const std::string& text, MapData& out) {
  testing_support::TempDir dir;
  // The unnamed stream closes at the end of this statement, so the text is written out before Load
  // opens the file.
  std::ofstream(dir.File("map.json")) << text;
  const std::string saved = engine::ContentFile::Root();
  engine::ContentFile::SetRoot(dir.Path());
  std::vector<std::string> problems = MapData::Load(out);
  engine::ContentFile::SetRoot(saved);
  return problems;
}

TEST(MapDataTest, TheShippedMapReadsAndPaintsEveryChunk) {
  const std::string saved = engine::ContentFile::Root();
  engine::ContentFile::SetRoot(SCREWBOARD_SOURCE_CONTENT_DIR);
  MapData map;
  const std::vector<std::string> problems = MapData::Load(map);
  // Restored before the first assertion, because a failed ASSERT leaves the test at once and would
  // skip it.
  engine::ContentFile::SetRoot(saved);
  ASSERT_TRUE(problems.empty()) << problems.front();
  ASSERT_GE(map.chunks.size(), 3u);
  for (const Brakmor::MapChunkData& chunk : map.chunks) {
    const auto packed = Brakmor::MapPictures::Chunk(chunk, 108);
    ASSERT_NE(packed, nullptr) << chunk.picture;
    EXPECT_EQ(packed->Height(), 240);
    const auto picture = packed->Rows(0, packed->Height());
    // Opaque everywhere: nothing of the map's backdrop shows through.
    for (int y = 0; y < picture->Height(); y += 7) {
      // Samples every seventh pixel both ways; of 240 rows that is 0, 7, ... 238, or 35 rows.
      for (int x = 0; x < picture->Width(); x += 7) ASSERT_EQ(picture->GetPixel(x, y).a, 1.0f);
    }
  }
  Brakmor::MapPictures::Clear();
}

TEST(MapDataTest, BadMapsNameTheFileAndTheField) {
  // Each text must yield exactly one problem. In the fourth, 300 is higher than 100, so only the
  // position 2000 is wrong; in the fifth, 400 is lower than 500.
  const struct {
    const char* text;
    const char* problem;  // after the folder
  } cases[] = {
      {R"({"chunks": []})", "map.json: chunks: the map needs at least one chunk"},
      {R"({"chunks": [{"picture": "desert", "levels": [[10, 10]]}]})",
       "map.json: chunks[0].picture: unknown picture \"desert\" (known: meadow, lake, pines)"},
      {R"({"chunks": [{"picture": "lake", "levels": []}]})",
       "map.json: chunks[0].levels: a chunk needs at least one level button"},
      {R"({"chunks": [{"picture": "lake", "levels": [[100, 100], [2000, 300]]}]})",
       "map.json: chunks[0].levels[1]: lies outside the chunk's size"},
      {R"({"chunks": [{"picture": "lake", "levels": [[100, 500], [300, 400]]}]})",
       "map.json: chunks[0].levels[1]: must lie higher than the level before it"},
      {R"({"chunks": [{"picture": "lake", "size": [0, 2400], "levels": [[0, 10]]}]})",
       "map.json: chunks[0].size[0]: must lie within 100 .. 5000, found 0"},
  };
  for (const auto& c : cases) {
    MapData map;
    const std::vector<std::string> problems = LoadText(c.text, map);
    ASSERT_EQ(problems.size(), 1u) << c.text;
    const std::string& line = problems[0];
    // Compares only the end of the line, since the temporary folder stands in front. The length
    // test comes first: with a shorter line the subtraction would wrap and compare would throw.
    EXPECT_TRUE(line.size() >= std::string(c.problem).size() &&
                line.compare(line.size() - std::string(c.problem).size(), std::string::npos, c.problem) == 0)
        << line;
    EXPECT_TRUE(map.chunks.empty()) << "nothing of a bad map is kept";
  }
  MapData map;
  // The chunks are empty here too, so more than one problem may come back; the offset must be the
  // first.
  const std::vector<std::string> offsets = LoadText(R"({"chunks": [], "lastLevelVerticalOffset": 3})", map);
  ASSERT_FALSE(offsets.empty());
  EXPECT_NE(offsets[0].find("map.json: lastLevelVerticalOffset"), std::string::npos) << offsets[0];
}

}  // namespace
