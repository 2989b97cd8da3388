// The shipped module list with the currencies, and a bad currency database.
#include <gtest/gtest.h>

#include <fstream>

#include "core/init/InitializerInitModule.h"
#include "core/init/ProjectInitSettings.h"
#include "core/init/ScreenSettings.h"
#include "economy/CurrencyInitModule.h"
#include "engine/log/LogCapture.h"
#include "game/GameModules.h"
#include "tests/economy/EconomyFixture.h"

namespace economy_test {
namespace {

using Brakmor::ProjectInitSettings;

// Checks how the currency settings are loaded and what a bad database does. The shipped module
// list is read through the game's catalog, small faulty files are written to a temporary folder,
// and a list with a duplicate is given to a live controller. The content root is shared by the
// whole process, so each part points it at its own folder before loading. Load returns its
// problems as texts, with an empty list for success; a duplicate type passes it and is reported
// only when the controller starts.
TEST(CurrencyInitModuleTest, TheShippedListRunsTheSaveFirstThenTheCurrencies) {
  engine::ContentFile::SetRoot(SCREWBOARD_SOURCE_CONTENT_DIR);
  ProjectInitSettings settings;
  const std::vector<std::string> problems = ProjectInitSettings::Load(Brakmor::GameModules::Catalog(), settings);
  // The message after the check is evaluated only on failure, so front() is not called on an empty
  // list.
  ASSERT_TRUE(problems.empty()) << problems.front();
  ASSERT_FALSE(settings.Modules().empty());
  // Balances live in save records, so the save has to be running before the currencies start.
  EXPECT_EQ(settings.Modules().front()->ModuleName(), "Save Controller");
  const auto* tween = settings.Find<Brakmor::TweenInitModule>();
  ASSERT_NE(tween, nullptr);
  EXPECT_EQ(tween->tweensUpdateCount, 300);
  ASSERT_NE(settings.Find<Brakmor::InitializerInitModule>(), nullptr);
  EXPECT_TRUE(settings.Find<Brakmor::InitializerInitModule>()->manualControlMode)
      << "the game scene decides when the loading screen hides";
  EXPECT_NE(settings.Find<Brakmor::ScreenSettings>(), nullptr);
  const auto* currencies = settings.Find<Brakmor::CurrencyInitModule>();
  ASSERT_NE(currencies, nullptr);
  ASSERT_NE(currencies->Database(), nullptr);
  EXPECT_EQ(currencies->Database()->Currencies().size(), 1u);
}

// Needs no engine: loading a database here takes only a content root. The process id in the
// folder's name keeps parallel runs apart.
class CurrencyDatabaseFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root = std::filesystem::temp_directory_path() / ("sb-currencies-" + std::to_string(::getpid()));
    std::filesystem::create_directories(root);
    engine::ContentFile::SetRoot(root.string());
  }
  void TearDown() override { std::filesystem::remove_all(root); }

  std::vector<std::string> LoadText(const std::string& text) {
    // The unnamed stream closes at the end of this statement, so the text is on the disk before
    // Load opens it. Opening also truncates, which clears the text of the case before.
    std::ofstream(root / "currencies.json") << text;
    Brakmor::CurrenciesDatabase database;
    return Brakmor::CurrenciesDatabase::Load(database);
  }

  std::filesystem::path root;
};

TEST_F(CurrencyDatabaseFileTest, ProblemsNameTheFileAndTheField) {
  const std::vector<std::pair<std::string, std::string>> cases{
      {R"({"currencies": [{"currencyType": "Coins", "defaultAmount": -1, "icon": "coin"}]})",
       "currencies.json: currencies[0].defaultAmount: must lie within 0 .. 1000000000, found -1"},
      {R"({"currencies": [{"currencyType": "Coins", "icon": "gem"}]})",
       "currencies.json: currencies[0].icon: \"gem\" is not an icon (known: coin)"},
      {R"({"currencies": []})", "currencies.json: currencies: lists no currency"},
  };
  for (const auto& [text, problem] : cases) {
    const auto problems = LoadText(text);
    ASSERT_EQ(problems.size(), 1u) << text;
    // Only the end is compared, which leaves room for a prefix before the file name.
    EXPECT_TRUE(problems.front().ends_with(problem)) << problems.front();
  }
  const auto problems = LoadText(R"({"currencies": [{"currencyType": "Gems", "icon": "coin"}]})");
  ASSERT_FALSE(problems.empty());
  // An unknown type may cause more than one problem, so only the first is checked, and only for
  // the field it names.
  EXPECT_NE(problems.front().find("currencies[0].currencyType"), std::string::npos) << problems.front();
}

using CurrencyDuplicateTest = EconomyTest;

TEST_F(CurrencyDuplicateTest, ATypeListedTwiceIsReportedAndTheFirstWins) {
  // The fixture has already started the controller on the shipped database, and a second Init is
  // ignored until a reset.
  Brakmor::CurrenciesController::Reset();
  Brakmor::SaveController::Reset();
  Brakmor::SaveController::Init(0.0f, true, -1.0f);
  // The fixture only clears this folder, and a file stream does not create a missing one.
  std::filesystem::create_directories(dir);
  std::ofstream(dir / "twice.json")
      << R"({"currencies": [{"currencyType": "Coins", "defaultAmount": 5, "icon": "coin"},
                            {"currencyType": "Coins", "defaultAmount": 9, "icon": "coin"}]})";
  engine::ContentFile::SetRoot(dir.string());
  Brakmor::CurrenciesDatabase twice;
  ASSERT_TRUE(Brakmor::CurrenciesDatabase::Load(twice, "twice.json").empty());
  engine::LogCapture log;
  Brakmor::CurrenciesController::Init(twice);
  EXPECT_TRUE(log.Contains("[Currency Syste]: Currency with type Coins added to database twice!"));
  // The amounts differ so that the result tells which entry won: 5 is the first, 9 the second.
  EXPECT_EQ(Brakmor::CurrenciesController::Get(Brakmor::CurrencyType::Coins), 5);
}

}  // namespace
}  // namespace economy_test
