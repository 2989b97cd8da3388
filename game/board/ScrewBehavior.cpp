/*
 * Runs a screw's life: Init binds it to the holes under it, taps select and deselect it,
 * ChangeHoles moves it, and Discard empties it for reuse. The object itself jumps to its new place
 * at once, while only its picture slides or shakes, so physics and hole state never wait for a
 * tween. The static selectedScrew links all screws, and connectedHoles records what Unscrew has to
 * free. Two tweens write the picture's local position, so each is kept from running into the
 * other.
 */
#include "game/board/ScrewBehavior.h"

#include <algorithm>
#include <cmath>

#include "core/audio/AudioController.h"
#include "core/haptic/Haptic.h"
#include "core/tween/TransformTweenCases.h"
#include "core/tween/Tween.h"
#include "core/tween/TweenExtensions.h"
#include "engine/objects/GameObject.h"
#include "engine/time/Time.h"
#include "game/GameController.h"
#include "game/board/BaseHoleBehavior.h"
#include "game/board/PlankBehavior.h"
#include "game/board/PlankHoleBehavior.h"

namespace Brakmor {

ScrewBehavior* ScrewBehavior::selectedScrew = nullptr;

namespace {

// Leaves out z, so a difference in depth between screw and hole does not count against the binding
// distance.
float PlanarDistance(glm::vec3 a, glm::vec3 b) { return glm::length(glm::vec2(a) - glm::vec2(b)); }

}  // namespace

void ScrewBehavior::Awake() {
  screwCollider = GetComponent<engine::CircleCollider2D>();
  visuals = GetTransform().Find(VISUALS_NAME);
  if (visuals) {
    if (engine::Transform* shadow = visuals->Find(SHADOW_NAME)) {
      shadowSpriteRenderer = shadow->GetGameObject().GetComponent<engine::SpriteRenderer>();
    }
    // The picture's rest place, taken before any slide or shake; ChangeHoles slides back to it and
    // Discard restores it.
    cachedVisualsLocalPos = visuals->LocalPosition();
  }
  animator = GetGameObject().GetComponentInChildren<engine::Animator>(true);
  // Stays off until EnableCollider is called.
  if (screwCollider) screwCollider->SetEnabled(false);
}

void ScrewBehavior::OnDestroy() {
  // The static pointer would otherwise dangle once a selected screw is destroyed.
  if (selectedScrew == this) selectedScrew = nullptr;
}

void ScrewBehavior::Init(const std::vector<BaseHoleBehavior*>& baseHoles, const std::vector<PlankBehavior*>& planks) {
  isHighlighted = false;
  // Listeners from an earlier use are dropped here, so anyone interested must subscribe after
  // Init.
  Selected.Clear();
  Deselected.Clear();
  Unscrewed.Clear();
  const GameData& settings = GameController::Data();
  if (shadowSpriteRenderer) {
    shadowSpriteRenderer->SetColor(settings.ScrewShadowColor());
    shadowSpriteRenderer->GetTransform().SetLocalScale(DEFAULT_HIGHLIGHT_SIZE);
  }
  highlightBreathingState = 0.0f;
  // A pooled screw starts from the rest pose of its picture.
  if (animator) animator->Rebind();

  connectedHoles.clear();
  const glm::vec3 position = Position();
  for (BaseHoleBehavior* hole : baseHoles) {
    if (PlanarDistance(hole->Position(), position) <= BINDING_DISTANCE) {
      hole->SetActive(true);
      connectedHoles.push_back(hole);
      break;
    }
  }
  // The break leaves only the inner loop: a screw takes at most one hole per plank but can pin
  // several planks. Board holes come first in connectedHoles, then plank holes in the order of
  // `planks`.
  for (PlankBehavior* plank : planks) {
    for (PlankHoleBehavior* hole : plank->Holes()) {
      if (PlanarDistance(hole->Position(), position) <= BINDING_DISTANCE) {
        connectedHoles.push_back(hole);
        hole->ActivateJoint(screwCollider, position);
        break;
      }
    }
  }
}

void ScrewBehavior::EnableCollider() {
  if (screwCollider) screwCollider->SetEnabled(true);
}

bool ScrewBehavior::IsMoving() const {
  // The finished tween is not reset after a slide, so holding a reference alone does not mean the
  // screw is moving.
  return moveTweenCase && moveTweenCase->IsActive() && !moveTweenCase->IsCompleted();
}

void ScrewBehavior::OnObjectClicked(glm::vec3) {
  // Taps during a slide are ignored; the slide ends with its own Deselect.
  if (IsMoving()) return;
  if (selectedScrew == this) {
    Deselect();
  } else {
    Select();
  }
}

void ScrewBehavior::Select() {
  // Must come before the assignment below, because Deselect sets selectedScrew to null and would
  // wipe out the new selection.
  if (selectedScrew != nullptr && selectedScrew != this) selectedScrew->Deselect();
  selectedScrew = this;
  const GameData& settings = GameController::Data();
  if (animator) {
    animator->SetFloat(UNSCREW_SPEED, settings.UnscrewAnimationSpeedMultiplier());
    animator->SetTrigger(UNSCREW_TRIGGER);
  }
  AudioController::PlaySound(AudioController::AudioClips().screwPick, 1.0f, 1.0f, 0.0f);
  Haptic::Play(Haptic::HAPTIC_LIGHT);
  Selected.Invoke();
}

void ScrewBehavior::Deselect() {
  if (animator) {
    animator->SetFloat(SCREW_IN_SPEED, GameController::Data().ScrewInAnimationSpeedMultiplier());
    animator->SetTrigger(SCREW_IN_TRIGGER);
  }
  AudioController::PlaySound(AudioController::AudioClips().screwPlace, 1.0f, 1.0f, 0.0f);
  // Cleared before the callback, so listeners already see that no screw is selected.
  selectedScrew = nullptr;
  Deselected.Invoke();
}

void ScrewBehavior::ChangeHoles(std::vector<HoleBehavior*> newHoles) {
  // The shake has to end first: it would go on writing the picture's position from its old rest
  // place and spoil the offset worked out below.
  StopRefusalShake();
  Unscrew();
  connectedHoles = std::move(newHoles);
  // With no new holes the screw has simply let go of the old ones and stays where it is.
  if (connectedHoles.empty()) return;
  engine::Transform& t = GetTransform();
  // Read before the screw moves, since the picture is shifted back by the difference. Going from x
  // = 1 to x = 3 moves the picture's local x by -2, and the slide then brings it back to rest.
  // Keeping z leaves the screw at its own depth.
  const glm::vec3 current = t.Position();
  glm::vec3 target = connectedHoles.back()->Position();
  target.z = current.z;
  // The picture stays where it was on screen and slides over below.
  if (visuals) visuals->SetLocalPosition(visuals->LocalPosition() - (target - current));
  t.SetPosition(target);
  for (HoleBehavior* hole : connectedHoles) {
    if (auto* plankHole = dynamic_cast<PlankHoleBehavior*>(hole)) {
      plankHole->ActivateJoint(screwCollider, target);
    } else if (auto* baseHole = dynamic_cast<BaseHoleBehavior*>(hole)) {
      baseHole->SetActive(true);
    }
  }
  Haptic::Play(Haptic::HAPTIC_LIGHT);
  TweenExtensions::KillActive(moveTweenCase);
  if (visuals == nullptr) return;
  // The tween may outlive the screw, so its callback goes through a weak handle and does nothing
  // once that yields null.
  engine::Weak<ScrewBehavior> self(this);
  moveTweenCase = DOLocalMove(*visuals, cachedVisualsLocalPos, GameController::Data().ScrewMovementDuration())
                      ->SetEasing(Ease::Type::SineInOut)
                      ->OnComplete([self] {
                        if (ScrewBehavior* screw = self.Get()) screw->Deselect();
                      });
}

// Leaves connectedHoles filled; the callers replace or clear it. Unscrewed fires here on every
// move to other holes too, not just on removal.
void ScrewBehavior::Unscrew() {
  for (HoleBehavior* hole : connectedHoles) {
    if (auto* plankHole = dynamic_cast<PlankHoleBehavior*>(hole)) {
      plankHole->DisableJoint(screwCollider, true);
    } else if (auto* baseHole = dynamic_cast<BaseHoleBehavior*>(hole)) {
      baseHole->SetActive(false);
    }
  }
  Unscrewed.Invoke();
}

void ScrewBehavior::UnscrewAndDiscard() {
  if (animator == nullptr) {
    // Without a picture to animate the removal ends at once.
    OnUnscrewPUAnimEnded();
    return;
  }
  animator->SetFloat(UNSCREW_PU_SPEED, GameController::Data().UnscrewPUAnimationSpeedMultiplier());
  animator->SetTrigger(UNSCREW_PU_TRIGGER);
}

void ScrewBehavior::OnUnscrewPUAnimEnded() {
  // Must run before Discard, which clears connectedHoles without freeing the holes in it.
  Unscrew();
  Discard();
}

// Returns the screw to a neutral, inactive state. The collider goes off again, so a reused screw
// needs both Init and EnableCollider.
void ScrewBehavior::Discard() {
  StopRefusalShake();
  connectedHoles.clear();
  GetGameObject().SetActive(false);
  TweenExtensions::KillActive(moveTweenCase);
  moveTweenCase.reset();
  if (visuals) visuals->SetLocalPosition(cachedVisualsLocalPos);
  if (screwCollider) screwCollider->SetEnabled(false);
}

void ScrewBehavior::ShakeRefusal() {
  if (visuals == nullptr || IsMoving()) return;
  // Ends a running shake and puts the picture back, so that the rest place read next is not a
  // point in mid-swing.
  StopRefusalShake();
  refusalRestLocalPos = visuals->LocalPosition();
  engine::Weak<ScrewBehavior> self(this);
  // Swings that die away and end exactly at rest (sin of whole turns, times 1 - t = 0).
  refusalTweenCase = Tween::DoFloat(0.0f, 1.0f, REFUSAL_SHAKE_TIME, [self](float t) {
    ScrewBehavior* screw = self.Get();
    if (screw == nullptr || screw->visuals == nullptr) return;
    // Three full swings over the run. At t = 1/12 the sine is 1 and the offset 0.07 * 11/12, about
    // 0.064 board units.
    const float swing = std::sin(t * static_cast<float>(REFUSAL_SHAKE_SWINGS) * 2.0f * glm::pi<float>());
    const float offset = REFUSAL_SHAKE_AMPLITUDE * swing * (1.0f - t);
    screw->visuals->SetLocalPosition(screw->refusalRestLocalPos + glm::vec3(offset, 0.0f, 0.0f));
  })->OnComplete([self] {
    if (ScrewBehavior* screw = self.Get()) screw->refusalTweenCase.reset();
  });
}

void ScrewBehavior::StopRefusalShake() {
  // A finished shake has already reset its reference, so an outdated rest place is never written
  // back over a later position.
  if (refusalTweenCase == nullptr) return;
  TweenExtensions::KillActive(refusalTweenCase);
  refusalTweenCase.reset();
  if (visuals) visuals->SetLocalPosition(refusalRestLocalPos);
}

void ScrewBehavior::Highlight() {
  if (isHighlighted) return;
  isHighlighted = true;
  const GameData& settings = GameController::Data();
  if (shadowSpriteRenderer) {
    shadowSpriteRenderer->SetColor(settings.ScrewHighlightColor());
    shadowSpriteRenderer->GetTransform().SetLocalScale(DEFAULT_HIGHLIGHT_SIZE * settings.HighlightSizeMultiplier());
  }
}

void ScrewBehavior::Unhighlight() {
  if (!isHighlighted) return;
  isHighlighted = false;
  if (shadowSpriteRenderer) {
    shadowSpriteRenderer->SetColor(GameController::Data().ScrewShadowColor());
    shadowSpriteRenderer->GetTransform().SetLocalScale(DEFAULT_HIGHLIGHT_SIZE);
  }
  highlightBreathingState = 0.0f;
}

// Leaves isHighlighted alone, so a hint does not breathe in Update, and Unhighlight will not
// remove it; only an amount of 0 does.
void ScrewBehavior::SetHintGlow(float amount) {
  if (isHighlighted || shadowSpriteRenderer == nullptr) return;
  const GameData& settings = GameController::Data();
  const float t = std::clamp(amount, 0.0f, 1.0f);
  shadowSpriteRenderer->SetColor(engine::Color::Lerp(settings.ScrewShadowColor(), settings.ScrewHighlightColor(), t));
  // Blends from plain size to full highlight size: with a multiplier of 1.4 and t = 0.5 the scale
  // is 1.2.
  shadowSpriteRenderer->GetTransform().SetLocalScale(DEFAULT_HIGHLIGHT_SIZE *
                                                     (1.0f + (settings.HighlightSizeMultiplier() - 1.0f) * t));
}

void ScrewBehavior::Update() {
  const GameData& settings = GameController::Data();
  if (!isHighlighted || !settings.HighlightBreathingEffect()) return;
  // A ping-pong between 0 and 1 with a period of 2 / 1.2 s.
  const float t = engine::Time::GameTime() * HIGHLIGHT_BREATHING_SPEED;
  // Wraps t into 0..2. At 1.25 s of game time t is 1.5 and the state 0.5; at 2.5 s t is 3, which
  // wraps to 1, and the state peaks at 1.
  const float r = std::clamp(t - 2.0f * std::floor(t / 2.0f), 0.0f, 2.0f);
  highlightBreathingState = 1.0f - std::fabs(r - 1.0f);
  const engine::Color color = settings.ScrewHighlightColor();
  if (shadowSpriteRenderer) {
    // Only the alpha breathes, from the highlight colour's own value at state 0 to 0.5 at state 1;
    // the size set by Highlight stays.
    shadowSpriteRenderer->SetColor(
        engine::Color::Lerp(color, color.WithAlpha(0.5f), std::clamp(highlightBreathingState, 0.0f, 1.0f)));
  }
}

}  // namespace Brakmor
