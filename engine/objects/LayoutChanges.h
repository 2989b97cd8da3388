#pragma once
// A count of the changes to the objects the interface lays out: their pose,
// activity, place among their siblings, children and components (added,
// removed, enabled or disabled). Objects join the count when a layout pass
// first places them (Transform::JoinLayout); changes to other objects (the
// world's) never touch it. The interface lays itself out again only when
// the count moved since its last pass.
#include <atomic>
#include <cstdint>

namespace engine {

class LayoutChanges {
 public:
  static void Note() { count.fetch_add(1, std::memory_order_relaxed); }
  static std::uint64_t Count() { return count.load(std::memory_order_relaxed); }

 private:
  // Scenes may be built on a loading thread.
  static inline std::atomic<std::uint64_t> count{1};
};

}  // namespace engine
