/*
 * Sorts the planks in place, so an index or reference taken earlier may then mean another plank.
 */
#include "game/level/StageData.h"

#include <algorithm>

namespace Brakmor {

void StageData::SortPlanksByLayer() {
  std::stable_sort(planksData.begin(), planksData.end(),
                   [](const PlankLevelData& a, const PlankLevelData& b) { return a.PlankLayer() < b.PlankLayer(); });
}

}  // namespace Brakmor
