/*
 * Stores keys and costs in two parallel arrays with linear probing, where the cost alone tells
 * whether a slot is taken, so any key value can be kept. Entries are not removed, so a free slot
 * ends a search. A pointer answered by Find or TryEmplace goes stale once a later TryEmplace grows
 * the table.
 */
#include "game/solver/VisitedBoards.h"

#include <utility>

namespace Brakmor {
namespace {

// Must be a power of two: SlotOf masks with the size less one, and doubling keeps that true.
constexpr std::size_t FIRST_SLOTS = 1024;

}  // namespace

VisitedBoards::VisitedBoards() : keys(FIRST_SLOTS), costs(FIRST_SLOTS, FREE) {}

std::size_t VisitedBoards::SlotOf(std::uint64_t key) const {
  // Keys are hashes already; the multiply spreads any run of close keys.
  return static_cast<std::size_t>((key * 0x9e3779b97f4a7c15ull) >> 20) & (keys.size() - 1);
}

int* VisitedBoards::Find(std::uint64_t key) {
  for (std::size_t slot = SlotOf(key);; slot = (slot + 1) & (keys.size() - 1)) {
    if (costs[slot] == FREE) return nullptr;
    if (keys[slot] == key) return &costs[slot];
  }
}

std::pair<int*, bool> VisitedBoards::TryEmplace(std::uint64_t key, int cost) {
  // At most seven slots in ten taken keeps the runs short.
  if ((size + 1) * 10 > keys.size() * 7) Grow();
  // Found only after any growth, which changes the mask. The first growth comes with 716 keys
  // held, as 7170 exceeds 7168.
  std::size_t slot = SlotOf(key);
  for (; costs[slot] != FREE; slot = (slot + 1) & (keys.size() - 1)) {
    if (keys[slot] == key) return {&costs[slot], false};
  }
  keys[slot] = key;
  costs[slot] = cost;
  ++size;
  return {&costs[slot], true};
}

void VisitedBoards::Grow() {
  const std::vector<std::uint64_t> oldKeys = std::exchange(keys, std::vector<std::uint64_t>(keys.size() * 2));
  const std::vector<int> oldCosts = std::exchange(costs, std::vector<int>(costs.size() * 2, FREE));
  for (std::size_t i = 0; i < oldKeys.size(); ++i) {
    if (oldCosts[i] == FREE) continue;
    std::size_t slot = SlotOf(oldKeys[i]);
    while (costs[slot] != FREE) slot = (slot + 1) & (keys.size() - 1);
    keys[slot] = oldKeys[i];
    costs[slot] = oldCosts[i];
  }
}

}  // namespace Brakmor
