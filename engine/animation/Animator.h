#pragma once
// Plays an AnimatorController on its object.
//
// Each Update it (1) fires at most one trigger transition, the first in the
// controller's order whose trigger is set and whose source matches, (2)
// advances the current state by DeltaTime() (or UnscaledDeltaTime()) times
// `speed` times the state's speed parameter, (3) calls the clip events it
// passed, (4) takes the automatic exit if a non-looping clip has ended, and
// (5) samples the current clip into the animated properties right away, in
// Update, so LateUpdate code and the per-frame tweens run after it and see
// (or override) this frame's pose. Nothing is written while the sampled
// time stands still (a held end pose), so other code may move a held object.
//
// Triggers: SetTrigger sets the trigger until a transition consumes it or
// ResetTrigger clears it; a trigger that no transition of the current state
// listens to stays set and fires as soon as one does.
//
// Events: each event of a clip fires exactly once per play, in time order,
// also when one frame steps over it or over the whole clip; a looping clip
// fires each event once per loop, and at most once per frame. The end notice
// of a non-looping clip fires on the frame its time reaches the length. If a
// callback changes the state (Play, a SetController or Rebind), the rest of
// that frame's events of the old state are dropped.
//
// States switch without blending; properties the new clip does not animate
// keep their values. Negative or invalid rates count as 0 (no reverse play).
// Deactivating the object pauses the animator; Rebind starts it over.
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/animation/AnimatorController.h"
#include "engine/animation/StringToHash.h"
#include "engine/objects/Component.h"

namespace engine {

class Animator : public Cloneable<Animator> {
 public:
  enum class UpdateMode { ScaledTime, UnscaledTime };

  float speed = 1.0f;  // multiplies every state's playback rate
  UpdateMode updateMode = UpdateMode::ScaledTime;

  Animator() = default;
  // A copy (Instantiate) takes the controller, settings, parameter values
  // and the recorded rest pose; it starts in the default state and binds to
  // its own hierarchy when it wakes.
  Animator(const Animator& other);

  // Parameters start at their defaults; a live animator restarts in the
  // default state.
  void SetController(std::shared_ptr<const AnimatorController> value);
  const AnimatorController* Controller() const { return controller.get(); }

  // Unknown parameters (or a parameter of the other kind) are logged and ignored.
  void SetTrigger(std::int32_t id) { SetTriggerValue(id, {}, true); }
  void SetTrigger(std::string_view name) { SetTriggerValue(StringToHash(name), name, true); }
  void ResetTrigger(std::int32_t id) { SetTriggerValue(id, {}, false); }
  void ResetTrigger(std::string_view name) { SetTriggerValue(StringToHash(name), name, false); }
  bool IsTriggerSet(std::string_view name) const;
  void SetFloat(std::int32_t id, float value) { SetFloatValue(id, {}, value); }
  void SetFloat(std::string_view name, float value) { SetFloatValue(StringToHash(name), name, value); }
  float GetFloat(std::int32_t id) const { return GetFloatValue(id, {}); }
  float GetFloat(std::string_view name) const { return GetFloatValue(StringToHash(name), name); }

  // Layer weights (see AnimatorController): 0 .. 1, clamped; an unknown
  // layer is logged and reads 0. They start over with the controller.
  int GetLayerIndex(std::string_view layerName) const;
  float GetLayerWeight(int layerIndex) const;
  void SetLayerWeight(int layerIndex, float weight);

  // Jumps to the start of a state (the pose follows on the next Update).
  void Play(std::string_view stateName);
  // Empty while there is no controller.
  std::string_view CurrentStateName() const;
  bool IsInState(std::string_view stateName) const;
  // Time in the current state over its clip's length: 1 when a clip has
  // ended; a looping clip counts up through its loops (2.5 = halfway
  // through the third loop).
  float NormalizedTime() const;

  // For a reused (pooled) object: finds the animated objects again, puts
  // every animated transform property back to its recorded rest value (as
  // it was when first bound), clears triggers, resets floats, and writes
  // the default state's start pose. Float tracks not in the default clip
  // are not reset (they have no readable rest value).
  void Rebind();

 protected:
  void Awake() override;
  void Update() override;

 private:
  struct Binding {
    GameObject* target = nullptr;  // null when the path found nothing
    glm::vec3 rest{0.0f};          // position, scale, or Euler degrees
    bool hasRest = false;
  };

  int RequireParameter(std::int32_t id, std::string_view name, AnimatorParameterType type) const;
  void SetTriggerValue(std::int32_t id, std::string_view name, bool set);
  void SetFloatValue(std::int32_t id, std::string_view name, float value);
  float GetFloatValue(std::int32_t id, std::string_view name) const;
  void ResetParameters();

  void Bind();
  GameObject* Resolve(std::string_view path) const;
  void Enter(int state);
  void Advance(float deltaTime);
  // Events with from < time <= to (clip seconds since the state began; a
  // negative `from` includes time 0). False when a callback changed state.
  bool FireEvents(const AnimationClip& clip, double from, double to);
  bool FireWindow(const AnimationClip& clip, double low, double high);
  void Sample();

  std::shared_ptr<const AnimatorController> controller;
  std::vector<float> values;       // per controller parameter; a trigger is 1 when set
  std::vector<float> layerWeights;  // per controller layer
  std::vector<Binding> bindings;   // per track of every state, states in order
  std::vector<size_t> firstBinding;  // per state: its first track's binding
  bool bound = false;
  bool awake = false;
  int current = -1;
  double stateTime = 0.0;     // clip seconds since the state began
  double eventCursor = -1.0;  // events up to here have fired; -1: none yet
  bool poseDirty = false;
  unsigned generation = 0;  // bumped on every state change
};

}  // namespace engine
