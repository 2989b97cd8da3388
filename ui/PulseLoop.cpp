#include "ui/PulseLoop.h"

#include "core/tween/TransformTweenCases.h"
#include "core/tween/TweenExtensions.h"
#include "engine/objects/GameObject.h"

namespace Brakmor {
namespace {

void Cycle(const std::weak_ptr<TweenCaseRef>& holder, engine::Weak<engine::GameObject> target, float minScale,
           float maxScale, float time) {
  std::shared_ptr<TweenCaseRef> slot = holder.lock();
  engine::GameObject* object = target.Get();
  if (!slot || object == nullptr) return;
  *slot = DOPingPongScale(object->GetTransform(), minScale, maxScale, time, Ease::Type::QuadIn, Ease::Type::QuadOut,
                          0.0f, true)
              ->OnComplete([holder, target, minScale, maxScale, time] { Cycle(holder, target, minScale, maxScale, time); });
}

}  // namespace

void PulseLoop::Start(engine::Transform& target, float minScale, float maxScale, float time) {
  Stop();
  current = std::make_shared<TweenCaseRef>();
  Cycle(current, &target.GetGameObject(), minScale, maxScale, time);
}

void PulseLoop::Stop() {
  if (current) TweenExtensions::KillActive(*current);
  current.reset();
}

bool PulseLoop::IsRunning() const { return current && TweenExtensions::ExistsAndActive(*current); }

}  // namespace Brakmor
