#pragma once
// The countdown display of the game page: the time left as mm:ss, kept
// current while shown by listening to the stage's timer, and a bar that
// shows how much of a running timer freeze is left. From the moment it
// reads 00:10 the time turns red and beats once a second, and from 00:10 to
// 00:01 each beat comes with a soft tick (the last second ends in the
// time-up sound instead). A held countdown neither beats nor ticks: its
// seconds stand still. The timer must outlive the time it is shown (the
// level controller owns it for the scene's life).
#include <string>

#include "core/common/TimeSpan.h"
#include "core/tween/TweenCase.h"
#include "engine/math/Color.h"
#include "engine/events/Event.h"
#include "engine/objects/Component.h"
#include "engine/objects/ObjectId.h"
#include "engine/ui/Label.h"
#include "game/GameplayTimer.h"
#include "ui/SlicedFilledImage.h"

namespace Brakmor {

class TimerVisualiser : public engine::Cloneable<TimerVisualiser> {
 public:
  static constexpr int WARNING_SECONDS = 10;
  static constexpr float PULSE_SCALE = 1.22f;
  static constexpr float PULSE_DURATION = 0.4f;  // seconds, the beat up and down

  engine::Weak<engine::Label> timerText;
  engine::Color defaultColor = engine::Color::White();
  engine::Color warningColor{1.0f, 0.32f, 0.32f, 1.0f};
  engine::Weak<SlicedFilledImage> fillImage;

  // Shows the display, follows `timer` and writes its time at once.
  void Show(GameplayTimer& timer);
  // Hides the display and stops following the timer.
  void Hide();
  // 0 .. 1 of the freeze bar.
  void SetFreezeFillAmount(float t);
  void OnTimeChanged(TimeSpan timeSpan);

  // Two-digit minutes and seconds fields: 75 s -> "01:15".
  static std::string Format(TimeSpan timeSpan);
  // The time reads WARNING_SECONDS or less.
  static bool IsRunningOut(TimeSpan timeSpan);

 private:
  // A second of the followed timer has gone by.
  void OnSecondPassed(TimeSpan timeSpan);
  // Ends a beat under way and puts the time back at its own size.
  void StopPulse();

  GameplayTimer* timer = nullptr;
  engine::EventToken timeChangedToken = 0;
  TweenCaseRef pulseCase;
};

}  // namespace Brakmor
