#pragma once
// A named piece of animation: tracks that drive properties of the animated
// object or of a descendant, and events called at given times. Clips are
// immutable once built and shared by every animator (and every copy of a
// template) that plays them, so nothing in a clip points at a live object:
// float setters and events receive the object they act on.
#include <functional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/animation/AnimationCurve.h"

namespace engine {

class GameObject;

struct Vector3Keyframe {
  float time = 0.0f;
  glm::vec3 value{0.0f};
};

enum class TrackProperty { LocalPosition, LocalEulerZ, LocalScale, Float };

struct AnimationTrack {
  // Child names from the animator's object, "Visuals/Head"; empty: the
  // animator's own object.
  std::string path;
  TrackProperty property = TrackProperty::Float;
  // x alone for LocalEulerZ (degrees) and Float; x, y, z for the vectors.
  AnimationCurve x, y, z;
  // Float tracks only: writes the sampled value into the target object
  // (a sprite's alpha, a colour channel).
  std::function<void(GameObject& target, float value)> setter;
};

struct AnimationEvent {
  float time = 0.0f;  // seconds into the clip, within [0, length]
  // Receives the animator's own object.
  std::function<void(GameObject& animatorObject)> callback;
};

class AnimationClip {
 public:
  // A length of 0 or less makes a clip that ends at once (and never loops).
  AnimationClip(std::string name, float lengthSeconds, bool loop = false);

  void AddLocalPosition(std::string path, const std::vector<Vector3Keyframe>& keys,
                        Interpolation interpolation = Interpolation::Linear);
  void AddLocalEulerZ(std::string path, std::vector<Keyframe> degreeKeys,
                      Interpolation interpolation = Interpolation::Linear);
  void AddLocalScale(std::string path, const std::vector<Vector3Keyframe>& keys,
                     Interpolation interpolation = Interpolation::Linear);
  void AddFloat(std::string path, std::vector<Keyframe> keys,
                std::function<void(GameObject& target, float value)> setter,
                Interpolation interpolation = Interpolation::Linear);
  // Times outside [0, length] are clamped into it. Events keep time order;
  // events at the same time run in the order they were added.
  void AddEvent(float time, std::function<void(GameObject& animatorObject)> callback);
  // The end notice: an event at the clip's last instant.
  void AddEndEvent(std::function<void(GameObject& animatorObject)> callback) {
    AddEvent(length, std::move(callback));
  }

  const std::string& Name() const { return name; }
  float Length() const { return length; }
  bool Loop() const { return loop; }
  const std::vector<AnimationTrack>& Tracks() const { return tracks; }
  const std::vector<AnimationEvent>& Events() const { return events; }

 private:
  void AddVector(std::string path, TrackProperty property, const std::vector<Vector3Keyframe>& keys,
                 Interpolation interpolation);

  std::string name;
  float length;
  bool loop;
  std::vector<AnimationTrack> tracks;
  std::vector<AnimationEvent> events;
};

}  // namespace engine
