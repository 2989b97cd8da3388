#pragma once
// The game scene as the program builds it, headless at 1080 x 1920, on a
// clear save and the source tree's content, with the levels of
// tests/game/fixtures/levels in place of the authored ones:
//   0 three stages, each one plank hanging from one screw under a free hole;
//   1 a plank pinned at both ends whose middle hole lies 0.05 beside a free
//     board hole, and a free uncovered hole at (3, -4);
//   2 the same with the middle hole 0.11 away;
//   3 a free board hole at (0, 3) under two planks, only the upper one holed there;
//   4 a plank pinned by screws at (-1, -1) and (1, -1), and free uncovered
//     board holes at (0, 2) and (0.9, 2).
//   5 a plank pinned by screws at (-1, 0), (0, 0) and (1, 0) and one free hole
//     at (0, 4): whatever moves, two screws still hold it.
// The first-level tutorial is finished in that save.
// Taps go through the real pointer path, at the screen point of a board point.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "ads/AdsManager.h"
#include "core/audio/AudioController.h"
#include "core/audio/GameSounds.h"
#include "core/save/SaveController.h"
#include "core/tween/TweenInitModule.h"
#include "economy/CurrenciesController.h"
#include "economy/CurrenciesDatabase.h"
#include "engine/input/Input.h"
#include "engine/json/ContentFile.h"
#include "engine/json/JsonReader.h"
#include "engine/objects/GameObject.h"
#include "engine/platform/Screen.h"
#include "engine/random/Random.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "game/GameContent.h"
#include "game/GameController.h"
#include "game/GameScene.h"
#include "game/GameplayTimer.h"
#include "game/LevelController.h"
#include "game/board/BaseHoleBehavior.h"
#include "game/board/PlankBehavior.h"
#include "game/board/ScrewBehavior.h"
#include "game/powerups/PUController.h"
#include "game/powerups/PUDatabase.h"
#include "game/powerups/PUUIController.h"
#include "game/tutorial/ITutorial.h"
#include "game/tutorial/TutorialBaseSave.h"
#include "support/EngineFixture.h"
#include "ui/UIController.h"
#include "ui/menu/UIMainMenu.h"

namespace testing_support {

class GameSceneTest : public EngineTest {
 protected:
  static constexpr float DT = 1.0f / 60.0f;
  // The shortest countdown content may give a stage: tests that lose a
  // level on time let it run out, ten seconds of frames.
  static constexpr float SHORTEST_COUNTDOWN = static_cast<float>(Brakmor::GameplayTimer::CONTENT_SECONDS.min);

  void SetUp() override {
    engine::Screen::Reset();
    engine::Screen::SetSize(1080, 1920);
    EngineTest::SetUp();
    engine::Random::Seed(11);
    Brakmor::AdsManager::Reset();
    Brakmor::TweenInitModule().CreateComponent(*engine::GameObject::Create("Tween Driver"));
    Brakmor::SaveController::Init(0.0f, true, -1.0f);
    // A player past the first-level tutorial, so the first frame shows the
    // menu; the tutorial's own tests clear this.
    Brakmor::SaveController::GetSaveObject<Brakmor::TutorialBaseSave>("TUTORIAL:FirstLevel")->isFinished = true;
    Brakmor::AudioController::Init(&Brakmor::GameSounds::Clips(), 4);
    savedRoot = engine::ContentFile::Root();
    engine::ContentFile::SetRoot(SCREWBOARD_SOURCE_CONTENT_DIR);
    auto problems = content.Load();
    ASSERT_TRUE(problems.empty()) << problems.front();
    engine::ContentFile::SetRoot(std::string(SCREWBOARD_TEST_FIXTURES) + "/game/fixtures");
    problems = Brakmor::LevelDatabase::Load(content.levels);
    ASSERT_TRUE(problems.empty()) << problems.front();
  }
  void TearDown() override {
    EngineTest::TearDown();
    Brakmor::AudioController::Reset();
    Brakmor::SaveController::Reset();
    Brakmor::GameController::SetData(Brakmor::GameData{});
    engine::ContentFile::SetRoot(savedRoot);
    engine::Screen::Reset();
  }

  // The shipped coins, as the start-up module sets them up (before Build).
  void StartCurrencies() {
    const std::string root = engine::ContentFile::Root();
    engine::ContentFile::SetRoot(SCREWBOARD_SOURCE_CONTENT_DIR);
    const auto problems = Brakmor::CurrenciesDatabase::Load(currencies);
    engine::ContentFile::SetRoot(root);
    ASSERT_TRUE(problems.empty()) << problems.front();
    Brakmor::CurrenciesController::Init(currencies);
  }

