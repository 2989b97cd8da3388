/*
 * Plays an AnimatorController's states on an object's hierarchy. Bind resolves each track to a
 * target object, Enter starts a state, and each Update runs Advance, which takes a transition,
 * moves the clock, fires events and samples the pose. A current of -1 means no state is playing; 0
 * or more implies that a controller is set. Event callbacks may call back into the animator, so
 * generation counts state entries and controller changes, letting a running step notice that its
 * state is gone.
 */
#include "engine/animation/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/log/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/time/Time.h"

namespace engine {

// The copy shares the controller and takes over parameters, layer weights and the recorded rest
// values, but not the playing state. Keeping the rest values matters: Bind in the copy finds them
// present and does not mistake a pose copied in mid-animation for the rest pose.
Animator::Animator(const Animator& other)
    : Cloneable(other),
      speed(other.speed),
      updateMode(other.updateMode),
      controller(other.controller),
      values(other.values),
      layerWeights(other.layerWeights),
      bindings(other.bindings),
      firstBinding(other.firstBinding) {
  for (Binding& binding : bindings) binding.target = nullptr;  // they point into the original
}

void Animator::SetController(std::shared_ptr<const AnimatorController> value) {
  controller = std::move(value);
  // Rest values belong to the old controller's tracks, so they are dropped and Bind records new
  // ones from the transforms as they now stand.
  bindings.clear();
  bound = false;
  current = -1;
  // Stops an event loop that is running for the old controller, also when the new controller is
  // null and Enter is not called.
  ++generation;
  ResetParameters();
  if (awake && controller != nullptr) {
    Bind();
    Enter(controller->DefaultState());
  }
}

void Animator::Awake() {
  awake = true;
  if (controller == nullptr) return;
  Bind();
  // A state chosen through Play before Awake is kept instead of being replaced by the default.
  if (current < 0) Enter(controller->DefaultState());
}

void Animator::Update() {
  if (current < 0) return;
  Advance(updateMode == UpdateMode::UnscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime());
}

// ---- parameters

int Animator::RequireParameter(std::int32_t id, std::string_view name,
                               AnimatorParameterType type) const {
  // Returns the parameter's index into values, or -1 after a warning. A parameter of the wrong
  // type is treated like a missing one.
  const int index = controller != nullptr ? controller->FindParameter(id) : -1;
  if (index >= 0 && controller->Parameters()[static_cast<size_t>(index)].type == type) return index;
  const char* kind = type == AnimatorParameterType::Trigger ? "Trigger" : "Float parameter";
  if (name.empty()) {
    Log::Warning(Format("[Animator]: {0} with id {1} does not exist.", kind, id));
  } else {
    Log::Warning(Format("[Animator]: {0} {1} does not exist.", kind, name));
  }
  return -1;
}

void Animator::SetTriggerValue(std::int32_t id, std::string_view name, bool set) {
  const int index = RequireParameter(id, name, AnimatorParameterType::Trigger);
  // Triggers share the float array with the other parameters: 1 is set, 0 is not.
  if (index >= 0) values[static_cast<size_t>(index)] = set ? 1.0f : 0.0f;
}

bool Animator::IsTriggerSet(std::string_view name) const {
  const int index = RequireParameter(StringToHash(name), name, AnimatorParameterType::Trigger);
  return index >= 0 && values[static_cast<size_t>(index)] != 0.0f;
}

void Animator::SetFloatValue(std::int32_t id, std::string_view name, float value) {
  const int index = RequireParameter(id, name, AnimatorParameterType::Float);
  if (index >= 0) values[static_cast<size_t>(index)] = value;
}

float Animator::GetFloatValue(std::int32_t id, std::string_view name) const {
  const int index = RequireParameter(id, name, AnimatorParameterType::Float);
  return index >= 0 ? values[static_cast<size_t>(index)] : 0.0f;
}

// Rebuilds values in the order of the controller's Parameters, so an index from FindParameter fits
// both lists. Layer weights are reset too: layer 0 to 1, the others to 0. The controller must have
// at least one layer.
void Animator::ResetParameters() {
  values.clear();
  layerWeights.clear();
  if (controller == nullptr) return;
  layerWeights.assign(static_cast<size_t>(controller->LayerCount()), 0.0f);
  layerWeights[0] = 1.0f;
  for (const AnimatorParameter& parameter : controller->Parameters()) {
    values.push_back(parameter.defaultValue);
  }
}

// ---- layers

int Animator::GetLayerIndex(std::string_view layerName) const {
  return controller != nullptr ? controller->FindLayer(layerName) : -1;
}

float Animator::GetLayerWeight(int layerIndex) const {
  if (layerIndex >= 0 && layerIndex < static_cast<int>(layerWeights.size())) {
    return layerWeights[static_cast<size_t>(layerIndex)];
  }
  Log::Warning(Format("[Animator]: Layer {0} does not exist.", layerIndex));
  return 0.0f;
}

void Animator::SetLayerWeight(int layerIndex, float weight) {
  // Also catches the -1 that GetLayerIndex returns without a controller.
  if (layerIndex < 0 || layerIndex >= static_cast<int>(layerWeights.size())) {
    Log::Warning(Format("[Animator]: Layer {0} does not exist.", layerIndex));
    return;
  }
  layerWeights[static_cast<size_t>(layerIndex)] = std::clamp(weight, 0.0f, 1.0f);
}

// ---- states

void Animator::Play(std::string_view stateName) {
  const int index = controller != nullptr ? controller->FindState(stateName) : -1;
  if (index < 0) {
    Log::Warning(Format("[Animator]: State {0} does not exist.", stateName));
    return;
  }
  // Playing the state that is already current restarts it from 0. The new pose is written by the
  // next Advance, not here.
  Enter(index);
}

std::string_view Animator::CurrentStateName() const {
  if (current < 0) return {};
  return controller->States()[static_cast<size_t>(current)].name;
}

bool Animator::IsInState(std::string_view stateName) const {
  return current >= 0 && CurrentStateName() == stateName;
}

float Animator::NormalizedTime() const {
  if (current < 0) return 0.0f;
  const float length = controller->States()[static_cast<size_t>(current)].clip->Length();
  // The time of a looping state is not wrapped: 3 s into a 2 s clip gives 1.5. A clip of length 0
  // counts as finished.
  return length > 0.0f ? static_cast<float>(stateTime / length) : 1.0f;
}

void Animator::Enter(int state) {
  current = state;
  stateTime = 0.0;
  // Event windows exclude their lower end, so a cursor of 0 would skip events at time 0; -1 lets
  // them fire.
  eventCursor = -1.0;
  poseDirty = true;
  ++generation;
}

void Animator::Advance(float deltaTime) {
  // Held for the whole step: a callback may replace the controller.
  const std::shared_ptr<const AnimatorController> keep = controller;
  // The first matching transition in list order wins, and only one is taken per step. Its trigger
  // is consumed; other set triggers wait for later steps. This runs before the clock moves, so the
  // new state already receives this frame's time.
  for (const AnimatorTransition& transition : keep->Transitions()) {
    if (transition.from != AnimatorTransition::ANY_STATE && transition.from != current) continue;
    float& trigger = values[static_cast<size_t>(transition.trigger)];
    if (trigger == 0.0f) continue;
    trigger = 0.0f;
    Enter(transition.to);
    break;
  }

  const AnimatorState& state = keep->States()[static_cast<size_t>(current)];
  const AnimationClip& clip = *state.clip;
  double rate = speed;
  if (state.speedParameter >= 0) rate *= values[static_cast<size_t>(state.speedParameter)];
  // Negative, zero, NaN and infinite rates all stop the clock, so time does not run backwards. For
  // example, speed 2 with a speed parameter of 0.5 gives rate 1.
  if (!(rate > 0.0) || !std::isfinite(rate)) rate = 0.0;
  const double previous = stateTime;
  stateTime += std::max(deltaTime, 0.0f) * rate;
  // Time beyond the end is dropped: at 0.95 s of a 1 s clip, a step of 0.1 stops at 1.0, and an
  // exit state starts from 0.
  if (!clip.Loop()) stateTime = std::min(stateTime, static_cast<double>(clip.Length()));
  // While the clock stands still nothing is marked dirty, so the targets are not rewritten every
  // frame.
  if (stateTime != previous) poseDirty = true;

  // On false a callback has changed the state or controller. The cursor set by Enter must then
  // stay as it is, and the exit below no longer applies.
  if (FireEvents(clip, eventCursor, stateTime)) {
    eventCursor = stateTime;
    if (!clip.Loop() && stateTime >= clip.Length() && state.exitState >= 0) {
      // Has to come before Enter, which replaces the current state and time that Sample reads.
      // Properties that the next state does not animate thus keep the ended clip's final values.
      Sample();  // the ended clip's last pose, then the next state's first
      Enter(state.exitState);
    }
  }
  if (poseDirty) Sample();
}

// Fires the events after from, up to and including to. Returns false when a callback changed the
// state or controller, true otherwise.
bool Animator::FireEvents(const AnimationClip& clip, double from, double to) {
  if (clip.Events().empty() || to <= from) return true;
  if (!clip.Loop()) return FireWindow(clip, from, to);
  // Looping: compare within one loop. `from` < 0 means the play just began.
  const double length = clip.Length();
  const double fromPhase = from < 0.0 ? -1.0 : from - std::floor(from / length) * length;
  const double toPhase = to - std::floor(to / length) * length;
  // The -1 start marker counts as 0 here, so it does not add a second to the elapsed time. With
  // length 2, going from 0.5 to 3 fires (0.5, 2] and then the start of the loop up to 0.5, so an
  // event passed twice still fires once.
  if (to - std::max(from, 0.0) >= length) {
    // A whole loop or more in one frame: every event once.
    return FireWindow(clip, fromPhase, length) && FireWindow(clip, -1.0, fromPhase);
  }
  const double fromLoop = from < 0.0 ? 0.0 : std::floor(from / length);
  if (std::floor(to / length) == fromLoop) return FireWindow(clip, fromPhase, toPhase);
  // The step crossed the loop's end. With length 2, going from 1.5 to 2.5 fires (1.5, 2] first,
  // then everything from 0 through 0.5.
  return FireWindow(clip, fromPhase, length) && FireWindow(clip, -1.0, toPhase);
}

bool Animator::FireWindow(const AnimationClip& clip, double low, double high) {
  const unsigned before = generation;
  for (const AnimationEvent& event : clip.Events()) {
    // Open below and closed above, so an event on the border of two successive steps fires in the
    // first one only.
    if (event.time <= low || event.time > high) continue;
    if (event.callback) event.callback(GetGameObject());
    // The remaining events belong to a state that has been left or restarted, so they are skipped.
    if (generation != before) return false;
  }
  return true;
}

// ---- binding and sampling

GameObject* Animator::Resolve(std::string_view path) const {
  Transform* node = &GetTransform();
  // Takes one name per turn: "Visuals/Head" looks up Visuals under this object, then Head under
  // Visuals. An empty path yields the animator's own object, a missing child yields null.
  while (node != nullptr && !path.empty()) {
    const size_t slash = path.find('/');
    node = node->Find(path.substr(0, slash));
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  return node != nullptr ? &node->GetGameObject() : nullptr;
}

void Animator::Bind() {
  const auto& states = controller->States();
  size_t total = 0;
  firstBinding.clear();
  for (const AnimatorState& state : states) {
    // Bindings of all states lie in one flat array. States with 2, 3 and 1 tracks start at 0, 2
    // and 5, so track 2 of the second state is binding 4.
    firstBinding.push_back(total);
    total += state.clip->Tracks().size();
  }
  // An array of the right size is kept, together with its rest values, when binding again or in a
  // copied animator.
  if (bindings.size() != total) bindings.assign(total, Binding{});

  for (size_t s = 0; s < states.size(); ++s) {
    const auto& tracks = states[s].clip->Tracks();
    for (size_t t = 0; t < tracks.size(); ++t) {
      Binding& binding = bindings[firstBinding[s] + t];
      // Targets are looked up on every Bind, so a changed hierarchy is picked up. A track without
      // a target is skipped when sampling.
      binding.target = Resolve(tracks[t].path);
      if (binding.target == nullptr) {
        Log::Warning(Format("[Animator]: Clip {0} animates {1}, which {2} does not have.",
                            states[s].clip->Name(), tracks[t].path, GetGameObject().Name()));
        continue;
      }
      // Rest is recorded once; reading it again later would capture an animated pose.
      if (binding.hasRest) continue;
      const Transform& transform = binding.target->GetTransform();
      switch (tracks[t].property) {
        case TrackProperty::LocalPosition: binding.rest = transform.LocalPosition(); break;
        case TrackProperty::LocalEulerZ: binding.rest = transform.LocalEulerAngles(); break;
        case TrackProperty::LocalScale: binding.rest = transform.LocalScale(); break;
        case TrackProperty::Float: break;
      }
      binding.hasRest = true;
    }
  }
  bound = true;
}

void Animator::Rebind() {
  if (controller == nullptr) return;
  Bind();
  const auto& states = controller->States();
  // Restores the targets of all states, not just the current one, since earlier states may have
  // left their poses behind. Float tracks have no recorded rest value and are left as they are.
  for (size_t s = 0; s < states.size(); ++s) {
    const auto& tracks = states[s].clip->Tracks();
    for (size_t t = 0; t < tracks.size(); ++t) {
      const Binding& binding = bindings[firstBinding[s] + t];
      if (binding.target == nullptr) continue;
      Transform& transform = binding.target->GetTransform();
      switch (tracks[t].property) {
        case TrackProperty::LocalPosition: transform.SetLocalPosition(binding.rest); break;
        case TrackProperty::LocalEulerZ: transform.SetLocalEulerAngles(binding.rest); break;
        case TrackProperty::LocalScale: transform.SetLocalScale(binding.rest); break;
        case TrackProperty::Float: break;
      }
    }
  }
  ResetParameters();
  Enter(controller->DefaultState());
  // Writes the default state's first pose at once. It must follow the restore above, which would
  // otherwise overwrite it.
  Sample();
}

void Animator::Sample() {
  // Returns before poseDirty is cleared, so a state entered before binding is still drawn
  // afterwards.
  if (!bound || current < 0) return;
  poseDirty = false;
  const AnimatorState& state = controller->States()[static_cast<size_t>(current)];
  const AnimationClip& clip = *state.clip;
  double clipTime = stateTime;
  // Wraps in double and narrows to float afterwards, which keeps precision in long-running loops.
  // With length 2, a time of 5 samples at 1, and a time of exactly 2 samples the first pose.
  if (clip.Loop()) clipTime -= std::floor(clipTime / clip.Length()) * clip.Length();
  const float time = static_cast<float>(clipTime);
  const auto& tracks = clip.Tracks();
  for (size_t t = 0; t < tracks.size(); ++t) {
    const AnimationTrack& track = tracks[t];
    const Binding& binding = bindings[firstBinding[static_cast<size_t>(current)] + t];
    if (binding.target == nullptr) continue;
    Transform& transform = binding.target->GetTransform();
    switch (track.property) {
      case TrackProperty::LocalPosition:
        transform.SetLocalPosition({track.x.Evaluate(time), track.y.Evaluate(time), track.z.Evaluate(time)});
        break;
      case TrackProperty::LocalEulerZ:
        // Keeps the rest tilt about x and y; the board turns only about z.
        transform.SetLocalEulerAngles({binding.rest.x, binding.rest.y, track.x.Evaluate(time)});
        break;
      case TrackProperty::LocalScale:
        transform.SetLocalScale({track.x.Evaluate(time), track.y.Evaluate(time), track.z.Evaluate(time)});
        break;
      case TrackProperty::Float:
        if (track.setter) track.setter(*binding.target, track.x.Evaluate(time));
        break;
    }
  }
}

}  // namespace engine
