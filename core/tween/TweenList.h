#pragma once
// One registration list of the tween driver (per-frame, fixed-step or late)
// and its pass.
//
// Invariants: live cases occupy slots 0..tweensCount-1 once compacted; a
// registered case's activeID is its slot index; holes left by removals lie
// at or above reorganizeFromID and are closed by one walk (Reorganize) before
// the next pass or registration. Killed cases keep their slot until the end
// of the next pass, so removal costs one batch per pass. A pass visits the
// cases registered before it began; those its callbacks start wait for the
// next pass. Registration does not
// allocate while the list has free slots: the slot array and the killing
// list's capacity are sized up front and only grow in steps of GROWTH.
#include <cstdint>
#include <string>
#include <vector>

#include "core/tween/TweenCase.h"

namespace Brakmor {

class TweenList {
 public:
  static constexpr int GROWTH = 50;

  // `label` names the list in the growth warning ("update", "fixed", "late").
  TweenList(std::string label, int slotCount);

  void AddTween(const TweenCaseRef& tween);
  void MarkKilled(TweenCaseRef tween);
  // dt / udt: the scaled and real interval of this frame or physics step.
  // Only the per-frame list counts delays.
  void RunPass(float dt, float udt, bool countDelays);

  void SetPaused(bool paused);
  void KillAll();
  // Lets go of every case at once (no callbacks); the cases are left killed.
  void Clear();

  int FramesCount() const { return framesCount; }
  int TweensCount() const { return tweensCount; }
  int SlotCount() const { return static_cast<int>(tweens.size()); }
  const TweenCaseRef& Slot(int index) const { return tweens[static_cast<size_t>(index)]; }

 private:
  void Reorganize();
  void RemoveFromSlot(TweenCase& tween);

  std::string label;
  int framesCount = 0;  // passes run so far over this list
  std::vector<TweenCaseRef> tweens;
  int tweensCount = 0;
  int passEnd = 0;  // slots the running pass visits (emptied by Clear)
  bool hasActiveTweens = false;
  bool requiresActiveReorganization = false;
  std::int32_t reorganizeFromID = -1;  // lowest hole, -1 = none
  std::int32_t maxActiveLookupID = -1;  // highest slot in use, -1 = none
  std::vector<TweenCaseRef> killingTweens;  // killed since the last pass
};

}  // namespace Brakmor
