// Owning and selecting skins: the first skin of every database for a new
// player, the order of the unlock and selection events, databases kept
// apart, the selection across a restart, and ids no database holds.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/common/NameHash.h"
#include "engine/log/LogCapture.h"
#include "tests/skins/SkinsFixture.h"

namespace skins_test {
namespace {

using Brakmor::ISkinData;
using Brakmor::NameHash;
using Brakmor::SkinControllerSave;
using Brakmor::SkinsController;

// Hands out the live save object by reference, so a test can read what the controller wrote and
// can also plant a selection with Update. It is used before Start as well, so the save has to be
// running by then.
SkinControllerSave& SelectionSave() {
  return *Brakmor::SaveController::GetSaveObject<SkinControllerSave>(SkinControllerSave::SAVE_NAME);
}

TEST_F(SkinsTest, ANewPlayerOwnsAndHasSelectedTheFirstSkinOfEveryDatabaseAndTheSaveHoldsOneHashEach) {
  SkinsController& skins = Start();
  EXPECT_EQ(skins.GetSelectedSkin<Brakmor::PlanksSkinsDatabase>()->ID(), "wood");
  EXPECT_EQ(skins.GetSelectedSkin<BadgeSkinsDatabase>()->ID(), "badge-star");
  EXPECT_TRUE(skins.IsSkinUnlocked("wood"));
  EXPECT_TRUE(skins.IsSkinUnlocked("badge-star"));
  EXPECT_FALSE(skins.IsSkinUnlocked("night"));
  // The vectors are compared in order: the plank skin's hash comes first, the badge's second.
  EXPECT_EQ(SelectionSave().selectedSkins, (std::vector<std::int32_t>{NameHash("wood"), NameHash("badge-star")}));
  ASSERT_EQ(skins.GetUnlockedSkins<Brakmor::PlanksSkinsDatabase>().size(), 1u);
  EXPECT_EQ(skins.GetUnlockedSkins<Brakmor::PlanksSkinsDatabase>()[0]->ID(), "wood");
}

TEST_F(SkinsTest, UnlockingRaisesTheUnlockAndOnlyWhenAskedTheSelectionAfterIt) {
  SkinsController& skins = Start();
  std::vector<std::string> events;
  // The handlers sit on static events and hold a reference to the local vector, so they must not
  // be called after this test's body has ended.
  SkinsController::SkinUnlocked().Add([&](ISkinData& skin) { events.push_back("unlocked " + skin.ID()); });
  SkinsController::SkinSelected().Add([&](ISkinData& skin) { events.push_back("selected " + skin.ID()); });

  skins.UnlockSkin("night", false);
  EXPECT_EQ(events, (std::vector<std::string>{"unlocked night"}));
  EXPECT_TRUE(skins.IsSkinUnlocked("night"));
  EXPECT_FALSE(skins.IsSkinSelected("night"));

  // Emptied so that the next comparison sees only what the second unlock raises, in the order it
  // raises it.
  events.clear();
  skins.UnlockSkin("badge-moon", true);
  EXPECT_EQ(events, (std::vector<std::string>{"unlocked badge-moon", "selected badge-moon"}));
}

TEST_F(SkinsTest, SelectingInOneDatabaseLeavesTheOthersAndRewritesTheSavedSelectionAtOnce) {
  SkinsController& skins = Start();
  skins.SelectSkin("badge-moon");
  EXPECT_EQ(skins.GetSelectedSkin<Brakmor::PlanksSkinsDatabase>()->ID(), "wood");
  EXPECT_TRUE(skins.IsSkinSelected("badge-moon"));
  EXPECT_FALSE(skins.IsSkinSelected("badge-star"));
  // No frame runs and no save is requested after SelectSkin, so the call itself must have replaced
  // the hash. The first entry stays "wood" while the second goes from "badge-star" to
  // "badge-moon".
  EXPECT_EQ(SelectionSave().selectedSkins, (std::vector<std::int32_t>{NameHash("wood"), NameHash("badge-moon")}));
}

TEST_F(SkinsTest, TheSelectionAndWhatThePlayerOwnsLastAcrossARestart) {
  Start().UnlockSkin("night", true);
  SkinsController& again = Restart();
  // A default selection would give "wood" here, so "night" can only come from the save.
  EXPECT_EQ(again.GetSelectedSkin<Brakmor::PlanksSkinsDatabase>()->ID(), "night");
  EXPECT_TRUE(again.IsSkinUnlocked("night"));
  EXPECT_TRUE(again.IsSkinUnlocked("wood")) << "the first skin stays owned";
  EXPECT_EQ(again.GetSelectedSkin<BadgeSkinsDatabase>()->ID(), "badge-star");
}

TEST_F(SkinsTest, ASavedSelectionOfARemovedSkinFallsBackToTheFirstSkin) {
  // Planted before Start so that the controller meets it while starting. One unknown hash stands
  // against two databases: both fall back to their first skin, and the list is rewritten with two
  // entries.
  SelectionSave().Update({NameHash("a skin no longer in the game")});
  SkinsController& skins = Start();
  EXPECT_EQ(skins.GetSelectedSkin<Brakmor::PlanksSkinsDatabase>()->ID(), "wood");
  EXPECT_EQ(SelectionSave().selectedSkins, (std::vector<std::int32_t>{NameHash("wood"), NameHash("badge-star")}));
}

TEST_F(SkinsTest, ASavedSelectionOfALockedSkinSelectsTheFirstUnlockedInstead) {
  Start().UnlockSkin("night", false);
  // Planted after the first start, when "wood", "night" and "badge-star" are owned but "pastel" is
  // not. With two plank skins owned, the expected "wood" shows that the first unlocked one is
  // taken, not the one unlocked last.
  SelectionSave().Update({NameHash("pastel"), NameHash("badge-star")});
  // Opened before Restart because the message is logged during it.
  engine::LogCapture log;
  SkinsController& skins = Restart();
  EXPECT_EQ(skins.GetSelectedSkin<Brakmor::PlanksSkinsDatabase>()->ID(), "wood");
  EXPECT_FALSE(skins.IsSkinUnlocked("pastel"));
  EXPECT_TRUE(log.ContainsFragment("'pastel' is not unlocked"));
  EXPECT_EQ(SelectionSave().selectedSkins, (std::vector<std::int32_t>{NameHash("wood"), NameHash("badge-star")}));
}

TEST_F(SkinsTest, IdsNoDatabaseHoldsAreLoggedAndChangeNothing) {
  SkinsController& skins = Start();
  int events = 0;
  // Added after Start, so the selections made while starting are not counted.
  SkinsController::SkinUnlocked().Add([&](ISkinData&) { ++events; });
  SkinsController::SkinSelected().Add([&](ISkinData&) { ++events; });
  const std::string error = "[Skin Controller] There are no skin with id:'marble' in any connected skin databases";
  struct Case {
    const char* what;
    std::function<void()> call;
  };
  for (const Case& c : {Case{"lookup", [&] { EXPECT_EQ(skins.GetSkinData("marble"), nullptr); }},
                        Case{"select", [&] { skins.SelectSkin("marble"); }},
                        Case{"unlock", [&] { skins.UnlockSkin("marble", true); }},
                        Case{"selected?", [&] { EXPECT_FALSE(skins.IsSkinSelected("marble")); }}}) {
    SCOPED_TRACE(c.what);
    // A new capture for each case, so a message logged by one call cannot satisfy the check of the
    // next.
    engine::LogCapture log;
    c.call();
    EXPECT_TRUE(log.Contains(error));
  }
  // IsSkinUnlocked answers false for an unknown id without logging, unlike the four calls above.
  // Searching for the bare id catches a message of any wording.
  engine::LogCapture quiet;
  EXPECT_FALSE(skins.IsSkinUnlocked("marble"));
  EXPECT_FALSE(quiet.ContainsFragment("marble")) << "asking whether it is owned is not an error";
  EXPECT_EQ(events, 0);
  EXPECT_EQ(skins.GetSelectedSkin<Brakmor::PlanksSkinsDatabase>()->ID(), "wood");
}

TEST_F(SkinsTest, ADatabaseWithoutSkinsHasNoSelectionAndTheOthersStillStart) {
  // The empty database is listed ahead of the planks, so start-up that stopped at it would leave
  // the planks with no selection.
  BadgeSkinsDatabase empty;
  auto& skins = engine::GameObject::Create("Skins")->AddComponent<SkinsController>(
      Brakmor::SkinsHandler({&empty, &boards}));
  skins.Init();
  EXPECT_EQ(skins.GetSelectedSkin(&empty), nullptr);
  EXPECT_EQ(skins.UnlockAndSelectDefaultSkin(empty), nullptr);
  EXPECT_EQ(skins.GetSelectedSkin<Brakmor::PlanksSkinsDatabase>()->ID(), "wood");
  // An empty database leaves no placeholder: the planks are second in the handler's list, yet
  // their hash is the first and only entry. A position in the saved list is therefore not a
  // database index.
  EXPECT_EQ(SelectionSave().selectedSkins, (std::vector<std::int32_t>{NameHash("wood")}));
}

}  // namespace
}  // namespace skins_test
