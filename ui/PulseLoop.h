#pragma once
// An endless scale pulse of a page's call to action: min -> max -> min over
// `time` seconds of real time (QuadIn up, QuadOut down), again and again
// until Stop, or until the object goes away. Each round starts from the end
// of the one before and runs from the next tween pass, so a frame of any
// length begins at most one round.
#include <memory>

#include "core/tween/TweenCase.h"
#include "engine/objects/ObjectId.h"
#include "engine/objects/Transform.h"

namespace Brakmor {

class PulseLoop {
 public:
  void Start(engine::Transform& target, float minScale, float maxScale, float time);
  void Stop();
  bool IsRunning() const;
  // Rounds begun since the last Start.
  int Rounds() const { return current ? current->rounds : 0; }

 private:
  struct Running {
    TweenCaseRef round;
    int rounds = 0;
  };
  static void Cycle(const std::weak_ptr<Running>& holder, engine::Weak<engine::GameObject> target, float minScale,
                    float maxScale, float time);

  // The running round; each round starts the next while this is kept.
  std::shared_ptr<Running> current;
};

}  // namespace Brakmor
