#pragma once
// Reuses the cases of one kind once nobody holds them any more, so that the
// deferred calls gameplay makes all the time (delayed calls, next-frame
// calls) cost no allocation once enough of them have existed.
//
// A case is taken back only when the recycler's own reference is the last
// one: it has left its slot and no caller keeps a handle to it, so nobody
// can tell that it lives on.
#include <memory>
#include <vector>

namespace Brakmor {

template <class Case>
class CaseRecycler {
 public:
  // A case as new: a used one reset by `reset`, or a new one made by `make`.
  template <class Make, class Reset>
  std::shared_ptr<Case> Take(Make make, Reset reset) {
    const size_t count = cases.size();
    for (size_t k = 0; k < count; ++k) {
      std::shared_ptr<Case>& candidate = cases[(cursor + k) % count];
      if (candidate.use_count() == 1) {
        cursor = (cursor + k + 1) % count;
        reset(*candidate);
        return candidate;
      }
    }
    cases.push_back(make());
    return cases.back();
  }

  void Clear() {
    cases.clear();
    cursor = 0;
  }

 private:
  std::vector<std::shared_ptr<Case>> cases;
  size_t cursor = 0;  // where the next search starts: the oldest cases are free first
};

}  // namespace Brakmor
