/*
 * Lifts interface elements onto the tutorial canvas and later returns them, and keeps a hand over
 * a board point. The static operations share one State, which Init fills and OnDestroy of the same
 * instance clears; with no canvas in it, lifting and pointing return without effect.
 * ActivateTutorialCanvas records an element in a TransformCase before moving it, and
 * ResetTutorialCanvas replays those records. The hand's board point is stored rather than its
 * canvas point, so LateUpdate can place it afresh while it is shown.
 */
#include "ui/tutorial/TutorialCanvasController.h"

#include "core/tween/TweenExtensions.h"
#include "core/tween/ui/UITweenCases.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/LayoutElement.h"
#include "ui/tutorial/TutorialSpace.h"

namespace Brakmor {
namespace {

// The canvas is held through a weak handle, so it can vanish and Get then gives null, while
// instance is a plain pointer that OnDestroy must clear.
struct State {
  TutorialCanvasController* instance = nullptr;
  engine::Weak<engine::Canvas> tutorialCanvas;
  std::vector<TutorialCanvasController::TransformCase> activeTransformCases;
  TweenCaseRef fadeTweenCase;
  glm::vec3 pointerPosition{0.0f};
  const char* pointerAnimation = nullptr;
};

State& S() {
  static State state;
  return state;
}

engine::RectTransform* CanvasRect() {
  engine::Canvas* canvas = S().tutorialCanvas.Get();
  return canvas != nullptr ? &engine::RectTransform::Of(canvas->GetGameObject()) : nullptr;
}

void SetCanvasEnabled(bool enabled) {
  if (engine::Canvas* canvas = S().tutorialCanvas.Get()) canvas->SetEnabled(enabled);
}

engine::GameObject* PointerObject() {
  TutorialCanvasController* controller = S().instance;
  engine::Animator* animator = controller != nullptr ? controller->pointerAnimator.Get() : nullptr;
  return animator != nullptr ? &animator->GetGameObject() : nullptr;
}

// Where `rect` is drawn, in the tutorial canvas's units.
engine::Rect DrawnRect(const engine::RectTransform& rect) {
  const engine::Rect screen = rect.ScreenRect();
  const glm::vec2 topLeft = rect.ScreenToCanvas({screen.x, screen.y});
  const glm::vec2 bottomRight = rect.ScreenToCanvas({screen.x + screen.width, screen.y + screen.height});
  // Canvas y runs up, so the screen's lower corner gives the smaller y. Corners at (100, 500) and
  // (300, 400) in canvas units become x 100, y 400, width 200, height 100.
  return {topLeft.x, bottomRight.y, bottomRight.x - topLeft.x, topLeft.y - bottomRight.y};
}

// The hand over its board point, however the camera or the screen changed.
void PlacePointer() {
  engine::GameObject* pointer = PointerObject();
  engine::RectTransform* canvasRect = CanvasRect();
  if (pointer == nullptr || canvasRect == nullptr) return;
  engine::RectTransform& rect = engine::RectTransform::Of(*pointer);
  const glm::vec2 point = TutorialSpace::CanvasPointOf(S().pointerPosition, *canvasRect);
  const glm::vec2 anchored = TutorialSpace::AnchoredPositionFor(rect, point);
  if (anchored != rect.AnchoredPosition()) rect.SetAnchoredPosition(anchored);
}

}  // namespace

// Copies the element's place as it stands, so it must be made before anything moves the element. A
// root element has no parent to record, and Reset then has nowhere to return it. The pivot is left
// out because lifting doesn't change it.
TutorialCanvasController::TransformCase::TransformCase(engine::RectTransform& element)
    : rectTransform(&element),
      parentTransform(element.GetTransform().Parent() != nullptr ? &element.GetTransform().Parent()->GetGameObject()
                                                                 : nullptr),
      anchorMin(element.AnchorMin()),
      anchorMax(element.AnchorMax()),
      anchoredPosition(element.AnchoredPosition()),
      size(element.SizeDelta()),
      scale(element.GetTransform().LocalScale()),
      rotation(element.GetTransform().LocalRotation()),
      siblingIndex(element.GetTransform().GetSiblingIndex()) {}

// Takes the placeholder away first, even when the element or its old parent is gone and nothing
// else can be restored. The parent comes before the other values, since anchors, local scale and
// sibling index are all relative to it.
void TutorialCanvasController::TransformCase::Reset() {
  isActive = false;
  if (engine::GameObject* dummy = dummyObject.Get()) {
    // Out of the layout now; gone at the end of the frame.
    dummy->SetActive(false);
    engine::GameObject::Destroy(dummy);
  }
  dummyObject.Reset();
  engine::RectTransform* element = rectTransform.Get();
  engine::GameObject* parent = parentTransform.Get();
  if (element == nullptr || parent == nullptr) return;
  engine::Transform& transform = element->GetTransform();
  transform.SetParent(&parent->GetTransform(), true);
  element->SetAnchors(anchorMin, anchorMax);
  element->SetAnchoredPosition(anchoredPosition);
  element->SetSizeDelta(size);
  transform.SetLocalScale(scale);
  transform.SetLocalRotation(rotation);
  transform.SetSiblingIndex(siblingIndex);
}

void TutorialCanvasController::Init() {
  // Replaces the whole state, so the component initialised last is the one the static operations
  // work on.
  S() = State{};
  S().instance = this;
  S().tutorialCanvas = GetComponent<engine::Canvas>();
  SetCanvasEnabled(false);
}

void TutorialCanvasController::LateUpdate() {
  if (S().instance == this && IsPointerActive()) PlacePointer();
}

void TutorialCanvasController::OnDestroy() {
  // A controller that is no longer the current one must not wipe the state of its successor.
  if (S().instance != this) return;
  TweenExtensions::KillActive(S().fadeTweenCase);
  S() = State{};
}

void TutorialCanvasController::ActivateTutorialCanvas(engine::RectTransform& element, bool createDummy,
                                                      bool fadeImage) {
  engine::RectTransform* canvasRect = CanvasRect();
  if (S().instance == nullptr || canvasRect == nullptr) return;
  engine::Transform& transform = element.GetTransform();
  // Lifting twice would record this canvas as the former parent, and Reset would then leave the
  // element here.
  if (transform.Parent() == &canvasRect->GetTransform()) return;  // already lifted
  TransformCase transformCase(element);

  if (createDummy && transformCase.parentTransform.Get() != nullptr) {
    engine::RectTransform& dummy = engine::RectTransform::Create(DUMMY_NAME);
    engine::Transform& dummyTransform = dummy.GetTransform();
    dummyTransform.SetParent(&transformCase.parentTransform.Get()->GetTransform(), false);
    // Takes the element's own index while the element still sits there; the old parent loses the
    // element only at the SetParent further down.
    dummyTransform.SetSiblingIndex(transformCase.siblingIndex);
    dummy.SetAnchors(element.AnchorMin(), element.AnchorMax());
    dummy.SetPivot(element.Pivot());
    dummy.SetAnchoredPosition(element.AnchoredPosition());
    dummy.SetSizeDelta(element.SizeDelta());
    dummyTransform.SetLocalScale(transform.LocalScale());
    dummyTransform.SetLocalRotation(transform.LocalRotation());
    // In a layout row the placeholder asks for the element's room.
    if (const auto* layout = element.GetGameObject().GetComponent<engine::LayoutElement>()) {
      auto& copy = dummy.GetGameObject().AddComponent<engine::LayoutElement>();
      copy.preferredWidth = layout->preferredWidth;
      copy.preferredHeight = layout->preferredHeight;
      copy.ignoreLayout = layout->ignoreLayout;
    }
    dummy.GetGameObject().SetActive(true);
    transformCase.dummyObject = &dummy.GetGameObject();
  }

  // Drawn where it was: pinned to the canvas's corner at its drawn pivot,
  // with its parents' scales folded into its own.
  const engine::Rect drawn = DrawnRect(element);
  // The feedback scale is divided out so that it isn't folded into the element's own scale: drawn
  // at 0.9 with feedback 0.9 gives 1. Zero counts as 1 to avoid a division by zero.
  const glm::vec2 drawScale = element.DrawScale() / (element.FeedbackScale() != 0.0f ? element.FeedbackScale() : 1.0f);
  transform.SetParent(&canvasRect->GetTransform(), true);
  element.SetAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
  // With both anchors in the lower-left corner, the anchored position is the pivot's distance from
  // that corner. A box at (100, 400) sized 200 by 100 with pivot 0.5 gives (200, 450) when the
  // canvas rect starts at zero.
  element.SetAnchoredPosition(drawn.Min() + drawn.Size() * element.Pivot() - canvasRect->GetRect().Min());
  // Anchors that meet in one point make the size delta the full size, so an element once stretched
  // between its anchors keeps its laid-out size.
  element.SetSizeDelta(element.GetRect().Size());
  transform.SetLocalScale({drawScale.x, drawScale.y, transform.LocalScale().z});
  // The pointer stays on top.
  if (engine::GameObject* pointer = PointerObject()) pointer->GetTransform().SetAsLastSibling();

  S().activeTransformCases.push_back(std::move(transformCase));
  SetCanvasEnabled(true);

  if (!fadeImage) return;
  TutorialCanvasController& controller = *S().instance;
  controller.dimming.CutOutAround(drawn);
  engine::CanvasGroup* fade = controller.fadeCanvasGroup.Get();
  // A layer already showing only gets its window moved; its alpha isn't sent back to zero.
  if (fade == nullptr || fade->GetGameObject().ActiveSelf()) return;
  TweenExtensions::KillActive(S().fadeTweenCase);
  fade->alpha = 0.0f;
  fade->GetGameObject().SetActive(true);
  S().fadeTweenCase = DOFade(*fade, 1.0f, FADE_DURATION);
}

void TutorialCanvasController::ResetTutorialCanvas() {
  for (TransformCase& transformCase : S().activeTransformCases) {
    if (transformCase.isActive) transformCase.Reset();
  }
  S().activeTransformCases.clear();
  // Stopped before alpha is cleared, or the fade would go on raising it. Making the layer inactive
  // below is also what lets the next lift fade it in again.
  TweenExtensions::KillActive(S().fadeTweenCase);
  S().fadeTweenCase.reset();
  if (S().instance != nullptr) {
    if (engine::CanvasGroup* fade = S().instance->fadeCanvasGroup.Get()) {
      fade->alpha = 0.0f;
      fade->GetGameObject().SetActive(false);
    }
  }
  if (engine::GameObject* pointer = PointerObject()) pointer->SetActive(false);
  S().pointerAnimation = nullptr;
  SetCanvasEnabled(false);
}

void TutorialCanvasController::ActivatePointer(glm::vec3 position, std::int32_t animationHash) {
  engine::GameObject* pointer = PointerObject();
  if (pointer == nullptr || CanvasRect() == nullptr) return;
  pointer->SetActive(true);
  S().pointerPosition = position;
  PlacePointer();
  const glm::vec3 local = pointer->GetTransform().LocalPosition();
  pointer->GetTransform().SetLocalPosition({local.x, local.y, 0.0f});
  pointer->GetTransform().SetAsLastSibling();
  SetCanvasEnabled(true);
  engine::Animator& animator = *S().instance->pointerAnimator.Get();
  if (const engine::AnimatorController* controller = animator.Controller()) {
    for (const engine::AnimatorState& state : controller->States()) {
      // States are found by the hash of their name. Without a match the hand is still shown, and
      // the recorded name stays as it was.
      if (engine::StringToHash(state.name) != animationHash) continue;
      animator.Play(state.name);
      S().pointerAnimation = state.name == POINTER_DEFAULT_NAME ? POINTER_DEFAULT_NAME : POINTER_SHOW_PU_NAME;
    }
  }
}

void TutorialCanvasController::ResetPointer() {
  if (engine::GameObject* pointer = PointerObject()) pointer->SetActive(false);
  S().pointerAnimation = nullptr;
  SetCanvasEnabled(false);
}

TutorialCanvasController* TutorialCanvasController::Instance() { return S().instance; }
engine::Canvas* TutorialCanvasController::TutorialCanvas() { return S().tutorialCanvas.Get(); }
const std::vector<TutorialCanvasController::TransformCase>& TutorialCanvasController::ActiveTransformCases() {
  return S().activeTransformCases;
}

bool TutorialCanvasController::IsPointerActive() {
  const engine::GameObject* pointer = PointerObject();
  return pointer != nullptr && pointer->ActiveSelf();
}

glm::vec3 TutorialCanvasController::PointerPosition() { return S().pointerPosition; }
const char* TutorialCanvasController::PointerAnimation() { return IsPointerActive() ? S().pointerAnimation : nullptr; }

// True from the start of the fade, as it looks at the layer being active and not at its alpha.
bool TutorialCanvasController::IsDimmed() {
  const TutorialCanvasController* controller = S().instance;
  const engine::CanvasGroup* fade = controller != nullptr ? controller->fadeCanvasGroup.Get() : nullptr;
  return fade != nullptr && fade->GetGameObject().ActiveSelf();
}

}  // namespace Brakmor
