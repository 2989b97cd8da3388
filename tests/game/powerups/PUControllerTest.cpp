// The booster registry: first-start amounts kept across starts, the saved
// records, selection and its events, uses that spend exactly on success,
// buying with coins, unlocking once, and types the database lacks.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <limits>
#include <memory>
#include <nlohmann/json.hpp>

#include "BoostersFixture.h"
#include "core/common/NameHash.h"
#include "core/save/SaveController.h"
#include "engine/log/LogCapture.h"
#include "engine/objects/GameObject.h"
#include "game/GameController.h"
#include "game/powerups/PUBoosterSettings.h"
#include "game/powerups/PUDatabase.h"
#include "game/powerups/PUSave.h"
#include "support/TempDir.h"

namespace boosters_test {
namespace {

using Brakmor::PUSave;
using Brakmor::SaveController;

constexpr PUType ALL_TYPES[] = {PUType::DestroyPlank, PUType::AddExtraHole, PUType::RemoveScrew, PUType::Timer};

// The record as the save file holds it after a save that is not forced.
nlohmann::json StoredRecord(PUType type) {
  // A save that is not forced writes only if something has marked it as required. Reading the
  // record back this way also shows that the change before it set that mark.
  SaveController::Save(false, false);
  const auto stored = SaveController::GetGlobalSave();
  // Records are filed under the hash of "powerUp_" and the type's name, for example
  // "powerUp_Timer".
  const Brakmor::SavedDataContainer* entry =
      stored->Find(Brakmor::NameHash(std::string("powerUp_") + engine::EnumNames<PUType>::names[static_cast<size_t>(type)]));
  // A missing entry gives a null value, which equals none of the expected records, so the test
  // fails at the comparison instead of following a null pointer.
  return entry != nullptr ? nlohmann::json::parse(entry->Json()) : nlohmann::json(nullptr);
}

class PUControllerTest : public BoostersTest {
 protected:
  const Brakmor::PUSettings& SettingsOf(PUType type) { return Booster(type).Settings(); }
};

TEST_F(PUControllerTest, FirstStartGivesEachDefaultAmountAndLaterStartsKeepTheStoredOne) {
  Build();
  ASSERT_EQ(PUController::ActivePowerUps().size(), 4u);
  for (const PUType type : ALL_TYPES) {
    const Brakmor::PUSettings& settings = SettingsOf(type);
    EXPECT_EQ(Amount(type), settings.DefaultAmount()) << Name(type);
    EXPECT_GE(settings.DefaultAmount(), 1) << Name(type);
    // Compares the whole record, so a field added to the save fails here as well.
    EXPECT_EQ(StoredRecord(type), (nlohmann::json{{"Amount", settings.DefaultAmount()}, {"IsUnlocked", false}}))
        << Name(type);
  }
  // Zero is the telling amount: a start that took 0 for "nothing stored" would hand out the
  // default again.
  PUController::SetPowerUpAmount(PUType::RemoveScrew, 0);
  EXPECT_EQ(StoredRecord(PUType::RemoveScrew)["Amount"], 0) << "every change marks the save as required";

  // A later start on the same save: the stored 0 stays.
  engine::GameObject::Create("Second Holder")->AddComponent<PUController>(content.powerUps).Init();
  EXPECT_EQ(Amount(PUType::RemoveScrew), 0);
  // The untouched booster keeps its default once; the second start must not add it again.
  EXPECT_EQ(Amount(PUType::Timer), SettingsOf(PUType::Timer).DefaultAmount());
}

TEST_F(PUControllerTest, BoostersAreMetEveryFewLevelsFromLevelThree) {
  Build();
  std::vector<int> levels;
  for (const Brakmor::PUBehavior* behavior : PUController::ActivePowerUps()) {
    levels.push_back(behavior->Settings().RequiredLevel());
    EXPECT_GT(behavior->Settings().Price(), 0);
    EXPECT_GE(behavior->Settings().PurchaseAmount(), 1);
    EXPECT_FALSE(behavior->Settings().Description().empty());
    EXPECT_FALSE(behavior->GetFloatingMessage().empty());
  }
  // Sorted first, because the order of the active boosters need not follow their levels.
  std::sort(levels.begin(), levels.end());
  EXPECT_EQ(levels.front(), 3);
  // Neighbouring boosters may be at most four levels apart: 3 and 7 pass, 3 and 8 do not.
  for (size_t i = 1; i < levels.size(); ++i) EXPECT_LE(levels[i] - levels[i - 1], 4) << "a gap of many levels";
}

// selections and answers run in parallel: answers[i] is what SelectPowerUp returns for
// selections[i]. Events are written as the type's name with 1 for selected and 0 for unselected.
struct SelectionCase {
  const char* name;
  std::vector<PUType> selections;
  std::vector<bool> answers;
  const char* selectedAfter;  // nullptr: none
  std::vector<std::string> events;
};

// On a switch, the old booster has to report that it is unselected before the new one reports its
// selection, so a listener never sees two at once.
TEST_F(PUControllerTest, SelectionKeepsOneBoosterAndRaisesItsEventsInOrder) {
  const SelectionCase cases[] = {
      {"select one", {PUType::DestroyPlank}, {true}, "DestroyPlank", {"DestroyPlank:1"}},
      {"reselect unselects",
       {PUType::DestroyPlank, PUType::DestroyPlank},
       {true, false},
       nullptr,
       {"DestroyPlank:1", "DestroyPlank:0"}},
      {"switch from A to B",
       {PUType::DestroyPlank, PUType::RemoveScrew},
       {true, true},
       "RemoveScrew",
       {"DestroyPlank:1", "DestroyPlank:0", "RemoveScrew:1"}},
      {"back again",
       {PUType::AddExtraHole, PUType::RemoveScrew, PUType::AddExtraHole},
       {true, true, true},
       "AddExtraHole",
       {"AddExtraHole:1", "AddExtraHole:0", "RemoveScrew:1", "RemoveScrew:0", "AddExtraHole:1"}},
  };
  Build();
  StartLevel(DESTROY_PLANK_LEVEL);
  for (const SelectionCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Clears what the previous case left selected before the listeners are added, so that event
    // does not end up in this case's list.
    PUController::UnselectPowerUp();
    std::vector<std::string> events;
    std::vector<std::pair<Brakmor::PUBehavior*, engine::EventToken>> subscriptions;
    for (const PUType type : ALL_TYPES) {
      Brakmor::PUBehavior& behavior = Booster(type);
      // The listener refers to events, which lives only for this round, so it has to be removed
      // again before the round ends.
      subscriptions.emplace_back(&behavior, behavior.SelectStateChanged.Add([&events, type](bool state) {
        events.push_back(Name(type) + ":" + (state ? "1" : "0"));
      }));
    }
    for (size_t i = 0; i < c.selections.size(); ++i) {
      // The answer tells whether the booster is selected afterwards, so choosing the selected one
      // again returns false.
      EXPECT_EQ(PUController::SelectPowerUp(c.selections[i]), c.answers[i]) << i;
    }
    for (auto& [behavior, token] : subscriptions) behavior->SelectStateChanged.Remove(token);
    EXPECT_EQ(events, c.events);
    const Brakmor::PUBehavior* selected = PUController::SelectedPU();
    if (c.selectedAfter == nullptr) {
      EXPECT_EQ(selected, nullptr);
    } else {
      ASSERT_NE(selected, nullptr);
      EXPECT_EQ(Name(selected->Settings().Type()), c.selectedAfter);
    }
    // Checks each booster's own flag as well as the controller's pointer, since the two could
    // disagree after a switch.
    int selectedCount = 0;
    for (const Brakmor::PUBehavior* behavior : PUController::ActivePowerUps()) selectedCount += behavior->IsSelected();
    EXPECT_EQ(selectedCount, c.selectedAfter == nullptr ? 0 : 1);
  }
}

// One tap with a selected booster and whether the booster should act on it.
struct TapCase {
  const char* name;
  PUType booster;
  glm::vec2 tap;  // board point
  bool accepted;
};

TEST_F(PUControllerTest, ATapSpendsTheSelectedBoosterOnlyWhenItActsAndEndsTheSelectionEitherWay) {
  // The board of three screws pinning one plank at y = 0.
  const TapCase cases[] = {
      {"destroy plank on the board", PUType::DestroyPlank, {0.0f, 4.0f}, false},
      {"destroy plank on a screw", PUType::DestroyPlank, {-2.0f, 0.0f}, false},
      {"remove screw on the plank", PUType::RemoveScrew, {1.0f, 0.0f}, false},
      {"extra hole on the plank", PUType::AddExtraHole, {1.0f, 0.0f}, false},
      {"extra hole on open board", PUType::AddExtraHole, {0.0f, 4.0f}, true},
      {"remove screw on a screw", PUType::RemoveScrew, {2.0f, 0.0f}, true},
      {"destroy plank on the plank", PUType::DestroyPlank, {1.0f, 0.0f}, true},
  };
  Build();
  StartLevel(DESTROY_PLANK_LEVEL);
  RecordUses();
  // The cases share one board, so their order matters. Refused taps come first and change nothing;
  // the plank goes last, because the level has only that one and other cases tap it or its screws.
  for (const TapCase& c : cases) {
    SCOPED_TRACE(c.name);
    uses.clear();
    const int before = Amount(c.booster);
    // The list of started sounds keeps growing, so its length here marks where this case's sounds
    // begin.
    const size_t soundsBefore = Brakmor::AudioController::StartedSounds().size();
    ASSERT_TRUE(PUController::SelectPowerUp(c.booster));
    TapBoard(c.tap);
    EXPECT_EQ(PUController::SelectedPU(), nullptr);
    EXPECT_FALSE(Booster(c.booster).IsSelected());
    EXPECT_EQ(Amount(c.booster), before - (c.accepted ? 1 : 0));
    // Exactly one notice for a use and none for a refused tap.
    EXPECT_EQ(uses, c.accepted ? std::vector<std::string>{Name(c.booster)} : std::vector<std::string>{});
    // Each booster of the shipped set has its own clip, played only on a use.
    const std::vector<std::string>& sounds = Brakmor::AudioController::StartedSounds();
    const std::string clip = c.booster == PUType::AddExtraHole ? "boosterExtraHole"
                             : c.booster == PUType::RemoveScrew ? "boosterRemoveScrew"
                                                                : "boosterDestroyPlank";
    // Counted by name and only from the mark on, so other sounds that the tap may start do no
    // harm.
    EXPECT_EQ(std::count(sounds.begin() + static_cast<long>(soundsBefore), sounds.end(), clip), c.accepted ? 1 : 0);
    Frames(1);
  }
}

// A refused use must leave no trace: the amount stays one below the start and no second Used
// notice arrives.
TEST_F(PUControllerTest, ABusyFreezeCanBeNeitherUsedNorSelectedUntilItEnds) {
  Build();
  // The freeze needs a level with a countdown.
  StartLevel(AGAINST_THE_CLOCK_LEVEL);
  RecordUses();
  const int before = Amount(PUType::Timer);
  ASSERT_TRUE(PUController::UsePowerUp(PUType::Timer));
  EXPECT_EQ(Amount(PUType::Timer), before - 1);
  EXPECT_TRUE(Booster(PUType::Timer).IsBusy());
  EXPECT_FALSE(PUController::UsePowerUp(PUType::Timer));
  EXPECT_FALSE(PUController::SelectPowerUp(PUType::Timer));
  EXPECT_EQ(PUController::SelectedPU(), nullptr);
  EXPECT_EQ(Amount(PUType::Timer), before - 1);
  EXPECT_EQ(uses, std::vector<std::string>{"Timer"});
  // One second more than the freeze lasts.
  ASSERT_TRUE(RunUntil([] { return !Booster(PUType::Timer).IsBusy(); }, 11.0f));
  EXPECT_TRUE(PUController::UsePowerUp(PUType::Timer));
}

TEST_F(PUControllerTest, UnlockingTwiceRaisesUnlockedOnceAndSavesTheFlag) {
  Build();
  int unlocked = 0;
  // The listener holds a reference to the local counter, so it is removed before the test ends.
  const engine::EventToken token = PUController::Unlocked().Add([&unlocked](PUType type) {
    EXPECT_EQ(type, PUType::RemoveScrew);
    ++unlocked;
  });
  PUController::UnlockPowerUp(PUType::RemoveScrew);
  PUController::UnlockPowerUp(PUType::RemoveScrew);
  PUController::Unlocked().Remove(token);
  EXPECT_EQ(unlocked, 1);
  EXPECT_TRUE(SettingsOf(PUType::RemoveScrew).IsUnlocked());
  EXPECT_EQ(StoredRecord(PUType::RemoveScrew)["IsUnlocked"], true);
}

struct PurchaseCase {
  const char* name;
  // Relative to the price, so the cases hold whatever the shipped booster costs. After a purchase
  // it is also the change left over.
  int coinsOverPrice;
  bool bought;
};

TEST_F(PUControllerTest, BuyingTakesThePriceInCoinsOrNothingAtAll) {
  StartCurrencies();
  Build();
  const PurchaseCase cases[] = {{"one coin short", -1, false}, {"exactly the price", 0, true}, {"more", 7, true}};
  const Brakmor::PUSettings& settings = SettingsOf(PUType::DestroyPlank);
  for (const PurchaseCase& c : cases) {
    SCOPED_TRACE(c.name);
    Brakmor::CurrenciesController::Set(Brakmor::CurrencyType::Coins, settings.Price() + c.coinsOverPrice);
    const int before = Amount(PUType::DestroyPlank);
    EXPECT_EQ(PUController::PurchasePowerUp(PUType::DestroyPlank), c.bought);
    // With 7 coins over the price, 7 remain; one coin short, the full balance of price - 1 stays.
    EXPECT_EQ(Brakmor::CurrenciesController::Get(Brakmor::CurrencyType::Coins),
              c.bought ? c.coinsOverPrice : settings.Price() + c.coinsOverPrice);
    EXPECT_EQ(Amount(PUType::DestroyPlank), before + (c.bought ? settings.PurchaseAmount() : 0));
  }
}

// The stored count is kept between 0 and the largest int, both when a record is loaded and when
// boosters are added or bought.
TEST_F(PUControllerTest, AmountsStayInRangeWhenLoadedAndWhenAddedToAtTheLargestCount) {
  {
    engine::LogCapture log;
    // A negative amount in the save is raised to 0 on restoring, and the log names the entry and
    // the old value. This needs no scene, so it runs before Build.
    Brakmor::SavedDataContainer entry(1, R"({"Amount":-100,"IsUnlocked":true})", false);
    EXPECT_EQ(entry.Restore<PUSave>("powerUp_Timer")->Amount, 0);
    EXPECT_TRUE(log.ContainsFragment("Save entry \"powerUp_Timer\": Amount was -100"));
  }
  StartCurrencies();
  Build();
  const int most = std::numeric_limits<int>::max();
  PUController::SetPowerUpAmount(PUType::Timer, most);
  // A plain addition of 5 would overflow here; the count has to stop at the limit.
  PUController::AddPowerUp(PUType::Timer, 5);
  EXPECT_EQ(Amount(PUType::Timer), most);
  PUController::SetPowerUpAmount(PUType::DestroyPlank, most);
  Brakmor::CurrenciesController::Set(Brakmor::CurrencyType::Coins, SettingsOf(PUType::DestroyPlank).Price());
  // The purchase still succeeds at the limit, though the count cannot grow.
  EXPECT_TRUE(PUController::PurchasePowerUp(PUType::DestroyPlank));
  EXPECT_EQ(Amount(PUType::DestroyPlank), most);
}

TEST_F(PUControllerTest, ATypeTheDatabaseLacksIsWarnedAboutAndChangesNothing) {
  // Replaced before Build, because the registry is filled from this database when the scene is
  // built.
  content.powerUps = Brakmor::PUDatabase{};
  content.powerUps.Add(std::make_unique<Brakmor::PUDestroyPlankSettings>());
  Build();
  StartLevel(DESTROY_PLANK_LEVEL);
  // Capturing starts only after the level has loaded, so the line count below covers just the
  // calls that follow.
  engine::LogCapture log;
  const char* warning = "[Power Ups]: Power up with type Timer isn't registered.";
  EXPECT_FALSE(PUController::SelectPowerUp(PUType::Timer));
  EXPECT_FALSE(PUController::UsePowerUp(PUType::Timer));
  EXPECT_FALSE(PUController::PurchasePowerUp(PUType::Timer));
  EXPECT_EQ(PUController::GetPowerUpBehavior(PUType::Timer), nullptr);
  PUController::AddPowerUp(PUType::Timer, 3);
  PUController::SetPowerUpAmount(PUType::Timer, 3);
  // Six calls above, each with one warning.
  EXPECT_EQ(log.Count(warning), 6);
  PUController::UnlockPowerUp(PUType::Timer);
  // Still six lines in all, so the unlock added none.
  EXPECT_EQ(log.Lines().size(), 6u) << "unlocking an unregistered type is silent";
  // Asked after the log has been counted, so anything it logs itself does not matter here.
  EXPECT_EQ(Amount(PUType::Timer), 0);
  EXPECT_EQ(Amount(PUType::DestroyPlank), 0) << "a default of 0";
}

TEST_F(PUControllerTest, ABoostersOwnClipPlaysInsteadOfTheDefaultSound) {
  testing_support::TempDir dir;
  // The stream is a temporary that closes at the end of the statement, so the file is complete
  // before Load reads it.
  std::ofstream(dir.File("powerups.json"))
      << R"({"activateSound": "boosterExtraHole", "powerUps": [{"type": "Timer", "defaultAmount": 1,
             "customAudioClip": {"enabled": true, "value": "boosterDestroyPlank"}}]})";
  // The content root is shared by the whole process. It is put back before the result is asserted,
  // so a failed load does not leave later tests reading from this folder.
  const std::string root = engine::ContentFile::Root();
  engine::ContentFile::SetRoot(dir.Path());
  content.powerUps = Brakmor::PUDatabase{};
  const auto problems = Brakmor::PUDatabase::Load(content.powerUps);
  engine::ContentFile::SetRoot(root);
  ASSERT_TRUE(problems.empty()) << problems.front();
  Build();
  StartLevel(AGAINST_THE_CLOCK_LEVEL);
  const size_t soundsBefore = Brakmor::AudioController::StartedSounds().size();
  ASSERT_TRUE(PUController::UsePowerUp(PUType::Timer));
  // Exactly one new sound: the booster's own clip takes the place of the default rather than
  // playing along with it.
  ASSERT_EQ(Brakmor::AudioController::StartedSounds().size(), soundsBefore + 1);
  EXPECT_EQ(Brakmor::AudioController::StartedSounds().back(), "boosterDestroyPlank");
}

TEST_F(PUControllerTest, LevelRewardsAndDebugAmountsChangeTheSavedCounts) {
  Build();
  PUController::AddPowerUp(PUType::Timer, 2);
  EXPECT_EQ(Amount(PUType::Timer), SettingsOf(PUType::Timer).DefaultAmount() + 2);
  // Sets the count rather than adding to it: Timer, raised by 2 above, ends at the same amount as
  // the others.
  PUController::GiveDebugAmount();
  for (const PUType type : ALL_TYPES) EXPECT_EQ(Amount(type), PUController::DEBUG_AMOUNT);
  PUController::ResetDebugAmount();
  // The reset goes to 0 and not to the default amounts, and it reaches the saved records.
  for (const PUType type : ALL_TYPES) EXPECT_EQ(StoredRecord(type)["Amount"], 0);
}

}  // namespace
}  // namespace boosters_test
