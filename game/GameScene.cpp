/*
 * Assembles the game scene in code from the loaded content. Build first prepares what the scene's
 * objects rely on (skin templates, tuning data, pools, physics), then makes the camera and the
 * catcher, then the canvas with its pages, and last the scripts holder with the controllers. The
 * order carries meaning: pages stack in the order they are built, and the controllers that
 * GameController sets going must be on the holder before it is added. Definition wraps Build so
 * that the scene system can run it later.
 */
#include "game/GameScene.h"

#include "core/audio/GameSounds.h"
#include "core/audio/MusicSource.h"
#include "core/floatingtext/FloatingTextController.h"
#include "core/particles/ParticlesController.h"
#include "core/pool/PoolManager.h"
#include "economy/lives/LivesManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/objects/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransform.h"
#include "game/CameraScaler.h"
#include "game/FocusHold.h"
#include "game/FullScreenAdHold.h"
#include "game/GameController.h"
#include "game/GameParticles.h"
#include "game/LevelController.h"
#include "game/board/BoardPhysics.h"
#include "game/board/PlanksCatcherBehavior.h"
#include "game/powerups/PUController.h"
#include "skins/SkinsController.h"
#include "game/hint/HintController.h"
#include "game/tutorial/FirstLevelTutorial.h"
#include "game/tutorial/PUExtraHoleTutorial.h"
#include "game/tutorial/PURemovePlankTutorial.h"
#include "game/tutorial/PURemoveScrewTutorial.h"
#include "game/tutorial/PUTimerTutorial.h"
#include "game/tutorial/HintTutorial.h"
#include "game/tutorial/TutorialController.h"
#include "ui/OverlayLayout.h"
#include "ui/UIController.h"
#include "ui/complete/UICompleteLayout.h"
#include "ui/game/UIGameLayout.h"
#include "ui/gameover/UIGameOverLayout.h"
#include "ui/map/MapBehavior.h"
#include "ui/map/MapLayout.h"
#include "ui/menu/UIMainMenuLayout.h"
#include "ui/pause/UIPauseLayout.h"
#include "ui/settings/UISettingsLayout.h"
#include "ui/store/SkinStoreController.h"
#include "ui/store/UISkinStoreLayout.h"
#include "ui/tutorial/TutorialCanvasLayout.h"

