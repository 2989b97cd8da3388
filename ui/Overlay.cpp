/*
 * Picks one panel at Init and forwards Show and Hide to it, switching its canvas and loading
 * indicator around the animation. Each use goes through Live, so a panel that has been destroyed
 * counts as none. Before Init, after Clear or without a live panel, the completion runs at once,
 * so the caller's level change still goes ahead.
 */
#include "ui/Overlay.h"

#include "engine/log/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransform.h"
#include "ui/DummyOverlayPanel.h"
#include "ui/UIController.h"
#include "ui/UIUtils.h"

namespace Brakmor {
namespace {

// The panel as an interface and as a component, whose handle tells whether
// it still exists.
struct State {
  IOverlayPanel* overlayPanel = nullptr;
  engine::Weak<engine::Component> component;
};

State& state() {
  static State s;
  return s;
}

// Tests the handle before giving out the raw pointer, which would dangle once the component is
// destroyed.
IOverlayPanel* Live() {
  State& s = state();
  return s.component.Get() != nullptr ? s.overlayPanel : nullptr;
}

void Use(engine::Component& component, IOverlayPanel& panel) {
  state().component = &component;
  state().overlayPanel = &panel;
}

// The cast accepts a component of any concrete type that implements IOverlayPanel. Only direct
// children are searched, so a panel nested deeper is not found.
bool FindPanel(engine::Transform& root) {
  for (size_t i = 0; i < root.ChildCount(); ++i) {
    for (const auto& component : root.GetChild(i).GetGameObject().Components()) {
      if (auto* panel = dynamic_cast<IOverlayPanel*>(component.get())) {
        Use(*component, *panel);
        return true;
      }
    }
  }
  return false;
}

void CreateTemporaryPanel(engine::Transform& root) {
  engine::RectTransform& rect = engine::RectTransform::Create("[TEMP OVERLAY]", &engine::RectTransform::Of(root.GetGameObject()));
  rect.Stretch();
  engine::GameObject& object = rect.GetGameObject();
  object.SetLayer(UIUtils::UI_LAYER);
  auto& canvas = object.AddComponent<engine::Canvas>();
  canvas.overrideSorting = true;
  canvas.sortingOrder = Overlay::TEMP_OVERLAY_SORTING_ORDER;
  object.AddComponent<engine::GraphicRaycaster>();
  auto& panel = object.AddComponent<DummyOverlayPanel>();
  Use(panel, panel);
}

}  // namespace

void Overlay::Init(UIController& controller) {
  state() = State{};
  engine::Transform& root = controller.GetTransform();
  if (!FindPanel(root)) CreateTemporaryPanel(root);
  IOverlayPanel* panel = Live();
  // Init comes before the two switches because a panel may look up what they act on there:
  // SwapOverlayPanel finds its canvas in Init, and its SetState does nothing without it.
  panel->Init();
  panel->SetState(false);
  panel->SetLoadingState(false);
}

void Overlay::Show(float duration, SimpleCallback onCompleted, bool showLoadingAnimation) {
  IOverlayPanel* panel = Live();
  if (panel == nullptr) {
    // Without a panel nothing covers the screen; the level change still happens.
    engine::Log::Warning("[Overlay]: There is no overlay panel; the transition runs uncovered.");
    onCompleted.Invoke();
    return;
  }
  panel->SetState(true);
  panel->Show(duration, std::move(onCompleted));
  if (showLoadingAnimation) panel->SetLoadingState(true);
}

void Overlay::Hide(float duration, SimpleCallback onCompleted) {
  IOverlayPanel* panel = Live();
  if (panel == nullptr) {
    onCompleted.Invoke();
    return;
  }
  // Looks the panel up again when the animation ends, since it may have been destroyed meanwhile.
  // The canvas goes off before the callback runs, so a callback that calls Show again does not
  // have its overlay switched off afterwards.
  panel->Hide(duration, [onCompleted = std::move(onCompleted)]() mutable {
    if (IOverlayPanel* p = Live()) {
      p->SetState(false);
      p->SetLoadingState(false);
    }
    onCompleted.Invoke();
  });
}

void Overlay::Clear() {
  if (IOverlayPanel* panel = Live()) panel->Clear();
  state() = State{};
}

IOverlayPanel* Overlay::Panel() { return Live(); }

}  // namespace Brakmor
