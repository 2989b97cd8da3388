#include "ui/game/TimerVisualiser.h"

#include <cstdio>

#include "engine/objects/GameObject.h"

namespace Brakmor {

void TimerVisualiser::Show(GameplayTimer& shown) {
  if (timer != nullptr) timer->OnTimeSpanChanged.Remove(timeChangedToken);
  timer = &shown;
  GetGameObject().SetActive(true);
  timeChangedToken = shown.OnTimeSpanChanged.Add([this](TimeSpan span) { OnTimeChanged(span); });
  OnTimeChanged(shown.CurrentTimeSpan());
}

void TimerVisualiser::Hide() {
  GetGameObject().SetActive(false);
  if (timer != nullptr) timer->OnTimeSpanChanged.Remove(timeChangedToken);
  timer = nullptr;
  timeChangedToken = 0;
}

void TimerVisualiser::SetFreezeFillAmount(float t) {
  if (SlicedFilledImage* image = fillImage.Get()) image->SetFillAmount(t);
}

void TimerVisualiser::OnTimeChanged(TimeSpan timeSpan) {
  if (engine::Label* text = timerText.Get()) text->SetText(Format(timeSpan));
}

std::string TimerVisualiser::Format(TimeSpan timeSpan) {
  char text[8];
  std::snprintf(text, sizeof text, "%02d:%02d", timeSpan.Minutes(), timeSpan.Seconds());
  return text;
}

}  // namespace Brakmor
