/*
 * Collects tracks and timed events into the data that an Animator plays. Each Add method for
 * tracks turns its keys into AnimationCurve objects and appends one track, so tracks keep the
 * order in which they were added. Events go into a separate list sorted by time.
 */
#include "engine/animation/AnimationClip.h"

#include <algorithm>
#include <cmath>

namespace engine {

// A negative or NaN length fails the comparison and becomes 0. The loop flag reads the length
// member, so length must stay declared before loop in the class. A looping clip therefore has a
// positive length, which Animator relies on when it divides by it.
AnimationClip::AnimationClip(std::string clipName, float lengthSeconds, bool looping)
    : name(std::move(clipName)),
      length(lengthSeconds > 0.0f ? lengthSeconds : 0.0f),
      loop(looping && length > 0.0f) {}

void AnimationClip::AddVector(std::string path, TrackProperty property,
                              const std::vector<Vector3Keyframe>& keys, Interpolation interpolation) {
  // Splits every vector key into one key per axis: (1, 2, 3) at 0.5 s becomes 1, 2 and 3 at 0.5 s
  // in x, y and z. With no keys the curves evaluate to 0, so an empty scale track would scale its
  // target to 0.
  std::vector<Keyframe> axes[3];
  for (const Vector3Keyframe& key : keys) {
    for (int axis = 0; axis < 3; ++axis) axes[axis].push_back({key.time, key.value[axis]});
  }
  AnimationTrack track;
  track.path = std::move(path);
  track.property = property;
  track.x = AnimationCurve(std::move(axes[0]), interpolation);
  track.y = AnimationCurve(std::move(axes[1]), interpolation);
  track.z = AnimationCurve(std::move(axes[2]), interpolation);
  tracks.push_back(std::move(track));
}

void AnimationClip::AddLocalPosition(std::string path, const std::vector<Vector3Keyframe>& keys,
                                     Interpolation interpolation) {
  AddVector(std::move(path), TrackProperty::LocalPosition, keys, interpolation);
}

void AnimationClip::AddLocalScale(std::string path, const std::vector<Vector3Keyframe>& keys,
                                  Interpolation interpolation) {
  AddVector(std::move(path), TrackProperty::LocalScale, keys, interpolation);
}

void AnimationClip::AddLocalEulerZ(std::string path, std::vector<Keyframe> degreeKeys,
                                   Interpolation interpolation) {
  AnimationTrack track;
  track.path = std::move(path);
  track.property = TrackProperty::LocalEulerZ;
  // Only x is filled; y and z stay empty curves that the Animator does not read for this property.
  track.x = AnimationCurve(std::move(degreeKeys), interpolation);
  tracks.push_back(std::move(track));
}

void AnimationClip::AddFloat(std::string path, std::vector<Keyframe> keys,
                             std::function<void(GameObject& target, float value)> setter,
                             Interpolation interpolation) {
  AnimationTrack track;
  track.path = std::move(path);
  track.property = TrackProperty::Float;
  track.x = AnimationCurve(std::move(keys), interpolation);
  track.setter = std::move(setter);
  tracks.push_back(std::move(track));
}

void AnimationClip::AddEvent(float time, std::function<void(GameObject& animatorObject)> callback) {
  // NaN is handled apart because std::clamp would let it through and it would break the sorted
  // order. In a clip of 2 s, a time of 5 becomes 2.
  const float at = std::isnan(time) ? 0.0f : std::clamp(time, 0.0f, length);
  // After every event at the same time, so same-time events keep their order.
  const auto position = std::upper_bound(events.begin(), events.end(), at,
                                         [](float t, const AnimationEvent& e) { return t < e.time; });
  events.insert(position, AnimationEvent{at, std::move(callback)});
}

}  // namespace engine
