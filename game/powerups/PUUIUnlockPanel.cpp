/*
 * Steps through a list of booster settings in one panel, where the same close button both turns
 * pages and finishes. Show stores the list and opens on page 0, PreparePage fills the widgets for
 * one index, and ClosePanel counts pageIndex up until it passes the end. The final close hides the
 * panel at once but leaves the closing notice and the unlocks to the next frame.
 */
#include "game/powerups/PUUIUnlockPanel.h"

#include "core/tween/TransformTweenCases.h"
#include "core/tween/Tween.h"
#include "core/tween/TweenExtensions.h"
#include "game/powerups/PUController.h"
#include "game/powerups/PUIcons.h"
#include "game/powerups/PUSettings.h"
#include "ui/UIController.h"

namespace Brakmor {

void PUUIUnlockPanel::Awake() {
  if (engine::Button* close = closeButton.Get()) close->onClick.Add([this] { ClosePanel(); });
}

bool PUUIUnlockPanel::IsOpened() const {
  const engine::GameObject* panel = powerUpPanel.Get();
  return panel != nullptr && panel->ActiveSelf();
}

void PUUIUnlockPanel::Show(std::vector<const PUSettings*> list) {
  unlockedPowerUps = std::move(list);
  if (engine::GameObject* panel = powerUpPanel.Get()) panel->SetActive(true);
  pageIndex = 0;
  PreparePage(0);
  UIController::OnPopupWindowOpened(*this);
}

void PUUIUnlockPanel::PreparePage(int index) {
  // An empty list also ends here: the panel opens with its old content and the first close ends
  // it.
  if (index < 0 || index >= static_cast<int>(unlockedPowerUps.size())) return;
  const PUSettings& settings = *unlockedPowerUps[static_cast<size_t>(index)];
  if (engine::Label* text = powerUpPurchaseDescriptionText.Get()) text->SetText(settings.Description());
  engine::Image* preview = powerUpPurchasePreview.Get();
  if (preview == nullptr) return;
  PUIcons::Show(preview, settings.Icon());
  engine::Transform& t = preview->GetTransform();
  // A pop still running from the page before would go on scaling the same icon against the new
  // one.
  TweenExtensions::KillActive(previewCase);
  t.SetLocalScale({PREVIEW_START_SCALE, PREVIEW_START_SCALE, 1.0f});
  previewCase = DOScale(t, 1.0f, PREVIEW_POP_DURATION)->SetEasing(Ease::Type::BackOut);
}

void PUUIUnlockPanel::ClosePanel() {
  ++pageIndex;
  // With two boosters, the first close makes pageIndex 1 and shows the second; the next makes it 2
  // and closes the panel.
  if (pageIndex < static_cast<int>(unlockedPowerUps.size())) {
    PreparePage(pageIndex);
    return;
  }
  if (engine::GameObject* panel = powerUpPanel.Get()) panel->SetActive(false);
  // The board hears of it in the next frame (the closing tap is not also a
  // tap on the board under it), and the boosters are unlocked after that.
  engine::Weak<PUUIUnlockPanel> self(this);
  // The callback gets its own copy, since a Show before or during it would replace the member
  // list.
  const std::vector<const PUSettings*> unlocked = unlockedPowerUps;
  Tween::NextFrame([self, unlocked] {
    PUUIUnlockPanel* popup = self.Get();
    if (popup == nullptr) return;
    UIController::OnPopupWindowClosed(*popup);
    for (const PUSettings* settings : unlocked) PUController::UnlockPowerUp(settings->Type());
  });
}

}  // namespace Brakmor
