/*
 * Shared helpers for the platform wrappers: a log line gated by Haptic's verbose switch, and a
 * guard that turns exceptions derived from std::exception into two error lines, the caller's
 * message first and then the failure's own text.
 */
#include "core/haptic/BaseHapticWrapper.h"

#include <exception>

#include "core/haptic/Haptic.h"
#include "engine/log/Log.h"

namespace Brakmor {

void BaseHapticWrapper::Log(const std::string& message) const {
  if (Haptic::VerboseLogging()) engine::Log::Info(engine::Format("[Haptic]: {0}", message));
}

void BaseHapticWrapper::Try(const std::function<void()>& action, const std::string& errorMessage) const {
  try {
    action();
  } catch (const std::exception& failure) {
    engine::Log::Error(engine::Format("[Haptic]: {0}", errorMessage));
    engine::Log::Error(failure.what());
  }
}

}  // namespace Brakmor
