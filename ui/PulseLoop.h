#pragma once
// An endless scale pulse of a page's call to action: min -> max -> min over
// `time` seconds of real time (QuadIn up, QuadOut down), again and again
// until Stop, or until the object goes away.
#include <memory>

#include "core/tween/TweenCase.h"
#include "engine/objects/Transform.h"

namespace Brakmor {

class PulseLoop {
 public:
  void Start(engine::Transform& target, float minScale, float maxScale, float time);
  void Stop();
  bool IsRunning() const;

 private:
  // The running cycle; each cycle starts the next while this is kept.
  std::shared_ptr<TweenCaseRef> current;
};

}  // namespace Brakmor
