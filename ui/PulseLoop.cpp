/*
 * Chains scale tweens: Start begins a round through Cycle, and each round's completion calls Cycle
 * for the next. The completion holds only weak handles, so the chain ends when Stop drops the
 * Running record or the target is destroyed.
 */
#include "ui/PulseLoop.h"

#include "core/tween/TransformTweenCases.h"
#include "core/tween/TweenExtensions.h"
#include "engine/objects/GameObject.h"

namespace Brakmor {

void PulseLoop::Cycle(const std::weak_ptr<Running>& holder, engine::Weak<engine::GameObject> target, float minScale,
                      float maxScale, float time) {
  std::shared_ptr<Running> running = holder.lock();
  engine::GameObject* object = target.Get();
  if (!running || object == nullptr) return;
  ++running->rounds;
  running->round =
      DOPingPongScale(object->GetTransform(), minScale, maxScale, time, Ease::Type::QuadIn, Ease::Type::QuadOut, 0.0f,
                      true)
          ->OnComplete([holder, target, minScale, maxScale, time] { Cycle(holder, target, minScale, maxScale, time); });
}

void PulseLoop::Start(engine::Transform& target, float minScale, float maxScale, float time) {
  // Ends the earlier chain first, so two never scale at once; the fresh Running also counts rounds
  // from zero.
  Stop();
  current = std::make_shared<Running>();
  Cycle(std::weak_ptr<Running>(current), &target.GetGameObject(), minScale, maxScale, time);
}

void PulseLoop::Stop() {
  if (current) TweenExtensions::KillActive(current->round);
  current.reset();
}

bool PulseLoop::IsRunning() const { return current && TweenExtensions::ExistsAndActive(current->round); }

}  // namespace Brakmor
