/*
 * Answers time queries from the running engine's clock, which is looked up anew on each call.
 * Inside a fixed step the deltas and the game time switch to the step's values, so the same code
 * can run in a frame or in a step.
 */
#include "engine/time/Time.h"

#include <algorithm>

#include "engine/loop/Engine.h"

namespace engine {

Clock& Time::Current() {
  // Without an engine (plain unit tests of a record) the clocks read zero.
  static Clock idle;
  // The fallback is one shared object, so a value set while no engine runs is still there on later
  // calls.
  Engine* engine = Engine::Current();
  return engine ? engine->GetClock() : idle;
}

float Time::DeltaTime() {
  const Clock& c = Current();
  return c.inFixedStep ? c.fixedDeltaTime : c.deltaTime;
}
float Time::UnscaledDeltaTime() {
  const Clock& c = Current();
  return c.inFixedStep ? c.fixedDeltaTime : c.unscaledDeltaTime;
}
float Time::FixedDeltaTime() { return Current().fixedDeltaTime; }
// The floor keeps the step length above zero.
void Time::SetFixedDeltaTime(float seconds) { Current().fixedDeltaTime = std::max(seconds, 0.0001f); }
float Time::TimeScale() { return Current().timeScale; }
// A negative scale becomes 0, which pauses scaled time instead of reversing it.
void Time::SetTimeScale(float scale) { Current().timeScale = std::max(scale, 0.0f); }
float Time::MaximumDeltaTime() { return Current().maximumDeltaTime; }
void Time::SetMaximumDeltaTime(float seconds) { Current().maximumDeltaTime = std::max(seconds, 0.0001f); }
float Time::GameTime() {
  const Clock& c = Current();
  return c.inFixedStep ? c.fixedTime : c.gameTime;
}
float Time::UnscaledTime() { return Current().unscaledTime; }
// Kept as a double and narrowed only here: near 20000 s neighbouring floats are about 2 ms apart.
float Time::RealtimeSinceStartup() { return static_cast<float>(Current().realtime); }
float Time::FixedTime() { return Current().fixedTime; }
int Time::FrameCount() { return Current().frameCount; }
bool Time::InFixedTimeStep() { return Current().inFixedStep; }

}  // namespace engine
