/*
 * Runs the popup that sells one booster, either for currency or for a rewarded video. Show
 * remembers the booster's settings, fills the texts and pictures and reveals the one button that
 * fits its purchase option. That button asks PUController for a purchase or AdsManager for a
 * video, and success closes the popup. Opening is reported to UIController at once, closing a
 * frame later.
 */
#include "game/powerups/PUUIPurchasePanel.h"

#include <string>

#include "ads/AdsManager.h"
#include "core/audio/AudioController.h"
#include "core/tween/Tween.h"
#include "economy/CurrenciesController.h"
#include "engine/log/Format.h"
#include "game/powerups/PUController.h"
#include "game/powerups/PUIcons.h"
#include "game/powerups/PUSettings.h"
#include "ui/NotchSaveArea.h"
#include "ui/UIController.h"

namespace Brakmor {
namespace {

void PlayButtonSound() { AudioController::PlaySound(AudioController::AudioClips().buttonSound); }

void SetText(const engine::Weak<engine::Label>& label, const std::string& text) {
  if (engine::Label* l = label.Get()) l->SetText(text);
}

}  // namespace

void PUUIPurchasePanel::Awake() {
  // Both close buttons do the same, and a layout may leave either out.
  for (engine::Button* close : {smallCloseButton.Get(), bigCloseButton.Get()}) {
    if (close != nullptr) close->onClick.Add([this] { ClosePurchasePUPanel(); });
  }
  if (engine::Button* b = purchaseButton.Get()) b->onClick.Add([this] { PurchasePUButton(); });
  if (engine::Button* b = purchaseRVButton.Get()) b->onClick.Add([this] { PurchaseRVButton(); });
}

void PUUIPurchasePanel::Init() {
  if (engine::RectTransform* safe = safeAreaTransform.Get()) NotchSaveArea::RegisterRectTransform(*safe);
}

bool PUUIPurchasePanel::IsOpened() const {
  const engine::GameObject* panel = powerUpPurchasePanel.Get();
  // Reads the panel's own switch, so the popup still counts as opened while a parent object is
  // hidden.
  return panel != nullptr && panel->ActiveSelf();
}

void PUUIPurchasePanel::Show(const PUSettings& shown) {
  // The pointer is kept for the purchase buttons, so the settings must outlive the popup's use of
  // them.
  settings = &shown;
  if (CurrencyUIPanelSimple* coins = currencyPanel.Get()) coins->Init();
  if (engine::GameObject* panel = powerUpPurchasePanel.Get()) panel->SetActive(true);
  PUIcons::Show(powerUpPurchasePreview.Get(), shown.Icon());
  SetText(powerUpPurchaseTitleText, shown.Title().empty() ? DEFAULT_TITLE : shown.Title());
  SetText(powerUpPurchaseDescriptionText, shown.Description());
  SetText(powerUpPurchasePriceText, std::to_string(shown.Price()));
  SetText(powerUpPurchaseAmountText, engine::Format(AMOUNT_FORMAT, shown.PurchaseAmount()));
  if (engine::Image* icon = powerUpPurchaseIcon.Get()) {
    // With no such currency the icon keeps the picture it had.
    if (const Currency* currency = CurrenciesController::GetCurrency(shown.GetCurrencyType())) {
      icon->picture = currency->Icon();
      icon->shape = engine::Image::Shape::Picture;
    }
  }
  const bool withCoins = shown.IsCurrencyPurchaseType();
  if (engine::Button* b = purchaseButton.Get()) b->GetGameObject().SetActive(withCoins);
  if (engine::Button* b = purchaseRVButton.Get()) b->GetGameObject().SetActive(!withCoins);
  UIController::OnPopupWindowOpened(*this);
}

void PUUIPurchasePanel::PurchasePUButton() {
  PlayButtonSound();
  // A refused purchase leaves the popup open.
  if (settings != nullptr && PUController::PurchasePowerUp(settings->Type())) ClosePurchasePUPanel();
}

void PUUIPurchasePanel::PurchaseRVButton() {
  PlayButtonSound();
  if (settings == nullptr) return;
  // Type and amount are copied now because the video ends later, when the popup may show another
  // booster or be gone.
  const PUType type = settings->Type();
  const int amount = settings->PurchaseAmount();
  engine::Weak<PUUIPurchasePanel> self(this);
  AdsManager::ShowRewardBasedVideo(
      [self, type, amount](bool rewarded) {
        if (!rewarded) return;
        // The reward is granted before the popup is looked at, so a player who closed it during
        // the video still receives the boosters.
        PUController::AddPowerUp(type, amount);
        // A popup already closed is not closed again, which would report its closing twice.
        if (PUUIPurchasePanel* panel = self.Get(); panel != nullptr && panel->IsOpened()) panel->ClosePurchasePUPanel();
      },
      true);
}

void PUUIPurchasePanel::ClosePurchasePUPanel() {
  if (engine::GameObject* panel = powerUpPurchasePanel.Get()) panel->SetActive(false);
  // The board hears of it in the next frame: the tap that closed the popup
  // is not also a tap on the board under it.
  engine::Weak<PUUIPurchasePanel> self(this);
  Tween::NextFrame([self] {
    // If the popup was shown again before that frame, the closing is not reported, since
    // UIController would then take an open popup for a closed one.
    if (PUUIPurchasePanel* popup = self.Get(); popup != nullptr && !popup->IsOpened()) {
      UIController::OnPopupWindowClosed(*popup);
    }
  });
}

}  // namespace Brakmor
