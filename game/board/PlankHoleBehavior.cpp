/*
 * Links one hole to its plank and its screw joint. Init ties it to the plank, ActivateJoint and
 * DisableJoint then switch the joint and the active flag, and the plank counts those flags to
 * decide how it is held.
 */
#include "game/board/PlankHoleBehavior.h"

#include "engine/objects/GameObject.h"
#include "game/board/PlankBehavior.h"

namespace Brakmor {

void PlankHoleBehavior::Awake() {
  mask = GetComponent<engine::SpriteMask>();
  if (engine::Transform* outline = GetTransform().Find(OUTLINE_NAME)) {
    outlineSprite = outline->GetGameObject().GetComponent<engine::SpriteRenderer>();
    outline->GetGameObject().GetComponentsInChildren(outlineSprites, true);
  }
  jointBehavior = GetGameObject().GetComponentInChildren<ScrewJointBehavior>(true);
  if (jointBehavior) {
    jointBehavior->Init();
    jointBehavior->DisableSimulation();
  }
}

void PlankHoleBehavior::Init(PlankBehavior* owner) {
  plank = owner;
  const int order = owner ? owner->SortingOrder() : 0;
  if (outlineSprite && owner) outlineSprite->SetColor(owner->Color());
  for (engine::SpriteRenderer* sprite : outlineSprites) sprite->SetSortingOrder(order + 1);
  if (mask) {
    // Plank order 6 puts the rings at 7 and lets the mask cut above 5 up to 6, so planks at 4 and
    // 8 stay whole.
    mask->SetFrontSortingOrder(order);
    mask->SetBackSortingOrder(order - 1);
  }
  if (jointBehavior) jointBehavior->SetConnectedBody(owner ? owner->Rigidbody() : nullptr);
  DisableJoint(nullptr, false);
}

void PlankHoleBehavior::ActivateJoint(engine::Collider2D* collider, glm::vec3 screwPos) {
  if (plank) {
    // Ignored before the turn, which brings the plank over the screw.
    if (collider) plank->IgnoreCollider(*collider);
    plank->OnHoleAboutToBeSnapped(*this, {screwPos.x, screwPos.y, GetTransform().Position().z});
  }
  if (jointBehavior) jointBehavior->EnableSimulation();
  // Only now: during the alignment above this hole is not yet the pivot.
  isActive = true;
}

void PlankHoleBehavior::DisableJoint(engine::Collider2D* collider, bool tellPlank) {
  if (jointBehavior) jointBehavior->DisableSimulation();
  if (plank && collider) plank->StopIgnoringCollider(*collider);
  // Cleared before the plank is told, because OnHoleUnscrewed counts the holes still active.
  isActive = false;
  if (plank && tellPlank) plank->OnHoleUnscrewed();
}

void PlankHoleBehavior::Discard() {
  DisableJoint(nullptr, false);
  GetTransform().SetParent(nullptr);
  GetGameObject().SetActive(false);
}

}  // namespace Brakmor