  // The boosters of tests/game/fixtures/boosterbar (before Build): extra hole
  // and remove screw from level 5, one paid with coins, one with a video;
  // destroy plank and the freeze from the start. Their tutorials are seen, so
  // an unlocked booster is not handed out for a lesson and none is owned.
  void UseBoosterBarBoosters() {
    const std::string root = engine::ContentFile::Root();
    engine::ContentFile::SetRoot(std::string(SCREWBOARD_TEST_FIXTURES) + "/game/fixtures/boosterbar");
    content.powerUps = Brakmor::PUDatabase{};
    const auto problems = Brakmor::PUDatabase::Load(content.powerUps);
    engine::ContentFile::SetRoot(root);
    ASSERT_TRUE(problems.empty()) << problems.front();
    for (const Brakmor::TutorialID id : {Brakmor::TutorialID::PURemovePlank, Brakmor::TutorialID::PUExtraHole,
                                         Brakmor::TutorialID::PURemoveScrew, Brakmor::TutorialID::PUTimer}) {
      Brakmor::SaveController::GetSaveObject<Brakmor::TutorialBaseSave>(Brakmor::ITutorial::SaveName(id))->isFinished =
          true;
    }
  }

  // Game settings from JSON text over the defaults (before Build).
  void SetData(const nlohmann::json& fields) {
    engine::JsonReader reader(true);
    reader.Read(fields, content.data, "");
    EXPECT_TRUE(reader.Ok());
  }

  // Builds the scene and runs its first frame (the menu or the tutorial).
  void Build() {
    Brakmor::GameScene::Build(engine->ActiveScene(), content);
    Frames(1);
  }

  // Starts displayed level `index` the way the menu's play button does
  // (menu page off first), and runs past the stage's physics hold. Boosters
  // announced at that level are acknowledged as a player would, page by page.
  void StartLevel(int index) {
    Brakmor::UIController::DisablePage<Brakmor::UIMainMenu>();
    Brakmor::GameController::LoadLevel(index);
    Frames(15);
    Brakmor::PUUIController* bar = Brakmor::PUController::PowerUpsUIController();
    Brakmor::PUUIUnlockPanel* unlock = bar != nullptr ? bar->PowerUpUnlockPanel() : nullptr;
    for (int page = 0; unlock != nullptr && unlock->IsOpened() && page < 8; ++page) {
      TapButtonOf(unlock->closeButton.Get());
    }
  }

  glm::vec2 ScreenPointOf(glm::vec2 board) const {
    const glm::vec3 p = engine::Camera::Main()->WorldToScreenPoint({board.x, board.y, 0.0f});
    return {p.x, p.y};
  }
  void TapBoard(glm::vec2 board) { TapScreen(ScreenPointOf(board)); }
  void TapScreen(glm::vec2 screen) {
    engine::Input::QueueTap(screen);
    Frames(1);
  }
  void TapButtonOf(engine::Component* button) {
    ASSERT_NE(button, nullptr);
    TapScreen(engine::RectTransform::Of(button->GetGameObject()).ScreenRect().Center());
  }
  // Runs frames until `done` or `seconds` have passed; answers `done`.
  template <class Done>
  bool RunUntil(Done done, float seconds) {
    for (int i = 0; i < static_cast<int>(seconds / DT) && !done(); ++i) Frames(1);
    return done();
  }

  static Brakmor::StageLoader& Loader() { return *Brakmor::LevelController::StageLoader(); }
  // The screw in the board hole at `board`, or nullptr.
  static Brakmor::ScrewBehavior* ScrewAt(glm::vec2 board) {
    for (Brakmor::ScrewBehavior* screw : Loader().Screws()) {
      if (screw->GetGameObject().ActiveSelf() && glm::length(glm::vec2(screw->Position()) - board) < 0.01f) return screw;
    }
    return nullptr;
  }
  static Brakmor::BaseHoleBehavior* BaseHoleAt(glm::vec2 board) {
    for (Brakmor::BaseHoleBehavior* hole : Loader().BaseHoles()) {
      if (glm::length(glm::vec2(hole->Position()) - board) < 0.01f) return hole;
    }
    return nullptr;
  }

  Brakmor::GameContent content;
  Brakmor::CurrenciesDatabase currencies;  // read by StartCurrencies
  std::string savedRoot;
};

}  // namespace testing_support
