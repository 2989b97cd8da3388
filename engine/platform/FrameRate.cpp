/*
 * Keeps one process-wide target, with values below 1 stored as PLATFORM_DEFAULT; a target of 50
 * gives an interval of 0.02 seconds.
 */
#include "engine/platform/FrameRate.h"

namespace engine {
namespace {

int& target() {
  static int value = FrameRate::PLATFORM_DEFAULT;
  return value;
}

}  // namespace

int FrameRate::Target() { return target(); }

void FrameRate::SetTarget(int framesPerSecond) { target() = framesPerSecond >= 1 ? framesPerSecond : PLATFORM_DEFAULT; }

double FrameRate::FrameInterval() { return target() >= 1 ? 1.0 / target() : 0.0; }

void FrameRate::Reset() { target() = PLATFORM_DEFAULT; }

}  // namespace engine
