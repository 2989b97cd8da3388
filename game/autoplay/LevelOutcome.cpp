/*
 * Turns one level's outcome into its report line; a failed level shows its reason but neither
 * moves nor time.
 */
#include "game/autoplay/LevelOutcome.h"

#include <cstdio>

namespace Brakmor {

std::string LevelOutcome::Line() const {
  const std::string head = "level " + std::to_string(levelNumber) + ": ";
  if (!completed) return head + "FAILED: " + reason;
  char tail[64];
  std::snprintf(tail, sizeof tail, "completed (%d moves, %.1f s)", moves, static_cast<double>(seconds));
  return head + tail;
}

}  // namespace Brakmor
