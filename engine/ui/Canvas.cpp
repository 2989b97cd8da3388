/*
 * Finds a canvas's place among its ancestors and takes its drawing order and scale from there.
 * Nothing is cached: each query climbs the parents again, so reparenting or toggling a canvas
 * shows at once. Enabling and disabling keep the interface system's register up to date.
 */
#include "engine/ui/Canvas.h"

#include "engine/objects/GameObject.h"
#include "engine/platform/Screen.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/UISystem.h"

namespace engine {

bool Canvas::IsRootCanvas() const {
  for (Transform* t = GetTransform().Parent(); t != nullptr; t = t->Parent()) {
    if (auto* c = t->GetGameObject().GetComponent<Canvas>(); c && c->IsActiveAndEnabled()) return false;
  }
  return true;
}

Canvas& Canvas::RootCanvas() {
  Canvas* root = this;
  for (Transform* t = GetTransform().Parent(); t != nullptr; t = t->Parent()) {
    // Keeps overwriting on the way up, so the topmost active canvas wins.
    if (auto* c = t->GetGameObject().GetComponent<Canvas>(); c && c->IsActiveAndEnabled()) root = c;
  }
  return *root;
}

int Canvas::EffectiveSortingOrder() const {
  if (DrawsSeparately()) return sortingOrder;
  // A nested canvas with order 5 and no override under a root with order 2 answers 2.
  return const_cast<Canvas*>(this)->RootCanvas().sortingOrder;
}

float Canvas::ScaleFactor() const {
  const Canvas& root = const_cast<Canvas*>(this)->RootCanvas();
  if (auto* scaler = root.GetComponent<CanvasScaler>(); scaler && scaler->Enabled()) {
    return scaler->ScaleFactor(static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height()));
  }
  return 1.0f;
}

void Canvas::OnEnable() { UISystem::Get().Register(*this); }
void Canvas::OnDisable() { UISystem::Get().Unregister(*this); }

}  // namespace engine
