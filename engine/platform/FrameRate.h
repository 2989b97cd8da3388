#pragma once
// The frame rate the game asks for. The windowed loop paces itself to it;
// headless runs ignore it (they step a fixed interval as fast as they can).
namespace engine {

class FrameRate {
 public:
  // No target of the game's own: the loop runs as the display lets it.
  static constexpr int PLATFORM_DEFAULT = -1;

  // Frames per second, or PLATFORM_DEFAULT.
  static int Target();
  // A value below 1 means PLATFORM_DEFAULT.
  static void SetTarget(int framesPerSecond);
  // Seconds a frame should take at the target; 0 without one.
  static double FrameInterval();
  // Back to PLATFORM_DEFAULT.
  static void Reset();
};

}  // namespace engine
