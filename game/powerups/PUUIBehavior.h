#pragma once
// One button of the booster bar. It shows the booster's icon on its colour
// with the count badge, or the "+" purchase badge once the count is 0; the
// lock label "LEVEL N" instead of its contents below the booster's level;
// an outline while the booster is selected, a busy cover while it runs (when
// its settings ask for one) and the seconds left of a running freeze. A tap
// opens the purchase popup when none is left, and otherwise selects or uses
// the booster through the power-up controller.
#include "core/tween/SimpleBounce.h"
#include "core/tween/TweenCase.h"
#include "engine/objects/Component.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/ObjectId.h"
#include "engine/routines/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace Brakmor {

class PUBehavior;
class PUSettings;

class PUUIBehavior : public engine::Cloneable<PUUIBehavior> {
 public:
  static constexpr const char* LOCK_LABEL = "LEVEL {0}";
  static constexpr float ACTIVATE_DURATION = 0.3f;  // seconds
  // Icon alpha while a freeze runs.
  static constexpr float TIMER_ICON_ALPHA = 0.3f;

  engine::Weak<engine::Image> backgroundImage;
  engine::Weak<engine::Image> iconImage;
  engine::Weak<engine::GameObject> defaultElementsObjects;
  engine::Weak<engine::GameObject> amountContainerObject;
  engine::Weak<engine::Label> amountText;
  engine::Weak<engine::GameObject> amountPurchaseObject;
  engine::Weak<engine::GameObject> busyStateVisualsObject;
  engine::Weak<engine::GameObject> selectedOutlineObject;
  engine::Weak<engine::GameObject> timerObject;
  engine::Weak<engine::Label> timerText;
  engine::Weak<engine::Image> timerBackground;
  engine::Weak<engine::GameObject> lockStateObject;
  engine::Weak<engine::Label> lockText;
  engine::Weak<engine::Button> button;
  SimpleBounce bounce;

  void Initialise(PUBehavior& behavior);
  virtual void ApplyVisuals();
  void Redraw();
  // Locked while `levelNumber` (1-based) is below the booster's level.
  void SetBlockState(int levelNumber);
  void Activate();
  void Disable();
  void OnLevelFinished();
  void OnButtonClicked();
  virtual void RedrawBusyVisuals(bool state);

  PUBehavior* Behavior() const { return behavior; }
  const PUSettings* Settings() const { return settings; }
  bool IsActive() const { return isActive; }
  bool IsLocked() const { return isLocked; }
  bool IsTimerActive() const { return isTimerActive; }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnCloned(const engine::CloneMap& map) override;

 private:
  engine::Routine TimerRoutine();
  void EndTimerVisuals();
  void SetIconAlpha(float alpha);

  PUBehavior* behavior = nullptr;
  const PUSettings* settings = nullptr;
  bool isTimerActive = false;
  engine::RoutineHandle timerRoutine;
  TweenCaseRef activateCase;
  bool isActive = false;
  bool isLocked = false;
};

}  // namespace Brakmor
