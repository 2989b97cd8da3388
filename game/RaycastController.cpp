/*
 * Reads the pointer each frame and routes a press to a board object. Update applies the gates,
 * then ProcessTap tries a 3D hit, the 2D stack under the point and a wider finger-sized search, in
 * that order. Board holes go through ProcessBaseHoleTap, which asks LevelController whether the
 * selected screw may move; other targets go through ApplyPUOrClick. The overlap helpers also serve
 * LevelController's own hole checks, so both sides see the same front-to-back order.
 */
#include "game/RaycastController.h"

#include <algorithm>

#include "ads/AdsManager.h"
#include "engine/input/Input.h"
#include "engine/objects/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collider3D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Physics3D.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "game/LevelController.h"
#include "game/board/BaseHoleBehavior.h"
#include "game/board/HoleBehavior.h"
#include "game/board/ScrewBehavior.h"
#include "game/powerups/PUController.h"
#include "ui/UIController.h"

namespace Brakmor {
namespace {

// One of two separate switches: LevelController keeps its own raycast flag, and Update needs both
// on.
bool isActive = false;

SimpleCallback& InputActivated() {
  static SimpleCallback event;
  return event;
}

// The board's depth comparison: the z difference in hundredths, truncated.
int DepthSteps(const IClickableObject& a, const IClickableObject& b) {
  return static_cast<int>((a.Position().z - b.Position().z) * 100.0f);
}

// Truncated steps alone would not give a valid sort order: for depths 0, 0.006 and 0.012 each
// neighbour pair counts as equal, yet the ends differ by one step. Falling back to the exact z
// removes that contradiction.
bool NearerFirst(const IClickableObject* a, const IClickableObject* b) {
  const int steps = DepthSteps(*a, *b);
  if (steps != 0) return steps < 0;
  return a->Position().z < b->Position().z;
}

}  // namespace

// Turns input on without raising the activated event, which is left to Enable. Both handlers
// capture this component, so OnDestroy has to remove them.
void RaycastController::Init() {
  isActive = true;
  popupOpenedToken = UIController::PopupOpened().Add([this](IPopupWindow& w, bool s) { OnPopupStateChanged(w, s); });
  popupClosedToken = UIController::PopupClosed().Add([this](IPopupWindow& w, bool s) { OnPopupStateChanged(w, s); });
}

void RaycastController::OnDestroy() {
  UIController::PopupOpened().Remove(popupOpenedToken);
  UIController::PopupClosed().Remove(popupClosedToken);
}

void RaycastController::OnPopupStateChanged(IPopupWindow& /*popupWindow*/, bool state) { isPopupOpened = state; }

void RaycastController::Enable() {
  isActive = true;
  InputActivated().Invoke();
}

void RaycastController::Disable() { isActive = false; }
bool RaycastController::IsActive() { return isActive; }
SimpleCallback& RaycastController::OnInputActivated() { return InputActivated(); }

std::vector<IClickableObject*> RaycastController::HasOverlapCircle2D(glm::vec2 point, float radius, int mask) {
  return ProcessRaycastColliders2D(engine::Physics2D::OverlapCircleAll(point, radius, static_cast<engine::LayerMask>(mask)));
}

std::vector<IClickableObject*> RaycastController::ProcessRaycastColliders2D(
    const std::vector<engine::Collider2D*>& colliders) {
  std::vector<IClickableObject*> result;
  result.reserve(colliders.size());
  for (engine::Collider2D* collider : colliders) {
    // Colliders whose object has no clickable component drop out here, so the result can be
    // shorter than the query or empty.
    if (auto* clickable = collider->GetGameObject().GetComponent<IClickableObject>()) result.push_back(clickable);
  }
  // Nearer first is a strict weak order on the exact depth refined from the
  // truncated steps; stable so that equal depths keep the query's order.
  std::stable_sort(result.begin(), result.end(), NearerFirst);
  return result;
}

void RaycastController::ApplyPUOrClick(IClickableObject& clickableObject, glm::vec3 clickPosition) {
  if (PUController::SelectedPU() != nullptr) {
    PUController::ApplyToElement(clickableObject, clickPosition);
  } else {
    clickableObject.OnObjectClicked(clickPosition);
  }
}

void RaycastController::Update() {
  if (!isActive || !LevelController::IsRaycastEnabled() || !LevelController::IsLevelLoaded()) return;
  // Taps on an advertisement covering the screen are the advertisement's.
  if (!engine::Input::PointerDown() || isPopupOpened || AdsManager::IsFullScreenAdShown()) return;
  ProcessTap(engine::Input::PressPosition());
}

void RaycastController::ProcessTap(glm::vec2 screenPoint) {
  const engine::Camera* camera = engine::Camera::Main();
  if (camera == nullptr) return;
  // The ray's origin serves as the board point through its x and y, which is right as long as the
  // camera's rays run parallel to the z axis.
  const engine::Ray ray = camera->ScreenPointToRay(screenPoint);
  const glm::vec3 clickPosition = ray.origin;

  // Screws are reached by their 3D tap target; such a hit decides the tap alone.
  engine::RaycastHit hit;
  if (engine::Physics3D::Raycast(ray, hit)) {
    if (auto* clickable = hit.collider->GetGameObject().GetComponent<IClickableObject>()) {
      ApplyPUOrClick(*clickable, hit.point);
    }
    // Ends the tap even when the object hit is not clickable; the 2D colliders behind it are not
    // tried.
    return;
  }

  const std::vector<IClickableObject*> objects =
      ProcessRaycastColliders2D(engine::Physics2D::OverlapPointAll({ray.origin.x, ray.origin.y}));
  // A board hole lies right in front of the board, the last entry.
  auto* baseHole = objects.size() > 1 ? dynamic_cast<BaseHoleBehavior*>(objects[objects.size() - 2]) : nullptr;
  // Decides whether the exact point already has a taker: a board hole counts only with a screw
  // selected, and otherwise the front object must be a screw. A selected booster skips the wider
  // search below, so it acts on exactly what was touched.
  const bool takesTap = baseHole != nullptr ? ScrewBehavior::SelectedScrew() != nullptr
                                            : !objects.empty() && dynamic_cast<ScrewBehavior*>(objects.front());
  if (!takesTap && PUController::SelectedPU() == nullptr) {
    // Half a finger's target, from screen pixels to board units.
    const float reachPixels = 0.5f * FINGER_TARGET_MM * engine::Screen::PixelsPerMillimetre();
    // Measures the reach by projecting a second point that many pixels to the right. At 10 pixels
    // per millimetre, half of 7 mm is 35 pixels, and the distance between the two origins is that
    // length in board units.
    const float reach = glm::length(camera->ScreenPointToRay(screenPoint + glm::vec2(reachPixels, 0.0f)).origin -
                                    ray.origin);
    if (IClickableObject* target = NearestTarget({ray.origin.x, ray.origin.y}, reach)) {
      // NearestTarget offers a board hole only while a screw is selected, so this leads to the
      // move check and not to a plain click.
      if (auto* hole = dynamic_cast<BaseHoleBehavior*>(target)) {
        ProcessBaseHoleTap(*hole, clickPosition);
      } else {
        ApplyPUOrClick(*target, clickPosition);
      }
      return;
    }
  }
  if (objects.empty()) return;
  if (baseHole != nullptr) {
    ProcessBaseHoleTap(*baseHole, clickPosition);
  } else {
    ApplyPUOrClick(*objects.front(), clickPosition);
  }
}

void RaycastController::ProcessBaseHoleTap(const BaseHoleBehavior& baseHole, glm::vec3 clickPosition) {
  const glm::vec3 holePosition = baseHole.Position();
  // Queries the whole disc, not the tapped point, because a plank covering just the hole's edge
  // also blocks a screw. All layers are included so that the board hole itself is in the list, as
  // HolesLineUp expects.
  const std::vector<IClickableObject*> holeList =
      HasOverlapCircle2D({holePosition.x, holePosition.y}, baseHole.PhysicsRadius(), static_cast<int>(engine::ALL_LAYERS));
  if (holeList.empty()) return;
  ScrewBehavior* screw = ScrewBehavior::SelectedScrew();
  if (screw == nullptr) {
    ApplyPUOrClick(*holeList.front(), clickPosition);
    return;
  }
  // Covered, or its holes do not line up: the screw shakes.
  if (dynamic_cast<HoleBehavior*>(holeList.front()) == nullptr || !LevelController::ProcessClick(holeList)) {
    screw->ShakeRefusal();
  }
}

// The search radius shrinks to the best distance found so far. A target exactly at the reach still
// counts, and on a tie the later one wins, so a board hole beats a screw at the same distance.
IClickableObject* RaycastController::NearestTarget(glm::vec2 board, float reach) {
  const StageLoader* loader = LevelController::StageLoader();
  if (loader == nullptr) return nullptr;
  IClickableObject* nearest = nullptr;
  float best = reach;
  const auto consider = [&](IClickableObject& target) {
    const float distance = glm::length(glm::vec2(target.Position()) - board);
    if (distance <= best) {
      best = distance;
      nearest = &target;
    }
  };
  for (ScrewBehavior* screw : loader->Screws()) {
    if (screw->GetGameObject().ActiveInHierarchy()) consider(*screw);
  }
  if (ScrewBehavior::SelectedScrew() != nullptr) {
    for (BaseHoleBehavior* hole : loader->BaseHoles()) {
      // CanTakeScrew runs a physics query, so it comes last, after the two cheap tests have ruled
      // holes out.
      if (hole->GetGameObject().ActiveInHierarchy() && !hole->IsActive() && LevelController::CanTakeScrew(*hole)) {
        consider(*hole);
      }
    }
  }
  return nearest;
}

}  // namespace Brakmor
