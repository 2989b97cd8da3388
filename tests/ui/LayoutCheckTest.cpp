#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "economy/lives/LivesManager.h"
#include "engine/prefs/Preferences.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SoftwareBackend.h"
#include "engine/ui/ActiveButtons.h"
#include "game/board/PlankBehavior.h"
#include "game/level/LevelSave.h"
#include "game/powerups/PUBehavior.h"
#include "game/powerups/PUSettings.h"
#include "game/powerups/PUUIBehavior.h"
#include "game/powerups/PUUIPurchasePanel.h"
#include "game/powerups/PUUIUnlockPanel.h"
#include "game/tutorial/TutorialID.h"
#include "support/GameSceneFixture.h"
#include "support/OfflineAds.h"
#include "support/TempDir.h"
#include "tests/ui/LayoutFaults.h"
#include "ui/complete/UIComplete.h"
#include "ui/game/ReplayPopupBehavior.h"
#include "ui/game/StageCompletePopup.h"
#include "ui/game/UIGame.h"
#include "ui/gameover/UIGameOver.h"
#include "ui/lives/AddLivesPanel.h"
#include "ui/pause/UILevelQuitPopUp.h"
#include "ui/pause/UIPause.h"
#include "ui/settings/SettingsPanelButton.h"
#include "ui/settings/UISettings.h"
#include "ui/store/UISkinStore.h"
#include "ui/store/UISkinStoreTab.h"

// Every page and popup of the game, opened through the real scene on phones
// of two shapes and a tablet, each at two widths, is checked for what a
// player would see as a fault (see LayoutFaults). Each page is also
// drawn into a PNG (layout_<page>_<shape>.png, in SCREWBOARD_LAYOUT_SHOTS or
// build/tests/layout-shots; under the sanitizers only when asked for).
namespace layout_check {
namespace {

using Brakmor::UIController;

struct Shape {
  const char* name;
  int width;
  int height;
  // How wide the device's screen is: a phone's 65 mm, a 3:4 tablet's about 148.
  float widthMm;
};
void PrintTo(const Shape& shape, std::ostream* out) { *out << shape.name; }

// Overlaps the design means (see IntendedOverlap): a badge sits on its
// button, a count on its icon.
const std::vector<IntendedOverlap> INTENDED = {
    // A booster's count, or the plus that offers more, on the booster's picture.
    {"Booster */Contents/Icon", "Contents/Amount/Amount Text"},
    {"Booster */Contents/Icon", "Contents/Purchase/Plus"},
    // The store's tabs stand on the panel, their feet tucked under its top edge.
    {"Store Panel/Tabs/Store Tab *", "Safe Area/Store Panel/Panel Background"},
    // A tutorial's hand presses the booster button it teaches.
    {"Tutorial Canvas/Pointer/Hand *", "*Booster *"},
};

// What the design lays on the board's pieces, by path: the tutorial's hand
// and ring point at the screw or hole to tap.
const std::vector<const char*> ON_THE_BOARD = {"Tutorial Canvas/Pointer/*"};

class LayoutCheckTest : public testing_support::GameSceneTest, public ::testing::WithParamInterface<Shape> {
 protected:
  void SetUp() override {
    GameSceneTest::SetUp();
    engine::Screen::SetSize(GetParam().width, GetParam().height);
    engine::Preferences::Load(prefs.Path());
    Brakmor::CurrenciesController::Reset();
    StartCurrencies();
    testing_support::StartAds();
  }
  void TearDown() override {
    Brakmor::AdsManager::Reset();
    Brakmor::CurrenciesController::Reset();
    GameSceneTest::TearDown();
  }

  // Checks the screen as it is now under the page's name, and draws it.
  void Check(const std::string& page) {
    for (const std::string& fault : LayoutFaults({INTENDED, ON_THE_BOARD, GetParam().widthMm})) {
      ADD_FAILURE() << page << " at " << GetParam().name << ": " << fault;
    }
    Shoot(page);
  }

