/*
 * Keeps the newest frame times in a ring of fixed size and sums them up as JSON on request. Add is
 * cheap enough for every frame; the copying and sorting happen only in Summary.
 */
#include "app/FrameTimes.h"

#include <algorithm>
#include <numeric>

namespace Brakmor {
namespace {

// The value `share` of the way up the sorted `values` (nearest rank).
double Rank(const std::vector<double>& values, double share) {
  // Of 10 values, a share of 0.5 picks index 5 and 0.95 picks index 9. The list must not be empty,
  // which Summary makes sure of.
  const auto rank = static_cast<std::size_t>(share * static_cast<double>(values.size()));
  return values[std::min(values.size() - 1, rank)];
}

// Mean, median, 95th percentile and largest of `values`, in milliseconds.
nlohmann::json Figures(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const double sum = std::accumulate(values.begin(), values.end(), 0.0);
  return {{"meanMs", sum / static_cast<double>(values.size())},
          {"medianMs", Rank(values, 0.5)},
          {"p95Ms", Rank(values, 0.95)},
          {"maxMs", values.back()}};
}

}  // namespace

void FrameTimes::Add(double workMs, double intervalMs) {
  // With no room at all there is no slot to overwrite below.
  if (kept == 0) return;
  if (samples.size() < kept) {
    samples.push_back({workMs, intervalMs});
    return;
  }
  samples[next] = {workMs, intervalMs};
  // Once the ring is full, `next` points at the oldest sample.
  next = (next + 1) % kept;
}

nlohmann::json FrameTimes::Summary() const {
  nlohmann::json out = {{"frames", samples.size()}};
  if (samples.empty()) return out;
  std::vector<double> work, interval;
  for (const Sample& s : samples) {
    work.push_back(s.workMs);
    interval.push_back(s.intervalMs);
  }
  out["work"] = Figures(std::move(work));
  out["interval"] = Figures(std::move(interval));
  return out;
}

void FrameTimes::Clear() {
  samples.clear();
  // The list refills from index 0, so the oldest sample will be there again.
  next = 0;
}

}  // namespace Brakmor
