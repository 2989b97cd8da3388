/*
 * Draws a lives counter from what the lives manager pushes into it: the counter registers while
 * enabled, gets its settings once through Init, then receives counts, times and the infinite
 * state. Counts and times that arrive before Init are dropped. Changes of the time label end in
 * SetTextSize, which fits the text to the room beside the add button, so the button's visibility
 * has to be settled first.
 */
#include "economy/lives/LivesIndicator.h"

#include <string>

#include "core/tween/TweenExtensions.h"
#include "core/tween/ui/UITweenCases.h"
#include "economy/lives/ILivesPanel.h"
#include "economy/lives/LivesManager.h"
#include "engine/ui/RectTransform.h"

namespace Brakmor {

void LivesIndicator::Init(const LivesData& settings) {
  if (isInitialised) return;
  isInitialised = true;
  // Only the pointer is kept: the settings must outlive the counter.
  data = &settings;
  engine::Button* add = addButton.Get();
  if (add == nullptr) return;
  add->GetGameObject().SetActive(addLivesPanel != nullptr);
  // The panel has to be assigned before Init, as the click is wired only here.
  if (addLivesPanel != nullptr) add->onClick.Add([this] { addLivesPanel->Show({}); });
}

void LivesIndicator::Show() {
  engine::CanvasGroup* group = canvasGroup.Get();
  if (group == nullptr) return;
  TweenExtensions::KillActive(fadeCase);
  group->alpha = 0.0f;
  fadeCase = DOFade(*group, 1.0f, FADE_DURATION);
}

void LivesIndicator::Hide() {
  engine::CanvasGroup* group = canvasGroup.Get();
  if (group == nullptr) return;
  TweenExtensions::KillActive(fadeCase);
  fadeCase = DOFade(*group, 0.0f, FADE_DURATION);
}

void LivesIndicator::SetInfinite(bool infinite) {
  if (engine::GameObject* image = infinityImage.Get()) image->SetActive(infinite);
  if (engine::Label* count = livesCountText.Get()) count->GetGameObject().SetActive(!infinite);
}

void LivesIndicator::SetLivesCount(int count) {
  if (!isInitialised) return;
  if (engine::Label* text = livesCountText.Get()) text->SetText(std::to_string(count));
  if (engine::Button* add = addButton.Get()) {
    add->GetGameObject().SetActive(count != data->maxLivesCount && addLivesPanel != nullptr);
  }
  // The add button was hidden just above, so the full text can take its room.
  if (count == data->maxLivesCount) FullText();
}

void LivesIndicator::SetDuration(TimeSpan span) {
  if (!isInitialised) return;
  if (engine::Label* text = durationText.Get()) text->SetText(data->DurationText(span));
  SetTextSize(!AddButtonShown());
}

void LivesIndicator::FullText() {
  if (!isInitialised) return;
  if (engine::Label* text = durationText.Get()) text->SetText(data->fullText);
  SetTextSize(true);
}

void LivesIndicator::SetTextSize(bool fullPanel) {
  engine::Label* text = durationText.Get();
  if (text == nullptr) return;
  engine::RectTransform& rect = engine::RectTransform::Of(text->GetGameObject());
  const float left = TIME_LEFT;
  const float right = fullPanel ? TIME_RIGHT : TIME_RIGHT_BESIDE_ADD;
  rect.Stretch(left, right, 0.0f, 0.0f);
  // Taken once, before any shrinking. Later calls start again from this size, so a short text that
  // follows a long one is drawn large again.
  if (durationFontSize <= 0.0f) durationFontSize = text->fontSize;
  text->wrap = false;
  text->fontSize = durationFontSize;
  const engine::RectTransform* pill = rect.ParentRect();
  if (pill == nullptr) return;
  const float room = pill->SizeDelta().x - left - right;
  const float width = text->PreferredWidth();
  // The width was measured at the full size, so the size scales with the room: size 40, room 120
  // and width 160 give 30.
  if (room > 0.0f && width > room) text->fontSize = durationFontSize * room / width;
}

bool LivesIndicator::AddButtonShown() const {
  const engine::Button* add = addButton.Get();
  return add != nullptr && add->GetGameObject().ActiveSelf();
}

void LivesIndicator::OnEnable() { LivesManager::AddIndicator(*this); }

void LivesIndicator::OnDisable() { LivesManager::RemoveIndicator(*this); }

void LivesIndicator::OnDestroy() { LivesManager::RemoveIndicator(*this); }

}  // namespace Brakmor