  // Drawing in software is slow: only the frame of the picture is drawn.
  void Shoot(const std::string& page) {
    const char* folder = std::getenv("SCREWBOARD_LAYOUT_SHOTS");
    const std::filesystem::path dir = folder != nullptr ? folder : SCREWBOARD_LAYOUT_SHOTS_DIR;
    if (dir.empty()) {  // a sanitizer build, not asked for pictures: the same frame, undrawn
      Frames(1);
      return;
    }
    std::filesystem::create_directories(dir);
    auto renderer = std::make_unique<engine::RenderSystem>(
        *engine, std::make_unique<engine::SoftwareBackend>(GetParam().width, GetParam().height));
    Frames(1);
    const std::string file = "layout_" + page + "_" + GetParam().name + ".png";
    EXPECT_TRUE(renderer->SaveScreenshot((dir / file).string()));
  }

  // The menu over the map with `reached` the highest level reached.
  void BuildMenuAt(int reached) {
    SetData({{"showTutorial", false}, {"infiniteLevels", true}, {"gameplayTimer", {{"enabled", true}, {"value", 60.0f}}}});
    auto* save = Brakmor::SaveController::GetSaveObject<Brakmor::LevelSave>(Brakmor::LevelSave::SAVE_NAME);
    save->MaxReachedLevelIndex = reached;
    save->DisplayLevelIndex = reached;
    Build();
    Frames(90);  // the first video loads; the menu's buttons have popped and slid in
  }

  static engine::Button* Named(const std::string& name) {
    for (const engine::ActiveButton& b : engine::ActiveButtons()) {
      if (b.name == name && b.reachable) return b.button;
    }
    ADD_FAILURE() << "no reachable button " << name;
    return nullptr;
  }
  void TapAndSettle(engine::Component* button, int frames = 45) {
    TapButtonOf(button);
    Frames(frames);
  }
  static Brakmor::UIGame& Game() { return *UIController::GetPage<Brakmor::UIGame>(); }
  static Brakmor::PUUIController& Bar() { return *Game().PowerUpsUIController(); }

