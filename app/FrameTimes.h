#pragma once
// The last frames' times, for judging smoothness where the frame interval is
// the display's (the browser): how long the game worked on each frame and
// how long each frame lasted from the previous one, in milliseconds.
#include <cstddef>
#include <vector>

#include <nlohmann/json.hpp>

namespace Brakmor {

class FrameTimes {
 public:
  explicit FrameTimes(std::size_t kept) : kept(kept) {}
  void Add(double workMs, double intervalMs);
  // {"frames", "work", "interval"} over the frames kept (the newest `kept`),
  // each of the two {"meanMs", "medianMs", "p95Ms", "maxMs"}.
  nlohmann::json Summary() const;
  void Clear();

 private:
  struct Sample {
    double workMs;
    double intervalMs;
  };
  std::size_t kept;
  std::vector<Sample> samples;  // a ring once full
  std::size_t next = 0;
};

}  // namespace Brakmor
