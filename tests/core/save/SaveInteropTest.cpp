// The save file against a standard .NET binary formatter (Mono's): files the
// game writes deserialize into classes of the same names with every value
// intact, files the formatter writes load in the game, and for the same
// container both write the same bytes.
#include <gtest/gtest.h>

#include <bit>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "core/common/NameHash.h"
#include "core/save/SaveFileCodec.h"
#include "core/save/Serializer.h"
#include "core/save/SimpleSave.h"
#include "SaveTestSupport.h"
#include "support/DotNetInterop.h"

namespace save_test {
namespace {

using Brakmor::GlobalSave;
using Brakmor::SaveController;
using Brakmor::SaveFileCodec;
using Brakmor::SavedDataContainer;

using testing_support::DotNetInterop;

// Checks the codec against a real .NET formatter by running a helper program with the commands
// "read" and "write". The helper is prepared once for the suite and shared through a static
// pointer; where .NET is not available the pointer stays null and each test is skipped. One test
// saves through the controller and compares the helper's text dump, one loads a file the helper
// wrote, and one compares encoded bytes directly.
std::string Quote(const std::filesystem::path& path) { return DotNetInterop::Quote(path); }

class SaveInteropTest : public SaveTest {
 protected:
  // The process id in the folder name keeps test processes running side by side out of each
  // other's files.
  static void SetUpTestSuite() {
    if (!DotNetInterop::Available()) return;
    interop = std::make_unique<DotNetInterop>(std::filesystem::temp_directory_path() /
                                              ("sb-save-interop-" + std::to_string(::getpid())));
  }
  static void TearDownTestSuite() {
    if (interop == nullptr) return;
    std::filesystem::remove_all(std::filesystem::temp_directory_path() /
                                ("sb-save-interop-" + std::to_string(::getpid())));
    interop.reset();
  }

  void SetUp() override {
    // Has to come first, because it sets dir and empties it; the directory is then created below
    // for the log and the helper's files.
    SaveTest::SetUp();
    if (interop == nullptr) {
      // Skipping returns from SetUp and the test body does not run, so the tests can use interop
      // without a null check.
      GTEST_SKIP() << DotNetInterop::MISSING << ": the round trip against a .NET binary formatter is not checked";
    }
    ASSERT_TRUE(interop->Compiled()) << interop->CompileLog();
    std::filesystem::create_directories(dir);
  }

  // Runs the .NET side; answers its exit code.
  int Mono(const std::string& arguments) const { return interop->Run(arguments, dir / "mono.log"); }
  std::string MonoLog() const { return ReadBytes(dir / "mono.log"); }

  // Gives a float's bit pattern as a whole number, so the comparison is exact and does not depend
  // on how either side prints decimals: 1.0f becomes 1065353216.
  static std::string Bits(float value) { return std::to_string(std::bit_cast<std::int32_t>(value)); }

