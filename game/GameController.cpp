/*
 * Connects the scene's subsystems and moves the game between menu, level and result pages. Awake
 * initialises the components found on the same object, and Start picks the first screen. The
 * static operations then work through one shared state, whose active flag decides whether a level
 * outcome still counts. LoadLevel, ReplayStage and Revive raise the flag; an accepted outcome,
 * ReplayLevel and ReturnToMenu lower it.
 */
#include "game/GameController.h"

#include "ads/AdsManager.h"
#include "core/audio/MusicSource.h"
#include "core/floatingtext/FloatingTextController.h"
#include "core/init/GameLoading.h"
#include "core/particles/ParticlesController.h"
#include "engine/log/Format.h"
#include "engine/log/Log.h"
#include "engine/objects/GameObject.h"
#include "game/GameScene.h"
#include "game/LevelController.h"
#include "game/powerups/PUController.h"
#include "game/powerups/PUUIController.h"
#include "game/tutorial/TutorialController.h"
#include "skins/SkinsController.h"
#include "ui/store/SkinStoreController.h"
#include "ui/Overlay.h"
#include "ui/UIController.h"
#include "ui/complete/UIComplete.h"
#include "ui/game/UIGame.h"
#include "ui/gameover/UIGameOver.h"
#include "ui/map/MapBehavior.h"
#include "ui/menu/UIMainMenu.h"

