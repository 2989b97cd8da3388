#include "ui/complete/UIComplete.h"

#include "game/GameController.h"
#include "ui/NotchSaveArea.h"
#include "ui/Overlay.h"
#include "ui/UIController.h"

namespace Brakmor {
namespace {

constexpr float kPopMultiplier = 1.1f;
constexpr float kPopDuration = 0.5f;
constexpr float kButtonMultiplier = 1.05f;
constexpr float kButtonDuration = 0.25f;

// Covers the screen, closes the page, runs `change` and uncovers.
void BehindTheOverlay(void (*change)()) {
  Overlay::Show(UIComplete::OVERLAY_DURATION, [change] {
    UIController::DisablePage<UIComplete>();
    change();
    Overlay::Hide(UIComplete::OVERLAY_DURATION, {});
  });
}

}  // namespace

void UIComplete::Init() {
  if (engine::Button* home = homeButton.Get()) home->onClick.Add([this] { HomeButton(); });
  if (engine::Button* next = nextLevelButton.Get()) next->onClick.Add([this] { NextLevelButton(); });
  if (engine::RectTransform* safe = safeAreaTransform.Get()) NotchSaveArea::RegisterRectTransform(*safe);
}

void UIComplete::PlayShowAnimation() {
  nextLevelButtonScaleAnimation.Hide(kPopMultiplier, kPopDuration, 0.0f, true);
  homeButtonScaleAnimation.Hide(kPopMultiplier, kPopDuration, 0.0f, true);
  SetButtonsInteractable(false);
  engine::Weak<UIComplete> self(this);
  backgroundFade.Show(FADE_DURATION, 0.0f, false, [self] {
    if (UIComplete* page = self.Get()) UIController::OnPageOpened(*page);
  });
  levelCompleteLabel.Show(kPopMultiplier, kPopDuration);
  // No coin reward yet: the buttons come straight after the title.
  homeButtonScaleAnimation.Show(kButtonMultiplier, kButtonDuration, BUTTONS_DELAY);
  nextLevelButtonScaleAnimation.Show(kButtonMultiplier, kButtonDuration, BUTTONS_DELAY);
  SetButtonsInteractable(true);
}

void UIComplete::PlayHideAnimation() { UIController::OnPageClosed(*this); }

void UIComplete::NextLevelButton() {
  SetButtonsInteractable(false);
  BehindTheOverlay([] { GameController::LoadNextLevel({}); });
}

void UIComplete::HomeButton() {
  SetButtonsInteractable(false);
  BehindTheOverlay([] { GameController::ReturnToMenu(); });
}

void UIComplete::SetButtonsInteractable(bool interactable) {
  for (engine::Button* button : {homeButton.Get(), nextLevelButton.Get()}) {
    if (button != nullptr) button->interactable = interactable;
  }
}

}  // namespace Brakmor
