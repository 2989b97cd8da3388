/*
 * Sorts the taken spans by their lower end, sweeps the band upwards and keeps, among the gaps tall
 * enough, the middle nearest the wish.
 */
#include "game/tutorial/ClearHeight.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace Brakmor {

float ClearHeight(float wished, float height, HeightSpan band, std::vector<HeightSpan> taken) {
  std::sort(taken.begin(), taken.end(), [](const HeightSpan& a, const HeightSpan& b) { return a.low < b.low; });
  std::optional<float> best;
  const auto consider = [&](float low, float high) {
    if (high - low < height) return;
    // Wishing for 5 with height 2 in a gap from 6 to 10, the middle may run from 7 to 9 and
    // becomes 7.
    const float middle = std::clamp(wished, low + height * 0.5f, high - height * 0.5f);
    if (!best || std::abs(middle - wished) < std::abs(*best - wished)) best = middle;
  };
  // The free stretches between the pieces, bottom to top.
  float free = band.low;
  for (const HeightSpan& span : taken) {
    // Skipping a span that ends below free keeps free from moving back down.
    if (span.high <= free) continue;
    consider(free, std::min(span.low, band.high));
    free = span.high;
    if (free >= band.high) break;
  }
  consider(free, band.high);
  return best.value_or(wished);
}

}  // namespace Brakmor
