#include "ui/complete/UIComplete.h"

#include "core/audio/AudioController.h"
#include "core/particles/ParticlesController.h"
#include "economy/lives/LivesManager.h"
#include "game/GameController.h"
#include "game/GameParticles.h"
#include "game/LevelController.h"
#include "ui/NotchSaveArea.h"
#include "ui/Overlay.h"
#include "ui/UIController.h"

namespace Brakmor {
namespace {

constexpr float POP_MULTIPLIER = 1.1f;
constexpr float POP_DURATION = 0.5f;
constexpr float BUTTON_MULTIPLIER = 1.05f;
constexpr float BUTTON_DURATION = 0.25f;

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
  nextLevelButtonScaleAnimation.Hide(POP_MULTIPLIER, POP_DURATION, 0.0f, true);
  homeButtonScaleAnimation.Hide(POP_MULTIPLIER, POP_DURATION, 0.0f, true);
  SetButtonsInteractable(false);
  engine::Weak<UIComplete> self(this);
  backgroundFade.Show(FADE_DURATION, 0.0f, false, [self] {
    if (UIComplete* page = self.Get()) UIController::OnPageOpened(*page);
  });
  levelCompleteLabel.Show(POP_MULTIPLIER, POP_DURATION);
  // Confetti rains over the page as it opens.
  if (ParticleCase* confetti = ParticlesController::PlayParticle(GameParticles::LEVEL_COMPLETE)) {
    confetti->SetTarget(GetTransform(), glm::vec3(0.0f));
  }
  // No coin reward yet: the buttons come straight after the title.
  homeButtonScaleAnimation.Show(BUTTON_MULTIPLIER, BUTTON_DURATION, BUTTONS_DELAY);
  nextLevelButtonScaleAnimation.Show(BUTTON_MULTIPLIER, BUTTON_DURATION, BUTTONS_DELAY);
  SetButtonsInteractable(true);
}

void UIComplete::PlayHideAnimation() { UIController::OnPageClosed(*this); }

void UIComplete::NextLevelButton() {
  if (AuthoredLevelsUsedUp()) {
    HomeButton();
    return;
  }
  AudioController::PlaySound(AudioController::AudioClips().buttonSound);
  SetButtonsInteractable(false);
  BehindTheOverlay([] { GameController::LoadNextLevel({}); });
}

void UIComplete::HomeButton() {
  AudioController::PlaySound(AudioController::AudioClips().buttonSound);
  // Without random levels the menu offers the last authored level again,
  // whichever button left the last one.
  if (AuthoredLevelsUsedUp()) LevelController::ClampMaxReachedLevel();
  SetButtonsInteractable(false);
  BehindTheOverlay([] { GameController::ReturnToMenu(); });
  // The life the level cost comes back with a win taken home.
  LivesManager::AddLife();
}

bool UIComplete::AuthoredLevelsUsedUp() {
  const LevelDatabase* database = LevelController::Database();
  return !GameController::Data().InfiniteLevels() && database != nullptr &&
         LevelController::MaxReachedLevelIndex() >= database->AmountOfLevels();
}

void UIComplete::SetButtonsInteractable(bool interactable) {
  for (engine::Button* button : {homeButton.Get(), nextLevelButton.Get()}) {
    if (button != nullptr) button->interactable = interactable;
  }
}

}  // namespace Brakmor
