/*
 * Opens and closes the panel with two tweens, one for the dimming and one for the card. Show
 * activates the object, and the first activation runs Awake, which records the open state and
 * hooks up the buttons; enabling and disabling add it to and remove it from LivesManager. Both
 * ways of closing, by button or after a video, go through Hide and Close, and the object is
 * switched off when the card has slid out. isOpened guards repeated calls and keeps the shared
 * openedStack in step.
 */
#include "ui/lives/AddLivesPanel.h"

#include "ads/AdsManager.h"
#include "core/audio/AudioController.h"
#include "core/tween/Ease.h"
#include "core/tween/TweenExtensions.h"
#include "core/tween/ui/GraphicTweenCases.h"
#include "core/tween/ui/RectTransformTweenCases.h"
#include "economy/lives/LivesManager.h"
#include "engine/objects/GameObject.h"

namespace Brakmor {
namespace {

constexpr engine::Color CLEAR{0.0f, 0.0f, 0.0f, 0.0f};

}  // namespace

void AddLivesPanel::Awake() {
  if (engine::Image* background = backgroundImage.Get()) backColor = background->color;
  if (engine::RectTransform* card = panel.Get()) {
    showPos = glm::vec3(card->AnchoredPosition(), card->GetTransform().LocalPosition().z);
  }
  if (engine::Button* watch = button.Get()) watch->onClick.Add([this] { OnButtonClick(); });
  if (engine::Button* close = closeButton.Get()) {
    close->onClick.Add([this] {
      AudioController::PlaySound(AudioController::AudioClips().buttonSound);
      Hide();
    });
  }
}

void AddLivesPanel::OnEnable() { LivesManager::AddPanel(*this); }

void AddLivesPanel::OnDisable() { LivesManager::RemovePanel(*this); }

void AddLivesPanel::OnDestroy() {
  // Repeats what OnDisable does, so the manager has to accept a panel it has already dropped.
  LivesManager::RemovePanel(*this);
  // A panel that goes away open is no longer open.
  if (isOpened) --openedStack;
  isOpened = false;
}

void AddLivesPanel::Show(SimpleBoolCallback onPanelClosed) {
  // Must come before the card is moved: Awake reads the laid-out position, and after the jump to
  // hidePos it would record the closed place as the open one.
  GetGameObject().SetActive(true);  // wakes the panel the first time
  // A closing slide may still be running and would pull the card and colour the other way.
  TweenExtensions::KillActive(backgroundCase);
  TweenExtensions::KillActive(panelCase);
  if (engine::Image* background = backgroundImage.Get()) {
    background->color = CLEAR;
    backgroundCase = DOColor(*background, backColor, ANIMATION_DURATION);
  }
  if (engine::RectTransform* card = panel.Get()) {
    card->SetAnchoredPosition(glm::vec2(hidePos));
    panelCase = DOAnchoredPosition(*card, showPos, ANIMATION_DURATION)->SetEasing(Ease::Type::SineOut);
  }
  // Opened again before it closed: still one open panel.
  if (!isOpened) ++openedStack;
  isOpened = true;
  // Showing an open panel again replaces the earlier callback, which then hears nothing.
  onPanelClosedCallback = std::move(onPanelClosed);
}

void AddLivesPanel::OnButtonClick() {
  if (!isOpened) return;
  engine::Weak<AddLivesPanel> self(this);
  AdsManager::ShowRewardBasedVideo(
      [self](bool watched) {
        AddLivesPanel* panel = self.Get();
        if (panel == nullptr || !panel->isOpened) return;
        if (watched) {
          LivesManager::AddLife();
          if (panel->lifeRecievedAudio) AudioController::PlaySound(panel->lifeRecievedAudio);
          // Taken out and cleared first, so the Hide below has no owner left to tell false after
          // it heard true. This call runs while the panel still counts as open.
          SimpleBoolCallback callback = std::move(panel->onPanelClosedCallback);
          panel->onPanelClosedCallback.Clear();
          callback.Invoke(true);
        }
        panel->Hide();
      },
      true);
}

void AddLivesPanel::Hide() {
  if (!isOpened) return;  // a second close of a closing panel
  // Closed before the owner is told, so a callback that checks IsPanelOpened no longer counts this
  // panel, and one that calls Show is not undone.
  Close();
  SimpleBoolCallback callback = std::move(onPanelClosedCallback);
  onPanelClosedCallback.Clear();
  callback.Invoke(false);
}

void AddLivesPanel::Close() {
  isOpened = false;
  --openedStack;
  TweenExtensions::KillActive(backgroundCase);
  TweenExtensions::KillActive(panelCase);
  if (engine::Image* background = backgroundImage.Get()) {
    backgroundCase = DOColor(*background, CLEAR, ANIMATION_DURATION);
  }
  engine::RectTransform* card = panel.Get();
  // With no card there is no slide whose end could switch the object off.
  if (card == nullptr) {
    GetGameObject().SetActive(false);
    return;
  }
  engine::Weak<AddLivesPanel> self(this);
  panelCase = DOAnchoredPosition(*card, hidePos, ANIMATION_DURATION)->SetEasing(Ease::Type::SineIn)->OnComplete([self] {
    // A panel reopened during the slide stays active.
    if (AddLivesPanel* closed = self.Get(); closed != nullptr && !closed->isOpened) {
      closed->GetGameObject().SetActive(false);
    }
  });
}

void AddLivesPanel::SetLivesCount(int count) {
  if (engine::Label* text = livesAmountText.Get()) text->SetText(std::to_string(count));
}

void AddLivesPanel::SetTime(const std::string& time) {
  if (engine::Label* text = timeText.Get()) text->SetText(time);
}

}  // namespace Brakmor
