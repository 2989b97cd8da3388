/*
 * Sizes and moves the main camera so that the board with its margin fits the frame. LateUpdate
 * compares the frame's screen rectangle and the screen height with those of the last fit and calls
 * Fit when they differ. Fit records both, then derives the camera's size and position from the
 * pixels each board unit gets.
 */
#include "ui/game/BoardViewFitter.h"

#include <algorithm>

#include "engine/objects/GameObject.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "game/board/PlanksSkinsDatabase.h"
#include "skins/SkinsController.h"

namespace Brakmor {

void BoardViewFitter::LateUpdate() {
  const engine::RectTransform* rect = frame.Get();
  if (rect == nullptr) return;
  const engine::Rect screen = rect->ScreenRect();
  if (screen.x == fitted.x && screen.y == fitted.y && screen.width == fitted.width && screen.height == fitted.height &&
      engine::Screen::Height() == fittedScreenHeight) {
    return;
  }
  Fit();
}

void BoardViewFitter::Fit() {
  engine::Camera* camera = engine::Camera::Main();
  const engine::RectTransform* rect = frame.Get();
  const SkinsController* skins = SkinsController::Instance();
  const PlankSkinData* skin = skins != nullptr ? skins->GetSelectedSkin<PlanksSkinsDatabase>() : nullptr;
  // Nothing is recorded yet, so LateUpdate still sees a changed frame as changed and tries again
  // next frame.
  if (camera == nullptr || rect == nullptr || skin == nullptr) return;
  fitted = rect->ScreenRect();
  fittedScreenHeight = engine::Screen::Height();
  if (fitted.width <= 0.0f || fitted.height <= 0.0f || fittedScreenHeight <= 0) return;
  const glm::vec2 board = skin->PlanksSkinData().Board().size + glm::vec2(2.0f * MARGIN);
  // The tighter direction decides: a 1000 by 1200 frame and a 10 by 10 board give 100 pixels per
  // unit.
  const float pixelsPerUnit = std::min(fitted.width / board.x, fitted.height / board.y);
  const float screenHeight = static_cast<float>(fittedScreenHeight);
  const float screenWidth = static_cast<float>(engine::Screen::Width());
  // The orthographic size is half the visible height: 2000 pixels at 100 per unit give 10.
  camera->SetOrthographicSize(screenHeight * 0.5f / pixelsPerUnit);
  // The board's centre (the world origin) goes to the frame's centre; screen
  // y grows downwards, world y upwards.
  const glm::vec2 centre = fitted.Center();
  const glm::vec3 position = camera->GetTransform().Position();
  camera->GetTransform().SetPosition({(screenWidth * 0.5f - centre.x) / pixelsPerUnit,
                                      (centre.y - screenHeight * 0.5f) / pixelsPerUnit, position.z});
}

}  // namespace Brakmor
