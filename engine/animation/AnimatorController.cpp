/*
 * Builds the lists of states, transitions, parameters and layers that an animator follows by
 * index. Names are looked up while wiring and stored as positions in these vectors, which stay
 * valid because entries are only appended, never removed or reordered. A state therefore has to be
 * added before a default, exit or transition can name it. Wiring that names an unknown state is
 * logged and dropped.
 */
#include "engine/animation/AnimatorController.h"

#include "engine/animation/StringToHash.h"
#include "engine/log/Log.h"

namespace engine {

int AnimatorController::AddState(std::string name, std::shared_ptr<const AnimationClip> clip,
                                 std::string_view speedParameter) {
  if (FindState(name) >= 0) {
    Log::Error(Format("[Animator]: State {0} already exists.", name));
    return -1;
  }
  if (clip == nullptr) {
    Log::Error(Format("[Animator]: State {0} has no clip.", name));
    return -1;
  }
  AnimatorState state;
  state.name = std::move(name);
  state.clip = std::move(clip);
  if (!speedParameter.empty()) {
    // A name clash gives -1 here, which reads as no multiplier, so the state is still added.
    state.speedParameter = DeclareParameter(speedParameter, AnimatorParameterType::Float, 1.0f);
  }
  states.push_back(std::move(state));
  // Only the first state finds -1 here, so a later SetDefaultState choice survives further
  // AddState calls.
  if (defaultState < 0) defaultState = 0;
  return static_cast<int>(states.size()) - 1;
}

void AnimatorController::SetDefaultState(std::string_view stateName) {
  const int index = RequireState(stateName);
  if (index >= 0) defaultState = index;
}

void AnimatorController::SetExitTransition(std::string_view from, std::string_view to) {
  // Both names are looked up before either result is tested, so a call with two wrong names logs
  // both.
  const int fromIndex = RequireState(from);
  const int toIndex = RequireState(to);
  if (fromIndex < 0 || toIndex < 0) return;
  // The clip needs no null check: AddState refuses a state without one.
  if (states[static_cast<size_t>(fromIndex)].clip->Loop()) {
    Log::Error(Format("[Animator]: State {0} loops and never ends.", from));
    return;
  }
  // A state has one exit, so a second call replaces the first, while transitions accumulate.
  states[static_cast<size_t>(fromIndex)].exitState = toIndex;
}

void AnimatorController::AddTransition(std::string_view from, std::string_view trigger,
                                       std::string_view to) {
  const int fromIndex = RequireState(from);
  const int toIndex = RequireState(to);
  if (fromIndex < 0 || toIndex < 0) return;
  // Declared only once both states are found, so a mistyped state name leaves no stray parameter
  // behind. Transitions naming the same trigger share one index.
  const int parameter = DeclareParameter(trigger, AnimatorParameterType::Trigger, 0.0f);
  if (parameter >= 0) transitions.push_back({fromIndex, parameter, toIndex});
}

void AnimatorController::AddAnyStateTransition(std::string_view trigger, std::string_view to) {
  const int toIndex = RequireState(to);
  if (toIndex < 0) return;
  const int parameter = DeclareParameter(trigger, AnimatorParameterType::Trigger, 0.0f);
  // This goes into the same ordered list as the state-bound transitions, so added earlier it wins
  // over a state's own transition on the same trigger.
  if (parameter >= 0) transitions.push_back({AnimatorTransition::ANY_STATE, parameter, toIndex});
}

int AnimatorController::AddLayer(std::string name) {
  if (FindLayer(name) >= 0) {
    Log::Error(Format("[Animator]: Layer {0} already exists.", name));
    return -1;
  }
  layers.push_back(std::move(name));
  // The list starts with the base layer, so the first added layer gets index 1.
  return LayerCount() - 1;
}

int AnimatorController::FindLayer(std::string_view layerName) const {
  for (size_t i = 0; i < layers.size(); ++i) {
    if (layers[i] == layerName) return static_cast<int>(i);
  }
  return -1;
}

int AnimatorController::FindState(std::string_view stateName) const {
  for (size_t i = 0; i < states.size(); ++i) {
    if (states[i].name == stateName) return static_cast<int>(i);
  }
  return -1;
}

int AnimatorController::FindParameter(std::int32_t id) const {
  for (size_t i = 0; i < parameters.size(); ++i) {
    if (parameters[i].id == id) return static_cast<int>(i);
  }
  return -1;
}

int AnimatorController::RequireState(std::string_view stateName) const {
  const int index = FindState(stateName);
  if (index < 0) Log::Error(Format("[Animator]: State {0} does not exist.", stateName));
  return index;
}

int AnimatorController::DeclareParameter(std::string_view name, AnimatorParameterType type,
                                         float defaultValue) {
  const std::int32_t id = StringToHash(name);
  const int existing = FindParameter(id);
  if (existing < 0) {
    parameters.push_back({std::string(name), id, type, defaultValue});
    return static_cast<int>(parameters.size()) - 1;
  }
  const AnimatorParameter& found = parameters[static_cast<size_t>(existing)];
  if (found.name != name || found.type != type) {
    // Another name with the same hash, or one name used for two kinds.
    Log::Error(Format("[Animator]: Parameter {0} clashes with parameter {1}.", name, found.name));
    return -1;
  }
  // Sharing is normal: two states naming the same speed parameter get the same index, and the
  // default from the first declaration stays.
  return existing;
}

}  // namespace engine
