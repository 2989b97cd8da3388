#include "app/FrameTimes.h"

#include <algorithm>

namespace Brakmor {

void FrameTimes::Add(double workMs, double intervalMs) {
  if (kept == 0) return;
  if (samples.size() < kept) {
    samples.push_back({workMs, intervalMs});
    return;
  }
  samples[next] = {workMs, intervalMs};
  next = (next + 1) % kept;
}

nlohmann::json FrameTimes::Summary() const {
  nlohmann::json out = {{"frames", samples.size()}};
  if (samples.empty()) return out;
  std::vector<double> work;
  double workSum = 0.0, intervalSum = 0.0, intervalMax = 0.0;
  for (const Sample& s : samples) {
    work.push_back(s.workMs);
    workSum += s.workMs;
    intervalSum += s.intervalMs;
    intervalMax = std::max(intervalMax, s.intervalMs);
  }
  std::sort(work.begin(), work.end());
  const double n = static_cast<double>(samples.size());
  out["workMeanMs"] = workSum / n;
  out["workP95Ms"] = work[std::min(work.size() - 1, static_cast<std::size_t>(0.95 * n))];
  out["workMaxMs"] = work.back();
  out["intervalMeanMs"] = intervalSum / n;
  out["intervalMaxMs"] = intervalMax;
  return out;
}

void FrameTimes::Clear() {
  samples.clear();
  next = 0;
}

}  // namespace Brakmor