namespace Brakmor {
namespace {

// How far below the board the catcher lies and how tall it is, board units.
constexpr float CATCHER_DROP = 6.0f;
// For a board 9.6 wide and 13.4 high, Build spawns the catcher at y = -6.7 - 6 = -12.7 with a
// width of 9.6 * 4 = 38.4, so planks that fly off sideways meet it too.
constexpr float CATCHER_HEIGHT = 6.0f;

// The map lies under every page.
UIController& BuildPages(engine::RectTransform*& map) {
  // Gives the map back through the reference parameter, since MapBehavior needs it once the
  // scripts holder exists.
  auto& root = engine::RectTransform::Create(GameScene::CANVAS_NAME);
  engine::GameObject& object = root.GetGameObject();
  object.AddComponent<engine::Canvas>();
  object.AddComponent<engine::CanvasScaler>();
  object.AddComponent<engine::GraphicRaycaster>();
  auto& controller = object.AddComponent<UIController>();
  // Stacked bottom to top; the level label sits between menu and game page
  // because both show it.
  map = &MapLayout::Build(root);
  UIMainMenuLayout::Build(root);
  // Built before the game page because that page takes the label by reference.
  UILevelNumberText& label = UIGameLayout::BuildLevelLabel(root);
  UIGameLayout::Build(root, label);
  UIPauseLayout::Build(root);
  UICompleteLayout::Build(root);
  UIGameOverLayout::Build(root);
  UISettingsLayout::Build(root);
  UISkinStoreLayout::Build(root);
  OverlayLayout::Build(root);
  return controller;
}

// The music sits under the sound effects.
constexpr float MUSIC_VOLUME = 0.7f;

// One object carries one track: the source and its MusicSource are added as a pair, which is why
// the level music gets a child object of its own. The clip is dereferenced at once, so track must
// not be null.
void AddMusic(engine::GameObject& object, const engine::AudioClipRef& track) {
  engine::AudioSystem::MakeBeforeHeard(*track);
  auto& source = object.AddComponent<engine::AudioSource>();
  source.clip = track;
  // Adding the source must not start the track by itself; both tracks are set up here, and they
  // would otherwise play together.
  source.playOnAwake = false;
  source.SetVolume(MUSIC_VOLUME);
  object.AddComponent<MusicSource>();
}

// The tutorials register themselves as they are enabled; the booster
// tutorials then start listening for their booster's unlock.
void AddTutorials(engine::GameObject& object) {
  object.AddComponent<FirstLevelTutorial>();
  object.AddComponent<PURemovePlankTutorial>();
  object.AddComponent<PUExtraHoleTutorial>();
  object.AddComponent<PURemoveScrewTutorial>();
  object.AddComponent<PUTimerTutorial>();
  object.AddComponent<HintTutorial>();
}

}  // namespace

void GameScene::Build(engine::Scene& /*scene*/, GameContent& content) {
  // A start-up leaves them to this, behind the loading screen.
  content.skins.BuildTemplates();
  // LevelController reads the countdown and the coin rewards through GameController::Data, so the
  // data is set before any controller exists.
  GameController::SetData(content.data);
  PoolManager::Init();
  BoardPhysics::Apply();

  engine::GameObject& cameraObject = *engine::GameObject::Create(CAMERA_NAME);
  cameraObject.GetTransform().SetPosition({0, 0, -10});
  auto& camera = cameraObject.AddComponent<engine::Camera>();
  // Half the 13.4 board is 6.7, so a size of 7.6 leaves 0.9 units of backdrop above and below it.
  camera.SetOrthographicSize(CAMERA_SIZE);
  // A starting colour from the first skin, so the content needs at least one;
  // LevelController::ApplySkin repaints the main camera for the selected skin.
  camera.SetBackgroundColor(content.skins.GetSkinData(0)->PlanksSkinData().Board().backgroundColor);
  // Half the 9.6 board plus the 0.4 margin gives the 5.2 passed here.
  cameraObject.AddComponent<CameraScaler>(MIN_HALF_WIDTH);

  const glm::vec2 board = content.skins.GetSkinData(0)->PlanksSkinData().Board().size;
  PlanksCatcherBehavior::Spawn({0.0f, -board.y * 0.5f - CATCHER_DROP}, {board.x * 4.0f, CATCHER_HEIGHT});

  engine::RectTransform* map = nullptr;
  UIController& ui = BuildPages(map);
  // Shares the pages' root and is built after them; the TutorialController below receives its
  // address.
  TutorialCanvasController& tutorialCanvas = TutorialCanvasLayout::Build(engine::RectTransform::Of(ui.GetGameObject()));
  engine::GameObject& holder = *engine::GameObject::Create(SCRIPTS_HOLDER_NAME);
  GameParticles::AddTo(holder.AddComponent<ParticlesController>());
  holder.AddComponent<FloatingTextController>();  // no text of the game floats yet
  AddMusic(holder, GameSounds::MenuMusic());
  AddMusic(*engine::GameObject::Create(LEVEL_MUSIC_NAME, &holder.GetTransform()), GameSounds::LevelMusic());
  holder.AddComponent<LevelController>(content.levels);
  holder.AddComponent<PUController>(content.powerUps);
  // BuildPages has filled the map pointer by now, so it can be dereferenced. The menu's bars lie
  // over the map, and it is told how much they cover, bottom first.
  holder.AddComponent<MapBehavior>(content.map, *map)
      .SetCoveredEdges(UIMainMenuLayout::BOTTOM_BAR_HEIGHT, UIMainMenuLayout::TOP_BAR_HEIGHT);
  holder.AddComponent<SkinsController>(SkinsHandler({&content.skins}));
  holder.AddComponent<SkinStoreController>(content.store);
  holder.AddComponent<TutorialController>().tutorialCanvasController = &tutorialCanvas;
  // Comes after the level, booster, map, skin and tutorial controllers: initialisation starts as
  // this one is made, and LevelController::Init already looks up the SkinsController and the game
  // page.
  holder.AddComponent<GameController>(ui);
  holder.AddComponent<FullScreenAdHold>();
  holder.AddComponent<HintController>();
  holder.AddComponent<FocusHold>();
  AddTutorials(*engine::GameObject::Create(TUTORIALS_NAME, &holder.GetTransform()));
  holder.AddComponent<LivesManager>(content.lives);
}

// The lambda keeps a reference to the content, so the content must also outlive the definition and
// not just one built scene.
engine::SceneDefinition GameScene::Definition(GameContent& content) {
  return {NAME, {}, [&content](engine::Scene& scene) { Build(scene, content); }};
}

}  // namespace Brakmor
