/*
 * Sets up the services a stage needs, then the camera, the catcher, the skin and the stage, in
 * that order, and takes the last two down in reverse. The loader is built on the skins manager, so
 * the skin is loaded before the stage and released after it.
 */
#include "app/DevBoardScene.h"

#include "core/pool/PoolManager.h"
#include "core/tween/TweenInitModule.h"
#include "engine/objects/GameObject.h"
#include "engine/render/Camera.h"
#include "game/CameraScaler.h"
#include "game/board/BoardPhysics.h"
#include "game/board/PlanksCatcherBehavior.h"

namespace Brakmor {
namespace {

// The board is 13.4 units tall; a little backdrop shows above and below.
constexpr float CAMERA_SIZE = 7.6f;
constexpr float MIN_HALF_WIDTH = 5.2f;

}  // namespace

DevBoardScene::DevBoardScene(const PlankSkinData& skin, StageData& stage) {
  TweenInitModule().CreateComponent(*engine::GameObject::Create("Tween"));
  PoolManager::Init();
  BoardPhysics::Apply();

  engine::GameObject& cameraObject = *engine::GameObject::Create("Game Camera");
  cameraObject.GetTransform().SetPosition({0, 0, -10});
  auto& camera = cameraObject.AddComponent<engine::Camera>();
  camera.SetOrthographicSize(CAMERA_SIZE);
  camera.SetBackgroundColor(skin.PlanksSkinData().Board().backgroundColor);
  cameraObject.AddComponent<CameraScaler>().SetMinWidth(MIN_HALF_WIDTH);

  const glm::vec2 board = skin.PlanksSkinData().Board().size;
  // For a board 13.4 tall the y is -6.7 - 6 = -12.7, below the lower edge at -7.6 that CAMERA_SIZE
  // gives.
  PlanksCatcherBehavior::Spawn({0.0f, -board.y * 0.5f - 6.0f}, {board.x * 4.0f, 6.0f});
  skinsManager.LoadSkin(skin.PlanksSkinData());
  loader.LoadStage(stage);
}

// The stage goes first, while the skin it was built with is still loaded.
DevBoardScene::~DevBoardScene() {
  loader.UnloadStage(false);
  skinsManager.UnloadSkin();
}

}  // namespace Brakmor
