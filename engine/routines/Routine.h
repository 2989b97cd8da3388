#pragma once
// Deferred routines written as C++20 coroutines:
//
//   engine::Routine Blink(Lamp& lamp) {
//     while (true) {
//       lamp.Toggle();
//       co_await engine::WaitSeconds{0.5f};
//     }
//   }
//   host.StartRoutine(Blink(lamp));
//
// A routine is started by a host component (Component::StartRoutine) and is
// resumed by the engine once per frame, after Update, when its wait is over.
#include <coroutine>
#include <cstdint>
#include <functional>
#include <utility>

namespace engine {

// Resume in the next frame.
struct NextFrame {};
// Resume once this many seconds of scaled game time have passed.
struct WaitSeconds {
  float seconds;
};
// Resume once this many seconds of real (unscaled) time have passed.
struct WaitSecondsRealtime {
  float seconds;
};
// Resume in the first frame in which the condition holds (checked each frame).
struct WaitUntil {
  std::function<bool()> condition;
};

// What a suspended routine waits for.
struct RoutineWait {
  enum class Kind { NextFrame, GameTime, RealTime, Condition } kind = Kind::NextFrame;
  int frame = 0;        // the frame it suspended in; no wait ends in that frame
  float until = 0.0f;   // GameTime / RealTime: the clock value to reach
  std::function<bool()> condition;
};

// Names one started routine, for stopping it.
struct RoutineHandle {
  std::uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
  bool operator==(const RoutineHandle&) const = default;
};

class Routine {
 public:
  struct promise_type {
    RoutineWait wait;

    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();

    std::suspend_always await_transform(NextFrame);
    std::suspend_always await_transform(WaitSeconds w);
    std::suspend_always await_transform(WaitSecondsRealtime w);
    std::suspend_always await_transform(WaitUntil w);
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    if (this != &other) {
      Reset();
      handle = std::exchange(other.handle, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() { Reset(); }

  bool Valid() const { return static_cast<bool>(handle); }
  bool Done() const { return !handle || handle.done(); }
  // Runs the body up to its next wait (or its end).
  void Resume() {
    if (!Done()) handle.resume();
  }
  // Whether the wait it is suspended on is over.
  bool Ready() const;

 private:
  explicit Routine(Handle h) : handle(h) {}
  void Reset() {
    if (handle) handle.destroy();
    handle = {};
  }
  Handle handle;
};

}  // namespace engine
