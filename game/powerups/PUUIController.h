#pragma once
// The booster bar of the game page: one button per booster of the power-up
// controller, in its order, copied from a template into the bar's row; the
// purchase and unlock popups; and the floating message that rises over the
// bar when a booster is used. The power-up controller builds it once
// (Initialise) and reaches it through PUController::PowerUpsUIController;
// the level flow tells it when levels start and finish.
#include <string>
#include <vector>

#include "core/tween/Ease.h"
#include "core/tween/TweenCase.h"
#include "engine/objects/Component.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/ObjectId.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/powerups/PUType.h"
#include "game/powerups/PUUIBehavior.h"
#include "game/powerups/PUUIPurchasePanel.h"
#include "game/powerups/PUUIUnlockPanel.h"

namespace Brakmor {

class PUBehavior;
class PUController;

class PUUIController : public engine::Component {
 public:
  // How far the floating message rises, canvas units.
  static constexpr float FLOATING_TEXT_RISE = 50.0f;

  engine::Weak<engine::RectTransform> containerTransform;
  // An inactive button carrying a PUUIBehavior, copied once per booster.
  engine::Weak<engine::GameObject> itemTemplate;
  engine::Weak<engine::RectTransform> floatingTextRectTransform;
  engine::Weak<engine::Label> floatingText;
  float floatingTextDelay = 1.0f;  // seconds of the rise
  Ease::Type floatingTextEasing = Ease::Type::QuartOut;
  engine::Weak<PUUIPurchasePanel> powerUpPurchasePanel;
  engine::Weak<PUUIUnlockPanel> powerUpUnlockPanel;

  void Initialise(PUController& powerUpController);
  // `levelNumber` is 1-based.
  void OnLevelStarted(int levelNumber);
  void OnLevelFinished();
  void OnPowerUpUsed(PUBehavior& powerUpBehavior);
  void RedrawPanels();
  void SpawnFloatingText(const std::string& text);

  void HidePanels();
  void HidePanel(PUType type);
  void ShowPanels();
  void ShowPanel(PUType type);
  // The first button of that booster, or nullptr.
  PUUIBehavior* GetPanel(PUType type) const;

  PUUIPurchasePanel* PowerUpPurchasePanel() const { return powerUpPurchasePanel.Get(); }
  PUUIUnlockPanel* PowerUpUnlockPanel() const { return powerUpUnlockPanel.Get(); }
  std::vector<PUUIBehavior*> UIBehaviors() const;

 protected:
  // Buttons whose booster changed are redrawn once per frame.
  void Update() override;
  void OnDestroy() override;

 private:
  PUController* powerUpController = nullptr;
  std::vector<engine::Weak<PUUIBehavior>> uiBehaviors;
  float defaultFloatingTextWidth = 0.0f;
  glm::vec2 defaultFloatingTextPosition{0.0f};
  TweenCaseRef floatingTextTweenCase;
  engine::Weak<engine::RectTransform> rectTransform;
};

}  // namespace Brakmor
