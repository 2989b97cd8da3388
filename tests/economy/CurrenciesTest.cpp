// Balances, their save record, the change events and the number format.
#include <gtest/gtest.h>

#include <limits>
#include <utility>
#include <vector>

#include "economy/CurrenciesHelper.h"
#include "economy/CurrencyPrice.h"
#include "engine/log/LogCapture.h"
#include "engine/text/RichText.h"
#include "engine/ui/SpriteLibrary.h"
#include "tests/economy/EconomyFixture.h"

namespace economy_test {
namespace {

using Brakmor::CurrenciesController;
using Brakmor::CurrenciesHelper;
using Brakmor::Currency;
using Brakmor::CurrencyType;

// Checks the currency code from its pure helpers up to the running controller. The formatting
// cases need no engine; the controller cases run on the economy fixture, which starts the save,
// the tweens and the shipped database before each of them. The controller is static, so a balance
// carries from call to call inside a case and the fixture resets it between cases. Changes reach
// subscribers as a difference and the save as a record, which the restart case reads back from
// disk.
TEST(CurrenciesHelperTest, FormatWritesShortLabels) {
  // The labels keep about three digits: 99960 is 99.96 thousand, which at one decimal becomes
  // 100.0 and prints as 100K. 999999 stays 999K instead of rounding over to 1000K. Negative values
  // print in plain digits, down to the minimum, whose magnitude does not fit an int.
  const std::vector<std::pair<int, const char*>> cases{
      {0, "0"},
      {999, "999"},
      {-5, "-5"},
      {-2000, "-2000"},
      {1000, "1K"},
      {1005, "1K"},  // 1.005 in single precision is just below 1.005
      {1050, "1.05K"},
      {1125, "1.13K"},  // an exact half rounds away from zero
      {1234, "1.23K"},
      {1500, "1.5K"},
      {10000, "10K"},
      {12000, "12K"},
      {12500, "12.5K"},
      {99960, "100K"},
      {100000, "100K"},
      {123456, "123K"},
      {999999, "999K"},
      {1000000, "1M"},
      {2000000, "2M"},
      {std::numeric_limits<int>::max(), "2.15B"},
      {std::numeric_limits<int>::min(), "-2147483648"},
  };
  for (const auto& [value, text] : cases) EXPECT_EQ(CurrenciesHelper::Format(value), text) << value;
}

// Probes both ends of the table: an index outside it must give an empty text, as index 0 does, and
// not read past the array.
TEST(CurrenciesHelperTest, DigitsOutsideTheTableAreEmpty) {
  EXPECT_EQ(CurrenciesHelper::GetDigits(0), "");
  EXPECT_EQ(CurrenciesHelper::GetDigits(5), "Qa");
  EXPECT_EQ(CurrenciesHelper::GetDigits(6), "");
  EXPECT_EQ(CurrenciesHelper::GetDigits(-1), "");
}

using CurrenciesControllerTest = EconomyTest;

TEST_F(CurrenciesControllerTest, ANewPlayerGetsTheDefaultAndChangesLastAcrossARestart) {
  // The sums below rest on the shipped content, so its default is checked first: 100 + 50 = 150.
  ASSERT_EQ(database.Currencies().front().DefaultAmount(), 100);
  EXPECT_EQ(CurrenciesController::Get(CurrencyType::Coins), 100);
  CurrenciesController::Add(CurrencyType::Coins, 50);
  Restart();
  EXPECT_EQ(CurrenciesController::Get(CurrencyType::Coins), 150);
  // Looked up after the restart, so the 150 has come through the file.
  const auto* record = Brakmor::SaveController::GetSaveObject<Currency::Save>("currency:0");
  ASSERT_NE(record, nullptr);
  EXPECT_EQ(record->amount, 150);
}

TEST_F(CurrenciesControllerTest, EveryChangeRequestsASave) {
  // Nothing marked: a save writes nothing.
  Brakmor::SaveController::Save(false, false);
  // Waits for any queued write, so a missing file cannot mean one that is merely late.
  engine::FileWriter::Flush();
  EXPECT_FALSE(std::filesystem::exists(dir / "save"));
  // The unary plus turns each lambda into a function pointer; the braced list needs one common
  // type and every lambda has its own.
  for (auto change : {+[] { CurrenciesController::Add(CurrencyType::Coins, 1); },
                      +[] { CurrenciesController::Substract(CurrencyType::Coins, 1); },
                      +[] { CurrenciesController::Set(CurrencyType::Coins, 7); }}) {
    // Without this, the file written for the change before would satisfy the check.
    std::filesystem::remove_all(dir / "save");
    change();
    Brakmor::SaveController::Save(false, false);
    engine::FileWriter::Flush();
    EXPECT_TRUE(std::filesystem::exists(dir / "save"));
  }
}

TEST_F(CurrenciesControllerTest, EventsCarryTheDifference) {
  std::vector<int> differences;
  const auto tokens = CurrenciesController::SubscribeGlobalCallback(
      [&](Currency& currency, int difference) {
        EXPECT_EQ(currency.GetCurrencyType(), CurrencyType::Coins);
        differences.push_back(difference);
      });
  CurrenciesController::Add(CurrencyType::Coins, 50);
  CurrenciesController::Set(CurrencyType::Coins, 10);
  CurrenciesController::Substract(CurrencyType::Coins, 30);
  // From 100 the balance goes to 150, 10 and -20. Set reports 0 although it moves the balance by
  // -140, so a listener must read the balance and not add up differences.
  EXPECT_EQ(differences, (std::vector<int>{50, 0, -30}));
  EXPECT_EQ(CurrenciesController::Get(CurrencyType::Coins), -20) << "subtracting does not refuse";
  CurrenciesController::UnsubscribeGlobalCallback(tokens);
  CurrenciesController::Add(CurrencyType::Coins, 1);
  EXPECT_EQ(differences.size(), 3u);
}

TEST_F(CurrenciesControllerTest, ABalanceHoldsAtTheLimitsOfItsRange) {
  // Starts one short of the limit so that the next step crosses it: a plain int sum would
  // overflow, which C++ leaves undefined.
  CurrenciesController::Set(CurrencyType::Coins, std::numeric_limits<int>::max() - 1);
  CurrenciesController::Add(CurrencyType::Coins, 10);
  EXPECT_EQ(CurrenciesController::Get(CurrencyType::Coins), std::numeric_limits<int>::max());
  CurrenciesController::Set(CurrencyType::Coins, std::numeric_limits<int>::min() + 1);
  CurrenciesController::Substract(CurrencyType::Coins, 10);
  EXPECT_EQ(CurrenciesController::Get(CurrencyType::Coins), std::numeric_limits<int>::min());
}

TEST(CurrencySaveTest, AStoredBalanceOutOfRangeIsBroughtIntoItWithAWarning) {
  struct Case {
    const char* stored;
    int read;
    bool warned;
  };
  // Of the negative amounts here only -1 is kept, because it marks a record that has no starting
  // amount yet; the others become 0.
  const Case cases[] = {{"-100", 0, true},
                        {"-2147483648", 0, true},
                        {"-1", -1, false},  // not yet given its starting amount
                        {"0", 0, false},
                        {"2147483647", std::numeric_limits<int>::max(), false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    engine::LogCapture log;
    Brakmor::SavedDataContainer entry(1, std::string("{\"amount\":") + c.stored + "}", false);
    EXPECT_EQ(entry.Restore<Currency::Save>("currency:0")->amount, c.read);
    // Compares both ways, so a warning about a value in range fails too.
    EXPECT_EQ(log.ContainsFragment("Save entry \"currency:0\": amount was"), c.warned);
  }
}

TEST_F(CurrenciesControllerTest, HasAmountAndPrices) {
  CurrenciesController::Set(CurrencyType::Coins, 300);
  // Price and balance are equal on purpose: exactly enough must count as enough, and 301 must not.
  const Brakmor::CurrencyPrice price{CurrencyType::Coins, 300};
  EXPECT_TRUE(price.EnoughMoneyOnBalance());
  EXPECT_FALSE(CurrenciesController::HasAmount(CurrencyType::Coins, 301));
  EXPECT_EQ(price.GetTextWithIcon(), "<sprite name=Coins>300");
  // The extra parentheses keep the macro from splitting the braced arguments at their comma.
  EXPECT_EQ((Brakmor::CurrencyPrice{CurrencyType::Coins, 1500}.FormattedPrice()), "1.5K");
  price.SubstractFromBalance();
  EXPECT_EQ(CurrenciesController::Get(CurrencyType::Coins), 0);

  // The tag is an inline icon of the coin's picture.
  const auto spans = engine::RichText::Parse(price.GetTextWithIcon());
  ASSERT_EQ(spans.size(), 2u);
  EXPECT_EQ(spans[0].sprite, "Coins");
  EXPECT_EQ(spans[1].text, U"300");
  EXPECT_EQ(engine::SpriteLibrary::Find("Coins"), database.Currencies().front().Icon().get());
}

TEST_F(CurrenciesControllerTest, ASecondInitAndUnknownTypesChangeNothing) {
  Brakmor::CurrenciesDatabase other;
  CurrenciesController::Init(other);
  // Compares addresses, not contents: the controller works on the fixture's own list, so that
  // database has to outlive its use.
  EXPECT_EQ(CurrenciesController::Currencies(), &database.Currencies());
  engine::LogCapture log;
  EXPECT_EQ(CurrenciesController::Get(static_cast<CurrencyType>(7)), 0);
  EXPECT_TRUE(log.Contains("[Currency Syste]: Currency with type 7 isn't in the database!"));
}

}  // namespace
}  // namespace economy_test
