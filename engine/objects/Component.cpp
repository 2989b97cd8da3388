/*
 * Keeps a component's enabled state in step with its callbacks and passes its routines on to the
 * current engine.
 */
#include "engine/objects/Component.h"

#include "engine/loop/Engine.h"
#include "engine/objects/GameObject.h"

namespace engine {

Component::~Component() {
  if (owner != nullptr) owner->GetTransform().NoteLayoutChange();
}

Transform& Component::GetTransform() const { return owner->GetTransform(); }

bool Component::IsActiveAndEnabled() const { return enabled && owner && owner->ActiveInHierarchy(); }

void Component::SetEnabled(bool value) {
  if (enabled == value) return;
  enabled = value;
  if (owner != nullptr) owner->GetTransform().NoteLayoutChange();
  // Before Awake or on an inactive object only the flag changes; GameObject::RefreshActive sends
  // OnEnable later.
  if (!owner || !owner->ActiveInHierarchy() || !awoken) return;
  if (enabled && !enabledCalled) {
    // Set before the callback, so that a SetEnabled(false) inside OnEnable is answered by
    // OnDisable.
    enabledCalled = true;
    OnEnable();
  } else if (!enabled && enabledCalled) {
    enabledCalled = false;
    OnDisable();
  }
}

// Running a default tells ForEachCaller to drop the component from that list. An override that
// calls this base version is dropped too, after its first run.
void Component::FixedUpdate() { plainCall[FIXED_UPDATE] = true; }
void Component::Update() { plainCall[UPDATE] = true; }
void Component::LateUpdate() { plainCall[LATE_UPDATE] = true; }

RoutineHandle Component::StartRoutine(Routine routine) {
  Engine* engine = Engine::Current();
  if (engine == nullptr || !owner || !owner->ActiveInHierarchy()) return {};
  return engine->StartRoutine(*this, std::move(routine));
}

void Component::StopRoutine(RoutineHandle handle) {
  if (Engine* engine = Engine::Current()) engine->StopRoutine(handle);
}

void Component::StopAllRoutines() {
  if (Engine* engine = Engine::Current()) engine->StopRoutines(*this);
}

}  // namespace engine
