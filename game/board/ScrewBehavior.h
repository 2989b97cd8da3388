#pragma once
// A screw: it occupies one board hole and one hole of every plank over that
// spot. Tapping selects it (it lifts but still holds everything); the level
// controller then moves it into lined-up holes with ChangeHoles, which frees
// the old holes, pins the new ones and slides the picture over. At most one
// screw is selected at a time (SelectedScrew).
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "core/common/SimpleCallback.h"
#include "core/tween/TweenCase.h"
#include "engine/animation/Animator.h"
#include "engine/animation/StringToHash.h"
#include "engine/objects/Component.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/board/IClickableObject.h"

namespace Brakmor {

class BaseHoleBehavior;
class HoleBehavior;
class PlankBehavior;

class ScrewBehavior : public engine::Cloneable<ScrewBehavior>, public IClickableObject {
 public:
  static constexpr const char* VISUALS_NAME = "Visuals";
  static constexpr const char* SHADOW_NAME = "Shadow";
  static constexpr float BINDING_DISTANCE = 0.1f;  // board units, x and y only
  static constexpr glm::vec3 DEFAULT_HIGHLIGHT_SIZE{1.0f, 1.0f, 1.0f};
  static constexpr float HIGHLIGHT_BREATHING_SPEED = 1.2f;
  static constexpr float REFUSAL_SHAKE_TIME = 0.3f;        // seconds
  static constexpr float REFUSAL_SHAKE_AMPLITUDE = 0.07f;  // board units
  static constexpr int REFUSAL_SHAKE_SWINGS = 3;

  static constexpr std::int32_t UNSCREW_TRIGGER = engine::StringToHash("Unscrew");
  static constexpr std::int32_t UNSCREW_PU_TRIGGER = engine::StringToHash("Unscrew PU");
  static constexpr std::int32_t SCREW_IN_TRIGGER = engine::StringToHash("Screw In");
  static constexpr std::int32_t UNSCREW_SPEED = engine::StringToHash("Unscrew Speed Multiplier");
  static constexpr std::int32_t UNSCREW_PU_SPEED = engine::StringToHash("Unscrew PU Speed Multiplier");
  static constexpr std::int32_t SCREW_IN_SPEED = engine::StringToHash("Screw In Speed Multiplier");

  ScrewBehavior() = default;
  // Copies find their own parts on Awake.
  ScrewBehavior(const ScrewBehavior& other) : Cloneable(other), IClickableObject(other) {}

  static ScrewBehavior* SelectedScrew() { return selectedScrew; }

  // Binds the screw, at its current position, to the first board hole and to
  // the first hole of each plank within 0.1.
  void Init(const std::vector<BaseHoleBehavior*>& baseHoles, const std::vector<PlankBehavior*>& planks);
  void EnableCollider();
  void OnObjectClicked(glm::vec3 clickPosition) override;
  void Select();
  void Deselect();
  // Moves into `newHoles` (front to back; the last one's position becomes the screw's).
  void ChangeHoles(std::vector<HoleBehavior*> newHoles);
  // Frees every occupied hole.
  void Unscrew();
  // The remove-screw booster: plays "Unscrew PU"; the screw keeps its holes
  // until the clip ends, then unscrews and goes back to its pool.
  void UnscrewAndDiscard();
  void OnUnscrewPUAnimEnded();
  void Discard();
  void Highlight();
  void Unhighlight();
  // The glow of a hint (0 none, 1 as strong as the selection's): the shadow
  // swells and takes the highlight colour. A selected screw keeps its
  // selection glow; 0 puts the plain shadow back.
  void SetHintGlow(float amount);
  // A short side-to-side shake of the picture: the hole tapped cannot take it.
  void ShakeRefusal();

  glm::vec3 Position() const override { return GetTransform().Position(); }
  const std::vector<HoleBehavior*>& ConnectedHoles() const { return connectedHoles; }
  bool IsHighlighted() const { return isHighlighted; }
  bool IsMoving() const;
  float HighlightBreathingState() const { return highlightBreathingState; }
  engine::CircleCollider2D* ScrewCollider() const { return screwCollider; }
  engine::SpriteRenderer* ShadowSpriteRenderer() const { return shadowSpriteRenderer; }
  engine::Transform* Visuals() const { return visuals; }
  engine::Animator* GetAnimator() const { return animator; }

  SimpleCallback Unscrewed;
  SimpleCallback Selected;
  SimpleCallback Deselected;

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  static ScrewBehavior* selectedScrew;

  engine::CircleCollider2D* screwCollider = nullptr;
  engine::SpriteRenderer* shadowSpriteRenderer = nullptr;
  engine::Transform* visuals = nullptr;
  engine::Animator* animator = nullptr;
  std::vector<HoleBehavior*> connectedHoles;
  bool isHighlighted = false;
  TweenCaseRef moveTweenCase;
  // The refusal shake, and where the picture rests while it runs.
  void StopRefusalShake();
  TweenCaseRef refusalTweenCase;
  glm::vec3 refusalRestLocalPos{0.0f};
  float highlightBreathingState = 0.0f;
  glm::vec3 cachedVisualsLocalPos{0.0f};
};

}  // namespace Brakmor
