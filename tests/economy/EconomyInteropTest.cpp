// The coin and lives records against a standard .NET binary formatter
// (Mono's): what the game writes reads back with the same values, the lives
// date through DateTime.FromBinary, and a file the formatter writes loads.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "core/common/NameHash.h"
#include "support/DotNetInterop.h"
#include "tests/economy/LivesFixture.h"

namespace economy_test {
namespace {

using testing_support::DotNetInterop;

// Runs a .NET formatter through Mono on the same files as the game, in both directions. The helper
// program is prepared once for the suite and shared through a static pointer, which stays null
// where Mono is missing and then makes the tests skip. One test saves from the game and lets the
// formatter print the records and the date. The other lets the formatter write a file and starts
// the game on it.
std::string Quote(const std::filesystem::path& path) { return DotNetInterop::Quote(path); }
std::string Read(const std::filesystem::path& path) { return DotNetInterop::ReadFile(path); }

class EconomyInteropTest : public LivesTest {
 protected:
  static void SetUpTestSuite() {
    if (!DotNetInterop::Available()) return;
    interop = std::make_unique<DotNetInterop>(Folder());
  }
  static void TearDownTestSuite() {
    if (interop == nullptr) return;
    // The folder belongs to the suite, not to one test, so it is removed here and not in TearDown.
    std::filesystem::remove_all(Folder());
    interop.reset();
  }
  static std::filesystem::path Folder() {
    return std::filesystem::temp_directory_path() / ("sb-economy-interop-" + std::to_string(::getpid()));
  }

  void SetUp() override {
    // The base set-up runs before the skip because TearDown also runs for a skipped test and
    // expects a started fixture.
    LivesTest::SetUp();
    if (interop == nullptr) {
      GTEST_SKIP() << DotNetInterop::MISSING << ": the records are not checked against a .NET binary formatter";
    }
    ASSERT_TRUE(interop->Compiled()) << interop->CompileLog();
  }

  // Returns the result of the run, where 0 is success. The output goes to mono.log, which the
  // tests print when a run fails.
  int Mono(const std::string& arguments) const { return interop->Run(arguments, dir / "mono.log"); }

  static inline std::unique_ptr<DotNetInterop> interop;
};

TEST_F(EconomyInteropTest, TheFormatterReadsTheCoinsAndTheLivesDate) {
  Brakmor::CurrenciesController::Add(Brakmor::CurrencyType::Coins, 50);
  Brakmor::LivesManager::RemoveLife();  // at 12:00 local
  Brakmor::SaveController::Save(false, false);
  engine::FileWriter::Flush();

  ASSERT_EQ(Mono("read " + Quote(dir / "save") + " " + Quote(dir / "read.txt")), 0) << Read(dir / "mono.log");
  const std::string read = Read(dir / "read.txt");
  EXPECT_NE(read.find(std::to_string(Brakmor::NameHash("currency:0")) + " True shared {\"amount\":150}"),
            std::string::npos)
      << read;
  // The match stops before the date's number. .NET stores a local date by its UTC instant, so the
  // raw number depends on the machine's time zone; the decoded date is compared below.
  EXPECT_NE(read.find("-649854631 True shared {\"livesCount\":4,\"infiniteLives\":false,\"dateBinary\":"),
            std::string::npos)
      << read;

  ASSERT_EQ(Mono("dates " + Quote(dir / "save") + " " + Quote(dir / "dates.txt")), 0) << Read(dir / "mono.log");
  // The saved date is the start of the running interval, 12:00, and not the moment the life
  // returns.
  EXPECT_EQ(Read(dir / "dates.txt"), "-649854631 " + std::to_string(At(12, 0).ticks) + " Local\n");
}

TEST_F(EconomyInteropTest, AFileTheFormatterWritesLoadsWithItsCoinsAndCatchesUpItsLives) {
  const std::filesystem::path written = dir / "economy.bin";
  ASSERT_EQ(Mono("write-economy " + Quote(written) + " " + std::to_string(Brakmor::NameHash("currency:0")) + " " +
                 std::to_string(Brakmor::NameHash("Lives"))),
            0)
      << Read(dir / "mono.log");
  // A new run on that file, on the device's own clock.
  Brakmor::CurrenciesController::Reset();
  // The fixture's Restart would save and load the old records first, so the steps are done by
  // hand, with the file put in place before the services start.
  Brakmor::SaveController::Reset();
  engine.reset();
  engine = std::make_unique<engine::Engine>();
  std::filesystem::copy_file(written, dir / "save", std::filesystem::copy_options::overwrite_existing);
  Brakmor::GameClock::Pin(std::nullopt);
  StartServices();
  StartLives();

  EXPECT_EQ(Brakmor::CurrenciesController::Get(Brakmor::CurrencyType::Coins), 777);
  // 25 minutes are one full interval of 20 and 5 minutes of the next, which leaves 15:00.
  EXPECT_EQ(Brakmor::LivesManager::Lives(), 3) << "one interval of the 25 minutes passed";
  const double left = Brakmor::LivesManager::TimeLeft().TotalSeconds();
  // The ten seconds of slack cover the real time between writing the file and this check.
  EXPECT_GT(left, 14 * 60 + 50);
  EXPECT_LE(left, 15 * 60);
}

}  // namespace
}  // namespace economy_test
