// The levels baked into the data folder: read back as the JSON reads them,
// used only for the very files and build they were baked from, rebuilt when
// damaged, and never in the way of a start-up when they cannot be written.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "core/init/BakedRecord.h"
#include "core/init/BuildIdentity.h"
#include "engine/io/FileWriter.h"
#include "engine/json/ContentFile.h"
#include "engine/json/JsonWriter.h"
#include "game/level/LevelCache.h"
#include "game/level/LevelDatabase.h"
#include "support/TempDir.h"

namespace Brakmor {
namespace {

namespace fs = std::filesystem;

// Levels are compared by the JSON they write, which also makes a failed comparison readable.
std::vector<std::string> Texts(const std::vector<LevelData>& levels) {
  std::vector<std::string> texts;
  for (const LevelData& level : levels) texts.push_back(engine::JsonWriter::Write(level));
  return texts;
}

// Binary mode keeps each byte as it is on disk. A file that cannot be opened reads as an empty
// string.
std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteFile(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// A content folder of three shipped levels and a data folder for the bake.
class LevelCacheTest : public ::testing::Test {
 protected:
  // The root is shared by the whole process, so the old one is kept first. The levels are copied
  // because the tests edit and rename them, which must not touch the shipped files.
  void SetUp() override {
    savedRoot = engine::ContentFile::Root();
    fs::create_directories(content.File("levels"));
    for (const char* name : NAMES) {
      fs::copy_file(std::string(SCREWBOARD_SOURCE_CONTENT_DIR) + "/levels/" + name, content.File("levels/" + std::string(name)));
    }
    ListLevels({NAMES[0], NAMES[1], NAMES[2]});
    engine::ContentFile::SetRoot(content.Path());
  }
  // Pending writes are finished while the temporary folders still exist, since the fixture's
  // members are destroyed after this.
  void TearDown() override {
    engine::FileWriter::Flush();
    engine::ContentFile::SetRoot(savedRoot);
  }

  // Two names give {"levels": ["level_001.json", "level_002.json"]}. The old list is overwritten,
  // and the order of the names is the order of the levels.
  void ListLevels(const std::vector<std::string>& names) {
    std::string list = "{\"levels\": [";
    for (size_t i = 0; i < names.size(); ++i) list += (i ? ", \"" : "\"") + names[i] + "\"";
    WriteFile(content.File(LevelDatabase::FILE_NAME), list + "]}");
  }

  // The levels as loaded with the bake in `folder` ("" for none), the bake written.
  std::vector<std::string> Load(const std::string& folder) {
    const LevelCache cache(folder);
    LevelDatabase database;
    const std::vector<std::string> problems = LevelDatabase::Load(database, LevelDatabase::FILE_NAME, &cache);
    // Checked on every load, so trouble with the bake must not show up as a problem of the
    // content.
    EXPECT_EQ(problems, std::vector<std::string>{});
    // Without the flush the bake might not be on disk yet when a test looks for it or loads again.
    engine::FileWriter::Flush();
    return Texts(database.Levels());
  }

  // The key of the content folder's levels as they stand.
  static std::uint64_t KeyNow() {
    // Gathers name and text of each file in the order of the list. Name, text and order must all
    // reach the key, as the tests change each of them in turn.
    std::vector<std::string> errors;
    std::vector<LevelCache::Source> sources;
    for (const LevelDatabase::ListedFile& listed : LevelDatabase::ListedFiles(LevelDatabase::FILE_NAME, errors)) {
      LevelCache::Source& source = sources.emplace_back();
      source.file = listed.file;
      engine::ContentFile::ReadText(listed.file, source.text, errors);
    }
    EXPECT_EQ(errors, std::vector<std::string>{});
    return LevelCache::KeyOf(sources);
  }

  static constexpr const char* NAMES[] = {"level_001.json", "level_002.json", "level_003.json"};
  testing_support::TempDir content;
  testing_support::TempDir data;
  std::string savedRoot;
};

TEST_F(LevelCacheTest, EveryShippedLevelReadsBackFromItsBakedBytesAsFromItsJson) {
  // Reads the full shipped set instead of the three copies; TearDown puts the former root back.
  engine::ContentFile::SetRoot(SCREWBOARD_SOURCE_CONTENT_DIR);
  LevelDatabase shipped;
  ASSERT_EQ(LevelDatabase::Load(shipped), std::vector<std::string>{});
  BakedWriter writer;
  writer.Write(shipped.Levels());
  BakedReader reader(writer.Bytes());
  std::vector<LevelData> back;
  reader.Read(back);
  EXPECT_TRUE(reader.AtEnd());
  EXPECT_EQ(Texts(back), Texts(shipped.Levels()));
  // Cut anywhere, the bytes are refused, and nothing is read past their end.
  const std::string one = [&] {
    BakedWriter first;
    first.Write(shipped.Levels()[1]);
    return first.Bytes();
  }();
  // Tries lengths 0, 3, 6 and so on, all below the full size. A reader that ran out of bytes must
  // not answer AtEnd, although nothing may be left to read.
  for (size_t length = 0; length < one.size(); length += 3) {
    BakedReader cut(std::string_view(one).substr(0, length));
    LevelData level;
    cut.Read(level);
    EXPECT_FALSE(cut.AtEnd()) << "cut at " << length << " of " << one.size();
  }
}

TEST_F(LevelCacheTest, ABakeServesOnlyTheFilesAndBuildItWasBakedFrom) {
  ASSERT_FALSE(BuildIdentity::Get().empty()) << "without the build's id nothing is baked";
  const std::vector<std::string> fromJson = Load("");
  EXPECT_EQ(Load(data.Path()), fromJson);
  ASSERT_TRUE(fs::exists(data.File(LevelCache::FILE_NAME)));
  EXPECT_EQ(Load(data.Path()), fromJson);

  // A bake that holds other levels under the key of these files is what a
  // start-up reads: so a start-up with changed files must not find it.
  LevelDatabase other;
  engine::ContentFile::SetRoot(SCREWBOARD_SOURCE_CONTENT_DIR);
  ASSERT_EQ(LevelDatabase::Load(other), std::vector<std::string>{});
  engine::ContentFile::SetRoot(content.Path());
  // Takes three levels from index 10 on, so at least 13 must ship. They differ from the three in
  // the content folder, which tells a load from the bake apart from a load from the JSON.
  const std::vector<LevelData> planted(other.Levels().begin() + 10, other.Levels().begin() + 13);
  struct Change {
    const char* what;
    std::function<void()> make;
  };
  // The changes are not undone and add up from round to round. The rename comes last because it
  // removes the file this path names.
  const std::string first = content.File(std::string("levels/") + NAMES[0]);
  const Change changes[] = {
      {"a level's text", [&] { WriteFile(first, ReadFile(first) + "\n"); }},
      {"the order of the list", [&] { ListLevels({NAMES[1], NAMES[0], NAMES[2]}); }},
      {"a level's name", [&] {
         fs::rename(first, content.File("levels/renamed.json"));
         ListLevels({"renamed.json", NAMES[1], NAMES[2]});
       }},
  };
  for (const Change& change : changes) {
    const LevelCache cache(data.Path());
    // The key is computed anew each round, so the planted levels match the files as the previous
    // round left them.
    cache.Write(KeyNow(), planted);
    engine::FileWriter::Flush();
    ASSERT_EQ(Load(data.Path()), Texts(planted)) << "the bake is read while nothing changed";
    change.make();
    const std::vector<std::string> changed = Load("");
    // A load that still took the old bake would return the planted levels here.
    EXPECT_EQ(Load(data.Path()), changed) << "after a change of " << change.what;
    EXPECT_EQ(LevelCache(data.Path()).Read(KeyNow()).has_value(), true) << "rebaked after a change of " << change.what;
  }
}

TEST_F(LevelCacheTest, ADamagedBakeIsReadAgainFromTheJsonAndRebaked) {
  const std::vector<std::string> fromJson = Load(data.Path());
  const std::string bake = data.File(LevelCache::FILE_NAME);
  const std::string good = ReadFile(bake);
  // Guards the fixed offsets used below, such as byte 9 and the first 100 bytes.
  ASSERT_GT(good.size(), 100u);
  struct Damage {
    const char* what;
    std::string bytes;
  };
  std::string flippedPayload = good;
  flippedPayload[good.size() / 2] ^= 0x10;
  std::string flippedKey = good;
  flippedKey[9] ^= 0x01;
  const Damage damages[] = {
      {"empty", ""},
      {"cut to its header", good.substr(0, 24)},
      {"cut in half", good.substr(0, good.size() / 2)},
      {"one bit of a level changed", flippedPayload},
      {"one bit of its key changed", flippedKey},
      {"longer", good + "trailing"},
      {"not a bake", std::string(good.size(), 'x')},
  };
  for (const Damage& damage : damages) {
    WriteFile(bake, damage.bytes);
    EXPECT_EQ(Load(data.Path()), fromJson) << damage.what;
    // Equal bytes also show that baking the same files twice gives the same result. Comparing
    // inside EXPECT_TRUE keeps the raw bytes out of a failure message.
    EXPECT_TRUE(ReadFile(bake) == good) << "rebaked when " << damage.what;
  }
  // What a write killed half-way leaves beside a good bake goes.
  const std::string left = engine::FileWriter::TemporaryOf(bake);
  // The bake itself is good again after the last round, so the leftover must go even though the
  // load finds nothing to repair.
  WriteFile(left, good.substr(0, 100));
  EXPECT_EQ(Load(data.Path()), fromJson);
  EXPECT_FALSE(fs::exists(left));
}

TEST_F(LevelCacheTest, AFolderTheBakeCannotBeWrittenToOnlyCostsTheReading) {
  const std::vector<std::string> fromJson = Load("");
  WriteFile(data.File("a file"), "not a folder");
  // A folder takes the bake's own path, so the file can be neither read nor created there. In the
  // other case the data folder is itself a file.
  fs::create_directories(data.File("taken/") + LevelCache::FILE_NAME);
  for (const std::string& folder : {data.File("a file"), data.File("taken")}) {
    EXPECT_EQ(Load(folder), fromJson) << folder;
    // The second load shows that the failed write of the first left nothing behind that disturbs a
    // later start.
    EXPECT_EQ(Load(folder), fromJson) << folder << ", again";
  }
}

}  // namespace
}  // namespace Brakmor
