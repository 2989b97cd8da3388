#pragma once
// The boards a search has seen, by key (BoardState::Key), each with the
// lowest cost it was reached at: an open-addressing table of two flat
// arrays, twelve bytes a slot, instead of a node per board.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace Brakmor {

class VisitedBoards {
 public:
  VisitedBoards();

  // The cost kept for `key`, or nullptr when it was never seen.
  int* Find(std::uint64_t key);
  // Keeps `cost` for a key not seen before: answers its cost's place and
  // true; for a key seen before, its kept cost's place and false.
  std::pair<int*, bool> TryEmplace(std::uint64_t key, int cost);
  std::size_t Size() const { return size; }

 private:
  // Marks a free slot; costs are never negative.
  static constexpr int FREE = -1;

  std::size_t SlotOf(std::uint64_t key) const;
  void Grow();

  std::vector<std::uint64_t> keys;
  std::vector<int> costs;
  std::size_t size = 0;
};

}  // namespace Brakmor
