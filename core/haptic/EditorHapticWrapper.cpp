/*
 * Turns each request into one formatted line through the base class's Log, so nothing appears
 * unless verbose logging is on; patterns are not stored, and playing an unregistered id logs just
 * the same.
 */
#include "core/haptic/EditorHapticWrapper.h"

#include "engine/log/Format.h"

namespace Brakmor {

void EditorHapticWrapper::Init() { Log("Module is Initialized!"); }

void EditorHapticWrapper::Play(float duration, float intensity) {
  Log(engine::Format("Play method invoked (Duration: {0}; Intensity: {1})!", duration, intensity));
}

void EditorHapticWrapper::Play(const std::string& patternID) {
  Log(engine::Format("Play method invoked (PatternID: {0})!", patternID));
}

void EditorHapticWrapper::RegisterPattern(const HapticPattern& pattern) {
  Log(engine::Format("Pattern with ID: {0} is registered!", pattern.ID));
}

}  // namespace Brakmor
