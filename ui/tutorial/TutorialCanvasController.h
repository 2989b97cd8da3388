#pragma once
// The tutorial canvas, drawn above the game's pages: a dimming layer, a
// pointing hand, and the means to lift any interface element above the
// dimming (so only it stands out, and only it takes taps) and to put it
// back where it was: same parent, same place among its siblings, same
// layout values. A lifted element may leave a placeholder behind so the
// layout around its old place does not move.
//
// One component exists in the game scene; its operations are static.
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "core/tween/TweenCase.h"
#include "engine/animation/Animator.h"
#include "engine/animation/StringToHash.h"
#include "engine/objects/Component.h"
#include "engine/objects/ObjectId.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "ui/tutorial/TutorialDimming.h"

namespace Brakmor {

class TutorialCanvasController final : public engine::Component {
 public:
  static constexpr const char* DUMMY_NAME = "[TUTORIAL DUMMY]";
  static constexpr float FADE_DURATION = 0.3f;  // seconds
  // Above every page, under the full-screen overlay (999).
  static constexpr int SORTING_ORDER = 500;
  static constexpr const char* POINTER_DEFAULT_NAME = "Click";
  static constexpr const char* POINTER_SHOW_PU_NAME = "Show";
  static constexpr std::int32_t POINTER_DEFAULT = engine::StringToHash(POINTER_DEFAULT_NAME);
  static constexpr std::int32_t POINTER_SHOW_PU = engine::StringToHash(POINTER_SHOW_PU_NAME);

  // One lifted element: where it came from, captured as it is lifted.
  class TransformCase {
   public:
    explicit TransformCase(engine::RectTransform& element);
    // Puts the element back under its former parent with its former layout
    // values and sibling index, and removes the placeholder.
    void Reset();

    engine::Weak<engine::RectTransform> rectTransform;
    engine::Weak<engine::GameObject> parentTransform;  // the former parent's object
    glm::vec2 anchorMin{0.5f};
    glm::vec2 anchorMax{0.5f};
    glm::vec2 anchoredPosition{0.0f};
    glm::vec2 size{0.0f};
    glm::vec3 scale{1.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    int siblingIndex = 0;
    engine::Weak<engine::GameObject> dummyObject;
    bool isActive = true;
  };

  engine::Weak<engine::CanvasGroup> fadeCanvasGroup;
  engine::Weak<engine::Animator> pointerAnimator;
  TutorialDimming dimming;

  // Called by the tutorial registry's Init: the canvas starts disabled.
  void Init();

  // Lifts `element` onto the tutorial canvas, keeping where it is drawn.
  // With `createDummy` a placeholder holds its place; with `fadeImage` the
  // dimming layer fades in (once) with a cut-out around the element.
  static void ActivateTutorialCanvas(engine::RectTransform& element, bool createDummy, bool fadeImage);
  // Puts every lifted element back, removes the dimming, hides the pointer
  // and disables the canvas.
  static void ResetTutorialCanvas();
  // Shows the hand at the board point `position` playing the pointer
  // animation `animationHash` (POINTER_DEFAULT or POINTER_SHOW_PU) from its start.
  static void ActivatePointer(glm::vec3 position, std::int32_t animationHash);
  static void ResetPointer();

  static TutorialCanvasController* Instance();
  static engine::Canvas* TutorialCanvas();
  static const std::vector<TransformCase>& ActiveTransformCases();
  static bool IsPointerActive();
  // The board point the hand points at, and its animation's name.
  static glm::vec3 PointerPosition();
  static const char* PointerAnimation();
  static bool IsDimmed();

 protected:
  // Keeps the hand over its board point.
  void LateUpdate() override;
  void OnDestroy() override;
};

}  // namespace Brakmor
