#pragma once
// Turns a tap on the board into a call on one board object. A screw is
// reached through its 3D tap target; everything else through the 2D
// colliders under the finger, ordered front to back. A tap on a board hole
// with a screw selected hands everything over the hole's disc to the level
// controller, which decides whether the screw may move there.
//
// Front to back: nearer the viewer (smaller z) first. Depths that differ by
// less than 0.01 count as one depth in the board's layout (a plank and its
// holes, a plank hole and the plank one layer up); among those the exact
// depth decides, so a plank's hole always comes before its plank, and
// objects at exactly one depth keep the order the physics query found them.
//
// A finger is wider than a screw: a tap that reaches nothing that takes it
// (empty space, the board, a plank, a board hole with no screw selected),
// with no booster selected, goes to the nearest screw, or with a screw
// selected the nearest board hole it could move into, whose centre lies
// within half a FINGER_TARGET_MM target of the tap. A tap on a hole that
// cannot take the selected screw shakes the screw.
#include <vector>

#include "core/common/SimpleCallback.h"
#include "engine/objects/Component.h"
#include "engine/physics/PhysicsLayers.h"
#include "game/board/IClickableObject.h"

namespace engine {
class Collider2D;
}

namespace Brakmor {

class BaseHoleBehavior;
class IPopupWindow;

class RaycastController final : public engine::Component {
 public:
  static constexpr float FINGER_TARGET_MM = 7.0f;

  // Subscribes to the page system's popup notices; input on.
  void Init();
  void OnPopupStateChanged(IPopupWindow& popupWindow, bool state);
  bool IsRaycastBlockedByUI() const { return isPopupOpened; }

  static void Enable();
  static void Disable();
  static bool IsActive();
  // Raised by Enable (once per level load).
  static SimpleCallback& OnInputActivated();

  // The tappable objects of every collider overlapping the disc on `mask`, front to back.
  static std::vector<IClickableObject*> HasOverlapCircle2D(glm::vec2 point, float radius, int mask);
  // The tappable object of each collider (once per collider), front to back.
  static std::vector<IClickableObject*> ProcessRaycastColliders2D(const std::vector<engine::Collider2D*>& colliders);
  // To the selected booster when there is one, else to the object itself.
  static void ApplyPUOrClick(IClickableObject& clickableObject, glm::vec3 clickPosition);

 protected:
  void Update() override;
  void OnDestroy() override;

 private:
  void ProcessTap(glm::vec2 screenPoint);
  // A tap that lands on a board hole: with a screw selected the
  // objects over the hole go to the level controller.
  static void ProcessBaseHoleTap(const BaseHoleBehavior& baseHole, glm::vec3 clickPosition);
  // The nearest tap target within a finger's reach of `board`, or nullptr.
  static IClickableObject* NearestTarget(glm::vec2 board, float reach);

  bool isPopupOpened = false;
  engine::EventToken popupOpenedToken = 0;
  engine::EventToken popupClosedToken = 0;
};

}  // namespace Brakmor
