#pragma once
// Counts of the changes to the objects the interface lays out: their pose,
// activity, place among their siblings, children and components (added,
// removed, enabled or disabled). Objects join the counts when a layout pass
// first places them (Transform::JoinLayout); changes to other objects (the
// world's) never touch them. The interface lays itself out again only when
// the count moved since its last pass. A change of scale alone (a pulsing
// button) moves only the scale count: the rectangles stay, and only how
// they are drawn is worked out again.
#include <atomic>
#include <cstdint>

namespace engine {

class LayoutChanges {
 public:
  static void Note() { count.fetch_add(1, std::memory_order_relaxed); }
  static std::uint64_t Count() { return count.load(std::memory_order_relaxed); }
  static void NoteScale() { scaleCount.fetch_add(1, std::memory_order_relaxed); }
  static std::uint64_t ScaleCount() { return scaleCount.load(std::memory_order_relaxed); }

 private:
  // Scenes may be built on a loading thread.
  static inline std::atomic<std::uint64_t> count{1};
  static inline std::atomic<std::uint64_t> scaleCount{1};
};

}  // namespace engine