  static inline std::unique_ptr<DotNetInterop> interop;
};

TEST_F(SaveInteropTest, AFileTheGameWritesDeserializesWithEveryValue) {
  // Through the game's own path: start, fetch records, save.
  Start();
  SaveController::GetSaveObject<LevelRecord>("level")->MaxReachedLevelIndex = 8;
  SaveController::GetSaveObject<Brakmor::SimpleStringSave>("Skin Controller Save")->value = "caf\u00e9 \"\u2603\"\n";
  SaveController::GetSaveObject<Brakmor::SimpleFloatSave>("audio")->value = 0.1f;
  // Start passes -1 as the clock, yet the expected game time is 4.5 and not 5.5: the -1 is not
  // counted as a clock reading.
  SaveController::UpdateTime(4.5f);
  SaveController::Save(true, false);
  // Read back from the file for its exit time, which comes from the system clock and cannot be
  // written into the expected text beforehand.
  const auto saved = SaveController::GetGlobalSave();

  ASSERT_EQ(Mono("read " + Quote(SavePath()) + " " + Quote(dir / "read.txt")), 0) << MonoLog();
  std::string expected = "buildId=null\nlevelId=0\ngameTime=" + Bits(4.5f) + "\nlastExitTime=" +
                         std::to_string(saved->lastExitTime.ticks) + " Local\nlastFlushTime=" + Bits(4.5f) +
                         "\nTime=" + Bits(4.5f) + "\nsaveObjects=3\nsaveObjectsList=3\n";
  // Entries are expected in the order in which the records were first requested, each with its
  // hash, its restored flag and its text.
  expected += "1594891052 True shared {\"MaxReachedLevelIndex\":8,\"RealLevelIndex\":0,\"DisplayLevelIndex\":0,"
              "\"IsPlayingRandomLevel\":false,\"LastPlayerLevelIndex\":-1}\n";
  expected += std::to_string(Brakmor::NameHash("Skin Controller Save")) +
              " True shared {\"value\":\"caf\u00e9 \\\"\u2603\\\"\\n\"}\n";
  expected += "1527888204 True shared {\"value\":0.1}\n";
  EXPECT_EQ(ReadBytes(dir / "read.txt"), expected);
}

TEST_F(SaveInteropTest, FilesTheFormatterWritesLoadInTheGame) {
  ASSERT_EQ(Mono("write " + Quote(dir)), 0) << MonoLog();
  // The same file is used twice: read directly for the container's values, then loaded by the
  // controller from its usual path.
  std::filesystem::copy_file(dir / "tricky.bin", SavePath());
  std::string error;
  const auto save = Brakmor::Serializer::ReadFile((dir / "tricky.bin").string(), error);
  ASSERT_NE(save, nullptr) << error;
  EXPECT_EQ(save->buildId, "build 7");
  EXPECT_EQ(save->levelId, 42);
  EXPECT_EQ(save->gameTime, 12.25f);
  EXPECT_EQ(save->lastFlushTime, 0.1f);
  EXPECT_EQ(save->time, std::numeric_limits<float>::max());
  // 2024-02-29 23:59:58 local plus 1234567 ticks.
  EXPECT_EQ(save->lastExitTime.ticks, 638448479981234567);
  EXPECT_EQ(save->lastExitTime.kind, Brakmor::Nrbf::DateTime::Kind::Local);
  ASSERT_EQ(save->saveObjects.size(), 3u) << "the array's nulls are skipped";
  // The last symbol lies outside the 16-bit range. .NET holds it as two UTF-16 units, while the
  // stream needs it as one four-byte UTF-8 sequence.
  EXPECT_EQ(save->saveObjects[1]->Json(), "{\"name\":\"caf\u00e9 \u2603 \U0001D11E \\\"q\\\"\"}");
  EXPECT_FALSE(save->saveObjects[1]->Restored());
  EXPECT_EQ(save->saveObjects[2]->Json(), save->saveObjects[0]->Json()) << "a string referenced twice";

  Start();
  const LevelRecord* level = SaveController::GetSaveObject<LevelRecord>("level");
  ASSERT_NE(level, nullptr);
  EXPECT_EQ(level->MaxReachedLevelIndex, 8);
  EXPECT_EQ(level->LastPlayerLevelIndex, 8);
}

TEST_F(SaveInteropTest, TheGameWritesTheSameBytesAsTheFormatter) {
  ASSERT_EQ(Mono("write " + Quote(dir)), 0) << MonoLog();
  // These values have to equal the ones the helper puts into canonical.bin; a change on one side
  // needs the same change on the other.
  GlobalSave save;
  save.saveObjectsList = {std::make_shared<SavedDataContainer>(1594891052, "{\"a\":1}", true),
                          std::make_shared<SavedDataContainer>(1527888204, "{\"b\":[1.5,-2]}", false),
                          std::make_shared<SavedDataContainer>(-649854631, "{\"c\":\"\u00e9\"}", true)};
  // Copies the pointers, not the entries, so both collections share their objects. Separate copies
  // would be encoded as further objects and change the bytes.
  save.saveObjects = save.saveObjectsList;
  save.gameTime = 61.5f;
  save.lastExitTime = {638000000000000000, Brakmor::Nrbf::DateTime::Kind::Local};
  save.lastFlushTime = 7.25f;
  save.time = 7.25f;
  EXPECT_EQ(SaveFileCodec::Encode(save), ReadBytes(dir / "canonical.bin"));
}

}  // namespace
}  // namespace save_test
