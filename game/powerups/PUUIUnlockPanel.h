#pragma once
// The popup that announces the boosters unlocked at this level, one page
// each: the booster's icon pops in over its description. Closing a page
// turns to the next; closing the last one closes the popup and only then
// marks every announced booster unlocked (the booster tutorials start from
// that). The board takes no taps while it is open.
#include <vector>

#include "core/tween/TweenCase.h"
#include "engine/objects/Component.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/ObjectId.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "ui/IPopupWindow.h"

namespace Brakmor {

class PUSettings;

class PUUIUnlockPanel final : public engine::Component, public IPopupWindow {
 public:
  static constexpr float PREVIEW_START_SCALE = 0.6f;
  static constexpr float PREVIEW_POP_DURATION = 0.25f;  // seconds

  engine::Weak<engine::GameObject> powerUpPanel;
  engine::Weak<engine::Image> powerUpPurchasePreview;
  engine::Weak<engine::Label> powerUpPurchaseDescriptionText;
  engine::Weak<engine::Button> closeButton;

  // The settings must outlive the popup (the booster database's do).
  void Show(std::vector<const PUSettings*> unlockedPowerUps);
  void PreparePage(int index);
  void ClosePanel();

  bool IsOpened() const override;
  const std::vector<const PUSettings*>& UnlockedPowerUps() const { return unlockedPowerUps; }
  int PageIndex() const { return pageIndex; }

 protected:
  void Awake() override;

 private:
  std::vector<const PUSettings*> unlockedPowerUps;
  int pageIndex = 0;
  TweenCaseRef previewCase;
};

}  // namespace Brakmor
