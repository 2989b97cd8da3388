/*
 * Walks both scenes depth first and records each button that passes the active, enabled,
 * interactable and canvas checks. For each one it also finds a label and casts a ray at the centre
 * of its rectangle. The result is a snapshot with raw button pointers, so it should be used before
 * the hierarchy changes.
 */
#include "engine/ui/ActiveButtons.h"

#include "engine/loop/Engine.h"
#include "engine/objects/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"

namespace engine {
namespace {

// A canvas switched off (a hidden page) hides every button below it.
bool OnEnabledCanvases(const GameObject& object) {
  // An object with no canvas at or above it fails too, since nothing would draw it.
  bool underCanvas = false;
  for (const Transform* t = &object.GetTransform(); t != nullptr; t = t->Parent()) {
    if (const Canvas* canvas = t->GetGameObject().GetComponent<Canvas>()) {
      if (!canvas->Enabled()) return false;
      underCanvas = true;
    }
  }
  return underCanvas;
}

// Depth first with the object itself before its children, so a label on the button wins over
// deeper ones. Neither active nor enabled state is tested.
const Label* FirstLabel(const GameObject& object) {
  if (const Label* label = object.GetComponent<Label>()) return label;
  const Transform& t = object.GetTransform();
  for (size_t i = 0; i < t.ChildCount(); ++i) {
    if (const Label* label = FirstLabel(t.GetChild(i).GetGameObject())) return label;
  }
  return nullptr;
}

// Whether the interface's topmost target at `point` is the button's object or lies below it.
bool Reaches(const GameObject& button, glm::vec2 point) {
  const Graphic* hit = UISystem::Get().Raycast(point);
  // The hit is often a child such as the button's label, so the search climbs from it: meeting the
  // button means the tap arrives, running out of parents means something else took it. No hit
  // gives false.
  for (const Transform* t = hit != nullptr ? &hit->GetTransform() : nullptr; t != nullptr; t = t->Parent()) {
    if (&t->GetGameObject() == &button) return true;
  }
  return false;
}

void Collect(GameObject& object, std::vector<ActiveButton>& out) {
  // An inactive object ends the walk for its whole subtree.
  if (!object.ActiveInHierarchy()) return;
  Button* button = object.GetComponent<Button>();
  const RectTransform* rect = object.GetComponent<RectTransform>();
  if (button != nullptr && rect != nullptr && button->Enabled() && button->IsInteractable() &&
      OnEnabledCanvases(object)) {
    const Label* label = FirstLabel(object);
    const Rect screen = rect->ScreenRect();
    out.push_back({button, object.Name(), label != nullptr ? label->Text() : "", screen,
                   Reaches(object, screen.Center())});
  }
  // Children are visited even when this object's button was left out, because each button is
  // judged by itself.
  const Transform& t = object.GetTransform();
  for (size_t i = 0; i < t.ChildCount(); ++i) Collect(t.GetChild(i).GetGameObject(), out);
}

}  // namespace

std::vector<ActiveButton> ActiveButtons() {
  std::vector<ActiveButton> out;
  Engine* engine = Engine::Current();
  if (engine == nullptr) return out;
  for (Scene* scene : {&engine->ActiveScene(), &engine->PersistentScene()}) {
    for (size_t i = 0; i < scene->RootCount(); ++i) Collect(scene->Root(i), out);
  }
  return out;
}

}  // namespace engine