namespace Brakmor {
namespace {

// The tuning record is independent of the component's lifetime, while the pointer and the flag are
// reset in Awake and OnDestroy.
struct State {
  GameData data;
  GameController* gameController = nullptr;
  bool isGameActive = false;
};

State& S() {
  // Built on first use, so SetData works before any GameController exists.
  static State state;
  return state;
}

LevelController* Levels() { return LevelController::Instance(); }

// Whatever was open over the board of a level that is over closes with it.
void CloseLevelPopups() {
  if (UIGame* page = UIController::GetPage<UIGame>()) page->CloseLevelPopups();
}

}  // namespace

const GameData& GameController::Data() { return S().data; }
void GameController::SetData(const GameData& data) { S().data = data; }
bool GameController::IsGameActive() { return S().isGameActive; }

// A missing component is logged and its Init skipped, so the remaining subsystems still start. The
// pointers are gathered first, which reports every absence before any Init runs.
void GameController::Awake() {
  S().gameController = this;
  S().isGameActive = false;
  const auto missing = [](const char* script) {
    engine::Log::Error(engine::Format("Scripts Holder doesn't have {0} script added to it", script));
  };
  auto* particles = GetComponent<ParticlesController>();
  if (particles == nullptr) missing("ParticlesController");
  auto* floatingTexts = GetComponent<FloatingTextController>();
  if (floatingTexts == nullptr) missing("FloatingTextController");
  levelController = GetComponent<LevelController>();
  if (levelController == nullptr) missing("LevelController");
  auto* powerUpController = GetComponent<PUController>();
  if (powerUpController == nullptr) missing("PUController");
  if (GetComponent<MapBehavior>() == nullptr) missing("MapBehavior");
  auto* skinsController = GetComponent<SkinsController>();
  if (skinsController == nullptr) missing("SkinsController");
  auto* skinStoreController = GetComponent<SkinStoreController>();
  if (skinStoreController == nullptr) missing("SkinStoreController");
  auto* tutorialController = GetComponent<TutorialController>();
  if (tutorialController == nullptr) missing("TutorialController");

  uiController->Init();
  if (particles != nullptr) particles->Init();
  if (floatingTexts != nullptr) floatingTexts->Init();
  musicSource = GetComponent<MusicSource>();
  if (musicSource != nullptr) {
    musicSource->Init();
    musicSource->SetAsDefault();
  }
  // Without this child, or without a MusicSource on it, the pointer stays null and LoadLevel skips
  // the switch to level music.
  if (engine::Transform* child = GetTransform().Find(GameScene::LEVEL_MUSIC_NAME)) {
    levelMusicSource = child->GetGameObject().GetComponent<MusicSource>();
    if (levelMusicSource != nullptr) levelMusicSource->Init();
  }
  if (skinsController != nullptr) skinsController->Init();
  // The store's Init takes the skins controller by reference, so it needs both components and
  // follows the skins' own Init.
  if (skinStoreController != nullptr && skinsController != nullptr) skinStoreController->Init(*skinsController);
  if (powerUpController != nullptr) powerUpController->Init();
  if (levelController != nullptr) levelController->Init();
  if (tutorialController != nullptr) tutorialController->Init();
  // Pages are initialised after the subsystems above, whereas the UI controller itself came before
  // them.
  uiController->InitPages();
  if (musicSource != nullptr) musicSource->Activate();
}

void GameController::Start() {
  AdsManager::EnableBanner();
  // The tutorial runs only while the displayed level is the first (index 0), the tuning record
  // allows it and it is unfinished. It is started before level 0 loads; any other case falls
  // through to the menu.
  if (LevelController::DisplayedLevelIndex() == 0 && Data().ShowTutorial()) {
    ITutorial* tutorial = TutorialController::GetTutorial(TutorialID::FirstLevel);
    if (tutorial != nullptr && !tutorial->IsFinished()) {
      tutorial->StartTutorial();
      LoadLevel(0);
      GameLoading::MarkAsReadyToHide();
      return;
    }
  }
  OpenMainMenu();
  GameLoading::MarkAsReadyToHide();
}

void GameController::OnDestroy() {
  // If a newer component's Awake has already taken over the shared state, destroying the older one
  // must not clear it.
  if (S().gameController == this) {
    S().gameController = nullptr;
    S().isGameActive = false;
  }
}

void GameController::LoadLevel(int index, SimpleCallback onLevelLoaded) {
  AdsManager::ShowInterstitial();
  MapBehavior::Hide();
  AdsManager::EnableBanner();
  UIController::ShowPage<UIGame>();
  if (S().gameController != nullptr && S().gameController->levelMusicSource != nullptr) {
    S().gameController->levelMusicSource->Activate();
  }
  // Raised before the level loads, because OnLevelCompleted and OnLevelFailed ignore outcomes
  // while the flag is down.
  S().isGameActive = true;
  if (LevelController* levels = Levels()) levels->LoadLevel(index, std::move(onLevelLoaded));
}

void GameController::LoadNextLevel(SimpleCallback onLevelLoaded) {
  // No step is added here: the displayed index must already have moved on. If it still reads 4,
  // level 4 is loaded again, just as ReplayLevel would do.
  LoadLevel(LevelController::DisplayedLevelIndex(), std::move(onLevelLoaded));
}

void GameController::OnLevelCompleted() {
  // The first outcome wins: a failure reported after a completion finds the flag down and changes
  // nothing until play is made active again.
  if (!S().isGameActive) return;
  CloseLevelPopups();
  if (PUUIController* bar = PUController::PowerUpsUIController()) bar->OnLevelFinished();
  UIController::HidePage<UIGame>([] { UIController::ShowPage<UIComplete>(); });
  S().isGameActive = false;
}

void GameController::OnLevelFailed() {
  if (!S().isGameActive) return;
  CloseLevelPopups();
  if (PUUIController* bar = PUController::PowerUpsUIController()) bar->OnLevelFinished();
  UIController::HidePage<UIGame>([] { UIController::ShowPage<UIGameOver>(); });
  S().isGameActive = false;
}

void GameController::ReplayLevel() {
  // Outcomes are ignored from here until LoadLevel, called from the overlay's callback, raises the
  // flag again.
  S().isGameActive = false;
  Overlay::Show(
      OVERLAY_DURATION,
      [] {
        LoadLevel(LevelController::DisplayedLevelIndex());
        Overlay::Hide(OVERLAY_DURATION, {});
      },
      true);
}

void GameController::ReplayStage() {
  // A stage may be replayed after a failure, which lowered the flag; left down, the replayed
  // stage's outcome would be dropped.
  S().isGameActive = true;
  LevelController::ReloadStage();
}

void GameController::ReturnToMenu() {
  // Lowered before the level is unloaded, so an outcome reported during the teardown cannot open a
  // result page over the menu.
  S().isGameActive = false;
  CloseLevelPopups();
  LevelController::UnloadLevel();
  MusicSource::ActivateDefault();
  MapBehavior::Show();
  AdsManager::ShowInterstitial();
  UIController::ShowPage<UIMainMenu>();
  AdsManager::EnableBanner();
}

void GameController::Revive() {
  // OnLevelFailed lowered the flag, so it has to be raised for the continued level to be completed
  // or failed again.
  S().isGameActive = true;
  LevelController::SetIsRaycastEnabled(true);
  LevelController::ResumeAfterRevive();
}

// Unlike ReturnToMenu, this shows the menu without unloading a level, changing the music or asking
// for an interstitial.
void GameController::OpenMainMenu() {
  MapBehavior::Show();
  UIController::ShowPage<UIMainMenu>();
}

}  // namespace Brakmor
