#include "core/haptic/Haptic.h"

namespace Brakmor {
namespace {
int playedCount = 0;
}

void Haptic::Play(const HapticData&) { ++playedCount; }
int Haptic::PlayedCount() { return playedCount; }
void Haptic::ResetPlayed() { playedCount = 0; }

}  // namespace Brakmor
