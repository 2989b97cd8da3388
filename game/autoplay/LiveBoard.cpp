#include "game/autoplay/LiveBoard.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "engine/objects/GameObject.h"
#include "engine/physics/CircleCollider2D.h"
#include "game/board/PlankBehavior.h"
#include "game/board/PlankHoleBehavior.h"
#include "game/LevelController.h"
#include "game/RaycastController.h"

namespace Brakmor {
namespace {

// On the board: shown, not caught yet, and pinned by at least one screw (a
// plank without a pin is on its way down).
bool OnBoard(const PlankBehavior& plank) {
  return plank.GetGameObject().ActiveSelf() && !plank.IsBeingDisabled() && !plank.IsFlying();
}

// The radii the stage's own objects use; the solver's defaults where the
// stage has no object of a kind.
SolverRadii RadiiOf(const StageLoader& loader) {
  SolverRadii radii;
  radii.binding = ScrewBehavior::BINDING_DISTANCE;
  if (!loader.BaseHoles().empty()) {
    radii.boardHole = loader.BaseHoles().front()->PhysicsRadius();
    radii.boardHoleCollider = loader.BaseHoles().front()->ColliderRadius();
  }
  for (const ScrewBehavior* screw : loader.Screws()) {
    if (const engine::CircleCollider2D* collider = screw->ScrewCollider()) {
      radii.screw = collider->Radius();
      break;
    }
  }
  for (const PlankBehavior* plank : loader.Planks()) {
    if (plank->Holes().empty()) continue;
    if (const auto* collider = plank->Holes().front()->GetGameObject().GetComponent<engine::CircleCollider2D>()) {
      radii.plankHole = collider->Radius();
      break;
    }
  }
  return radii;
}

bool IsMoving(PlankBehavior& plank) {
  const engine::Rigidbody2D* body = plank.Rigidbody();
  return body != nullptr && (glm::length(body->Velocity()) > LiveBoard::REST_SPEED ||
                             std::abs(body->AngularVelocity()) > LiveBoard::REST_ANGULAR_SPEED);
}

}  // namespace

LiveBoard::LiveBoard(const StageLoader& loader) {
  input.radii = RadiiOf(loader);
  // Read once the board has come to rest (IsAtRest): what props a plank, the model may not see.
  input.atRest = true;
  for (BaseHoleBehavior* hole : loader.BaseHoles()) {
    holes.push_back(hole);
    input.holes.emplace_back(hole->Position());
    input.occupied.push_back(hole->IsActive());
  }
  screwInHole.assign(holes.size(), nullptr);
  // Per plank hole a screw holds, the board hole that screw sits in.
  std::unordered_map<const HoleBehavior*, int> heldIn;
  for (ScrewBehavior* screw : loader.Screws()) {
    if (!screw->GetGameObject().ActiveSelf()) continue;
    int boardHole = BoardInput::NO_PIN;
    for (const HoleBehavior* held : screw->ConnectedHoles()) {
      const auto it = std::find(holes.begin(), holes.end(), held);
      if (it == holes.end()) continue;
      boardHole = static_cast<int>(it - holes.begin());
      screwInHole[static_cast<size_t>(boardHole)] = screw;
    }
    if (boardHole == BoardInput::NO_PIN) continue;
    for (const HoleBehavior* held : screw->ConnectedHoles()) {
      if (dynamic_cast<const PlankHoleBehavior*>(held) != nullptr) heldIn[held] = boardHole;
    }
  }
  for (PlankBehavior* plank : loader.Planks()) {
    const PlankLevelData* data = plank->Data();
    if (data == nullptr || !OnBoard(*plank)) continue;
    const engine::Transform& t = plank->GetTransform();
    BoardInput::Plank record;
    record.type = data->PlankType();
    record.layer = data->PlankLayer();
    record.position = glm::vec2(t.Position());
    record.rotationDegrees = t.EulerAngles().z;
    record.scale = glm::vec2(t.LocalScale());
    // The holes keep their offsets from the record: they are fixed to the plank.
    for (const glm::vec3& offset : data->ScrewsPositions()) record.holeOffsets.emplace_back(offset);
    // The plank's hole objects follow its record's holes, one for one.
    if (plank->Holes().size() == record.holeOffsets.size()) {
      for (const PlankHoleBehavior* hole : plank->Holes()) {
        const auto it = heldIn.find(hole);
        record.pins.push_back(it != heldIn.end() ? it->second : BoardInput::NO_PIN);
      }
    }
    input.planks.push_back(std::move(record));
  }
}

ScrewBehavior* LiveBoard::ScrewIn(int boardHole) const {
  if (boardHole < 0 || boardHole >= static_cast<int>(screwInHole.size())) return nullptr;
  return screwInHole[static_cast<size_t>(boardHole)];
}

BaseHoleBehavior* LiveBoard::Hole(int boardHole) const {
  if (boardHole < 0 || boardHole >= static_cast<int>(holes.size())) return nullptr;
  return holes[static_cast<size_t>(boardHole)];
}

bool LiveBoard::IsAtRest(const StageLoader& loader) {
  for (const ScrewBehavior* screw : loader.Screws()) {
    if (screw->GetGameObject().ActiveSelf() && screw->IsMoving()) return false;
  }
  for (PlankBehavior* plank : loader.Planks()) {
    if (OnBoard(*plank) && IsMoving(*plank)) return false;
  }
  return true;
}

bool LiveBoard::TakesScrewNow(const BaseHoleBehavior& hole) {
  const glm::vec2 centre(hole.Position());
  // The query a tap on the hole makes; the top object must be a hole.
  const std::vector<IClickableObject*> over =
      RaycastController::HasOverlapCircle2D(centre, hole.PhysicsRadius(), static_cast<int>(engine::ALL_LAYERS));
  if (over.empty() || dynamic_cast<HoleBehavior*>(over.front()) == nullptr) return false;
  if (!LevelController::HolesLineUp(over)) return false;
  for (IClickableObject* near : RaycastController::HasOverlapCircle2D(centre, hole.PhysicsRadius() + SWING_MARGIN,
                                                                      static_cast<int>(engine::ALL_LAYERS))) {
    auto* plank = dynamic_cast<PlankBehavior*>(near);
    if (plank != nullptr && IsMoving(*plank)) return false;
  }
  return true;
}

std::vector<bool> LiveBoard::HolesTakingScrewNow() const {
  std::vector<bool> takes;
  takes.reserve(holes.size());
  for (const BaseHoleBehavior* hole : holes) takes.push_back(hole != nullptr && !hole->IsActive() && TakesScrewNow(*hole));
  return takes;
}

}  // namespace Brakmor
