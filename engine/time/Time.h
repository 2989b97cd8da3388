#pragma once
// The clocks of the running engine, all in seconds.
//
// A frame's interval is clamped to MaximumDeltaTime to give
// UnscaledDeltaTime, which TimeScale multiplies to give DeltaTime: a long
// stall advances the game and its real-time animations by one bounded step,
// and only RealtimeSinceStartup keeps the whole interval. The fixed-step
// clock advances in steps of FixedDeltaTime from an accumulator of scaled
// time, so a time scale of 0 runs no physics steps and a step length of 10 s
// runs none during a short hold. Inside a fixed step DeltaTime and GameTime
// answer the step's values.
#include <cstdint>

namespace engine {

struct Clock {
  float timeScale = 1.0f;
  float fixedDeltaTime = 0.02f;
  float maximumDeltaTime = 1.0f / 3.0f;

  float deltaTime = 0.0f;          // scaled, this frame
  float unscaledDeltaTime = 0.0f;  // frame interval, clamped
  float gameTime = 0.0f;           // scaled time since start
  float unscaledTime = 0.0f;       // sum of the clamped intervals
  double realtime = 0.0;           // real seconds since start
  float fixedTime = 0.0f;          // fixed-step clock
  double accumulator = 0.0;
  int frameCount = 0;
  bool inFixedStep = false;
};

class Time {
 public:
  static float DeltaTime();
  static float UnscaledDeltaTime();
  static float FixedDeltaTime();
  static void SetFixedDeltaTime(float seconds);
  static float TimeScale();
  static void SetTimeScale(float scale);
  static float MaximumDeltaTime();
  static void SetMaximumDeltaTime(float seconds);

  static float GameTime();
  static float UnscaledTime();
  static float RealtimeSinceStartup();
  static float FixedTime();
  static int FrameCount();
  static bool InFixedTimeStep();

  // The clock of the running engine (tests and the frame loop use it).
  static Clock& Current();
};

}  // namespace engine
