#pragma once
// A group of cases with one completion notice: tweensCompleted is raised once
// every member has completed. A member killed before completing keeps the
// group from ever completing.
#include <memory>
#include <vector>

#include "core/tween/TweenCase.h"

namespace Brakmor {

class TweenCaseCollection : public std::enable_shared_from_this<TweenCaseCollection> {
 public:
  void AddTween(const TweenCaseRef& tween);
  TweenCaseCollection& operator+(const TweenCaseRef& tween) {
    AddTween(tween);
    return *this;
  }

  // True when every member has completed (also for an empty group).
  bool IsComplete() const;
  void Complete();
  void Kill();
  void OnComplete(TweenCallback callback) { tweensCompleted.Add(std::move(callback)); }

  const std::vector<TweenCaseRef>& Cases() const { return tweenCases; }

 private:
  void OnTweenCaseComplete();

  std::vector<TweenCaseRef> tweenCases;
  SimpleCallback tweensCompleted;
};

}  // namespace Brakmor
