/*
 * Subscribes to a GameplayTimer while shown and redraws the label, its colour and its beat from
 * each time span received. OnTimeChanged only draws; OnSecondPassed, the event's handler, draws
 * and then may tick, so the first write made by Show is silent. The token belongs to the timer
 * that issued it and is removed from that same timer.
 */
#include "ui/game/TimerVisualiser.h"

#include <cstdio>

#include "core/audio/AudioController.h"
#include "core/tween/TransformTweenCases.h"
#include "core/tween/TweenExtensions.h"
#include "engine/objects/GameObject.h"
#include "game/GameController.h"

namespace Brakmor {

void TimerVisualiser::Show(GameplayTimer& shown) {
  // Show can be called while a timer is already followed; without this removal each second would
  // be handled twice.
  if (timer != nullptr) timer->OnTimeSpanChanged.Remove(timeChangedToken);
  timer = &shown;
  GetGameObject().SetActive(true);
  timeChangedToken = shown.OnTimeSpanChanged.Add([this](TimeSpan span) { OnSecondPassed(span); });
  OnTimeChanged(shown.CurrentTimeSpan());
}

void TimerVisualiser::Hide() {
  GetGameObject().SetActive(false);
  StopPulse();
  if (timer != nullptr) timer->OnTimeSpanChanged.Remove(timeChangedToken);
  timer = nullptr;
  timeChangedToken = 0;
}

void TimerVisualiser::SetFreezeFillAmount(float t) {
  if (SlicedFilledImage* image = fillImage.Get()) image->SetFillAmount(t);
}

void TimerVisualiser::OnTimeChanged(TimeSpan timeSpan) {
  engine::Label* text = timerText.Get();
  if (text == nullptr) return;
  text->SetText(Format(timeSpan));
  const bool runningOut = IsRunningOut(timeSpan);
  text->color = runningOut ? warningColor : defaultColor;
  StopPulse();
  // At exactly zero the text keeps the warning colour, but no further beat starts.
  if (runningOut && timeSpan.TotalSeconds() > 0.0) {
    pulseCase = DOPushScale(text->GetTransform(), PULSE_SCALE, 1.0f, PULSE_DURATION * 0.35f, PULSE_DURATION * 0.65f,
                            Ease::Type::QuadOut, Ease::Type::QuadIn);
  }
}

void TimerVisualiser::OnSecondPassed(TimeSpan timeSpan) {
  OnTimeChanged(timeSpan);
  // Only the countdown of a level in play ticks (one left through the pause
  // page runs out in the menu, unheard); with the sound switched off there
  // is nothing to hear.
  const bool ticks = IsRunningOut(timeSpan) && timeSpan.TotalSeconds() >= 1.0 && GameController::IsGameActive();
  if (ticks && AudioController::GetVolume(AudioType::Sound) > 0.0f) {
    AudioController::PlaySound(AudioController::AudioClips().countdownTick);
  }
}

void TimerVisualiser::StopPulse() {
  TweenExtensions::KillActive(pulseCase);
  if (engine::Label* text = timerText.Get()) text->GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
}

// The extra second allows for the display dropping fractions: 10.9 s still reads 00:10 and counts
// as running out, while 11.0 s reads 00:11 and does not.
bool TimerVisualiser::IsRunningOut(TimeSpan timeSpan) { return timeSpan.TotalSeconds() < WARNING_SECONDS + 1.0; }

std::string TimerVisualiser::Format(TimeSpan timeSpan) {
  char text[8];
  std::snprintf(text, sizeof text, "%02d:%02d", timeSpan.Minutes(), timeSpan.Seconds());
  return text;
}

}  // namespace Brakmor