  testing_support::TempDir prefs;
};

TEST_P(LayoutCheckTest, MenuAndItsPages) {
  BuildMenuAt(0);
  Check("menu_new_level");

  TapAndSettle(Named(Brakmor::SettingsPanelButton::NAME));
  ASSERT_TRUE(UIController::IsDisplayed<Brakmor::UISettings>());
  Check("settings");
  TapAndSettle(UIController::GetPage<Brakmor::UISettings>()->closeButton.Get());

  TapAndSettle(UIController::GetPage<Brakmor::UIMainMenu>()->skinsStoreButton.Get());
  Brakmor::UISkinStore& store = *UIController::GetPage<Brakmor::UISkinStore>();
  ASSERT_TRUE(store.IsPageDisplayed());
  ASSERT_GE(store.Tabs().size(), 2u);
  for (size_t tab = 0; tab < 2; ++tab) {
    TapAndSettle(store.Tabs()[tab]->button.Get(), 20);
    Check("store_tab_" + std::to_string(tab + 1));
  }
  TapAndSettle(store.closeButton.Get());
  Frames(40);  // the menu's side buttons slide back in

  // No lives left: the counter shows the time to the next one, the plus opens the panel.
  for (int i = 0; i < 5; ++i) Brakmor::LivesManager::RemoveLife();
  Frames(30);
  Check("menu_no_lives");
  Brakmor::LivesIndicator& lives = *UIController::GetPage<Brakmor::UIMainMenu>()->livesIndicator.Get();
  TapAndSettle(lives.addButton.Get());
  Check("menu_add_lives");
}

TEST_P(LayoutCheckTest, MenuAtALateLevel) {
  BuildMenuAt(49);
  Check("menu_level_50");
  Brakmor::LivesManager::StartInfiniteLives(5399.0f);
  Frames(30);
  Check("menu_infinite_lives");
}

TEST_P(LayoutCheckTest, GameAndItsPopups) {
  UseBoosterBarBoosters();
  BuildMenuAt(4);
  // Level 5 unlocks two boosters: the unlock popup shows them page by page.
  UIController::DisablePage<Brakmor::UIMainMenu>();
  Brakmor::GameController::LoadLevel(4);
  Frames(45);
  Brakmor::PUUIUnlockPanel& unlock = *Bar().PowerUpUnlockPanel();
  ASSERT_TRUE(unlock.IsOpened());
  Check("unlock_popup_1");
  TapAndSettle(unlock.closeButton.Get(), 30);
  ASSERT_EQ(unlock.PageIndex(), 1);
  Check("unlock_popup_2");
  TapAndSettle(unlock.closeButton.Get(), 30);
  ASSERT_FALSE(unlock.IsOpened());
  Check("game_booster_bar");

  // Nothing owned: a booster's tap offers it, for coins or for a video.
  Brakmor::PUUIPurchasePanel& purchase = *Bar().PowerUpPurchasePanel();
  for (const Brakmor::PUType type : {Brakmor::PUType::AddExtraHole, Brakmor::PUType::RemoveScrew}) {
    TapAndSettle(Bar().GetPanel(type)->button.Get(), 30);
    ASSERT_TRUE(purchase.IsOpened());
    Check(type == Brakmor::PUType::AddExtraHole ? "purchase_popup_coins" : "purchase_popup_video");
    TapAndSettle(purchase.smallCloseButton.Get(), 30);
  }

  Brakmor::ReplayPopupBehavior& offer = *Game().replayPopupBehavior.Get();
  TapAndSettle(Game().replayButton.Get(), 30);
  ASSERT_TRUE(offer.IsOpened());
  Check("replay_stage_popup");
  TapAndSettle(offer.exitButton.Get(), 30);

  TapAndSettle(Game().exitButton.Get());
  Brakmor::UIPause& pause = *UIController::GetPage<Brakmor::UIPause>();
  ASSERT_TRUE(pause.IsPageDisplayed());
  Check("pause");
  TapAndSettle(pause.quitButton.Get(), 30);
  ASSERT_TRUE(pause.levelQuitPopUp.Get()->IsShown());
  Check("quit_question");
  TapAndSettle(pause.levelQuitPopUp.Get()->closeSmallButton.Get(), 30);
  TapAndSettle(pause.continueButton.Get());

  Brakmor::GameController::OnLevelFailed();
  Frames(120);  // the title and every button have popped in
  Brakmor::UIGameOver& over = *UIController::GetPage<Brakmor::UIGameOver>();
  ASSERT_TRUE(over.IsPageDisplayed());
  Check("game_over");
  for (int i = 0; i < 5; ++i) Brakmor::LivesManager::RemoveLife();
  TapAndSettle(over.replayButton.Get());
  ASSERT_TRUE(over.addLivesPanel.Get()->IsOpened());
  Check("game_over_add_lives");
  TapAndSettle(over.addLivesPanel.Get()->closeButton.Get());
  Brakmor::LivesManager::SetLifes(5);
  TapAndSettle(over.replayButton.Get(), 60);

  // The replayed level won: its one stage's planks fall.
  for (Brakmor::PlankBehavior* plank : Loader().Planks()) plank->DestroyPlank();
  ASSERT_TRUE(RunUntil([] { return UIController::IsDisplayed<Brakmor::UIComplete>(); }, 5.0f));
  Frames(240);  // the coins have landed and the buttons popped in
  Check("level_complete");
}

// The ad placeholders over a level, and on the way the game page's dots of
// a level in three stages and the card that covers the board between two.
TEST_P(LayoutCheckTest, AdPlaceholdersAndTheStagesOfALevel) {
  BuildMenuAt(4);
  UIController::DisablePage<Brakmor::UIMainMenu>();
  Brakmor::GameController::LoadLevel(0);
  Frames(30);
  Check("game_three_stages");
  // The first stage cleared: its card covers the board while the next is built.
  for (Brakmor::PlankBehavior* plank : Loader().Planks()) plank->DestroyPlank();
  const Brakmor::StageCompletePopup& stageComplete = *Game().stageCompletePopup.Get();
  const engine::CanvasGroup& cover = *stageComplete.GetGameObject().GetComponent<engine::CanvasGroup>();
  ASSERT_TRUE(RunUntil([&cover] { return cover.alpha >= 0.999f; }, 3.0f));
  Check("stage_complete");
  ASSERT_TRUE(RunUntil([&stageComplete] { return !stageComplete.GetGameObject().ActiveSelf(); }, 5.0f));
  Brakmor::AdsManager::ShowInterstitial({}, true);
  Frames(2);
  ASSERT_TRUE(testing_support::DummyAds()->IsInterstitialShown());
  Check("interstitial");
  TapScreen(testing_support::CentreOf(testing_support::DummyAds()->interstitialCloseButton));
  Frames(30);
  Brakmor::AdsManager::ShowRewardBasedVideo({}, true);
  Frames(2);
  ASSERT_TRUE(testing_support::DummyAds()->IsRewardedVideoShown());
  Check("rewarded");
}

// The tutorials on the shipped levels for a new player: each step of the
// first level's, and each booster's lesson before and after its button is
// tapped.
TEST_P(LayoutCheckTest, TutorialSteps) {
  const auto useShippedLevels = [this] {
    const std::string root = engine::ContentFile::Root();
    engine::ContentFile::SetRoot(SCREWBOARD_SOURCE_CONTENT_DIR);
    content.levels = Brakmor::LevelDatabase{};
    const auto problems = Brakmor::LevelDatabase::Load(content.levels);
    engine::ContentFile::SetRoot(root);
    ASSERT_TRUE(problems.empty()) << problems.front();
  };
  const auto tutorialSave = [](Brakmor::TutorialID id) {
    return Brakmor::SaveController::GetSaveObject<Brakmor::TutorialBaseSave>(Brakmor::ITutorial::SaveName(id));
  };
  useShippedLevels();
  tutorialSave(Brakmor::TutorialID::FirstLevel)->isFinished = false;
  Build();
  Frames(45);  // the box's bounce and the hand's first press
  Brakmor::StageLoader& loader = Loader();
  const glm::vec2 screwHole = glm::vec2(loader.BaseHoles()[1]->Position());
  Check("tutorial_first_level_1");
  TapBoard(screwHole);
  Frames(30);
  Check("tutorial_first_level_2");

  struct Lesson {
    Brakmor::PUType type;
    const char* name;
  };
  for (const Lesson lesson : {Lesson{Brakmor::PUType::DestroyPlank, "destroy_plank"},
                              Lesson{Brakmor::PUType::AddExtraHole, "extra_hole"},
                              Lesson{Brakmor::PUType::RemoveScrew, "remove_screw"},
                              Lesson{Brakmor::PUType::Timer, "freeze"}}) {
    TearDown();
    SetUp();
    useShippedLevels();
    Build();
    const int level = Brakmor::PUController::GetPowerUpBehavior(lesson.type)->Settings().RequiredLevel();
    UIController::DisablePage<Brakmor::UIMainMenu>();
    Brakmor::GameController::LoadLevel(level - 1);
    Frames(30);
    Brakmor::PUController::SetPowerUpAmount(lesson.type, 1);
    TapAndSettle(Named("Got It Button"), 30);  // the dimming's fade
    Check(std::string("tutorial_") + lesson.name + "_1");
    if (lesson.type == Brakmor::PUType::Timer) continue;  // tapped, the freeze is used and the lesson ends
    TapAndSettle(Bar().GetPanel(lesson.type)->button.Get(), 30);
    Check(std::string("tutorial_") + lesson.name + "_2");
  }
}

INSTANTIATE_TEST_SUITE_P(Screens, LayoutCheckTest,
                         ::testing::Values(Shape{"9x16_540", 540, 960, 65.0f}, Shape{"9x16_1080", 1080, 1920, 65.0f},
                                           Shape{"9x21_540", 540, 1260, 65.0f}, Shape{"9x21_1080", 1080, 2520, 65.0f},
                                           Shape{"3x4_540", 540, 720, 148.0f}, Shape{"3x4_1080", 1080, 1440, 148.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace layout_check
