#pragma once
// The wiring of an animation state machine, built in code and shared
// (read-only) by every animator that uses it: states that each play one
// clip, trigger transitions between them, and automatic exits when a
// non-looping clip ends.
//
// Parameters are declared by the wiring itself: every trigger named by a
// transition, and every speed parameter named by a state (a float, default
// 1). A name used both as a trigger and as a float is refused.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimationClip.h"

namespace engine {

enum class AnimatorParameterType { Float, Trigger };

struct AnimatorParameter {
  std::string name;
  std::int32_t id = 0;  // StringToHash(name)
  AnimatorParameterType type = AnimatorParameterType::Float;
  float defaultValue = 0.0f;
};

struct AnimatorState {
  std::string name;
  std::shared_ptr<const AnimationClip> clip;
  int speedParameter = -1;  // index into Parameters(), or -1: no multiplier
  int exitState = -1;       // entered when the (non-looping) clip ends, or -1
};

struct AnimatorTransition {
  static constexpr int ANY_STATE = -1;
  int from = ANY_STATE;  // a state index, or ANY_STATE
  int trigger = 0;       // index into Parameters()
  int to = 0;            // a state index
};

class AnimatorController {
 public:
  // Answers the new state's index, or -1 (logged) when the name is taken or
  // there is no clip. The first state added is the default state.
  int AddState(std::string name, std::shared_ptr<const AnimationClip> clip,
               std::string_view speedParameter = {});
  void SetDefaultState(std::string_view stateName);
  // When `from`'s clip ends (it must not loop), go to `to`.
  void SetExitTransition(std::string_view from, std::string_view to);
  // `trigger` fires from state `from` to `to`.
  void AddTransition(std::string_view from, std::string_view trigger, std::string_view to);
  // `trigger` fires from whichever state is playing (to `to` itself too,
  // which restarts it).
  void AddAnyStateTransition(std::string_view trigger, std::string_view to);

  // Layers: the states above form the base layer (index 0, BASE_LAYER);
  // further named layers only carry a weight on each animator (0 .. 1,
  // starting at 0; the base layer's at 1) for code that blends by it.
  // Answers the new layer's index, or -1 (logged) when the name is taken.
  static constexpr const char* BASE_LAYER = "Base Layer";
  int AddLayer(std::string name);
  // Index of the layer with that name, or -1.
  int FindLayer(std::string_view layerName) const;
  int LayerCount() const { return static_cast<int>(layers.size()); }

  int FindState(std::string_view stateName) const;
  // Index of the parameter with that id, or -1.
  int FindParameter(std::int32_t id) const;

  const std::vector<AnimatorState>& States() const { return states; }
  const std::vector<AnimatorParameter>& Parameters() const { return parameters; }
  // In the order they were added: the first that matches wins.
  const std::vector<AnimatorTransition>& Transitions() const { return transitions; }
  int DefaultState() const { return defaultState; }

 private:
  int DeclareParameter(std::string_view name, AnimatorParameterType type, float defaultValue);
  int RequireState(std::string_view stateName) const;  // logs when missing

  std::vector<AnimatorState> states;
  std::vector<AnimatorParameter> parameters;
  std::vector<AnimatorTransition> transitions;
  std::vector<std::string> layers{BASE_LAYER};
  int defaultState = -1;
};

}  // namespace engine
