#pragma once
// Settings that reach a whole subtree: alpha multiplies down through nested
// groups, and a non-interactable group makes every control below it
// non-interactable. With blocksRaycasts off the subtree is invisible to the
// pointer (taps fall through to what lies beneath).
#include "engine/objects/Component.h"

namespace engine {

class GameObject;

class CanvasGroup final : public Cloneable<CanvasGroup> {
 public:
  float alpha = 1.0f;
  bool interactable = true;
  bool blocksRaycasts = true;

  // Over the object and all its ancestors' enabled groups.
  static float AlphaOf(const GameObject& object);
  static bool InteractableOf(const GameObject& object);
  static bool BlocksRaycastsOf(const GameObject& object);
};

}  // namespace engine
