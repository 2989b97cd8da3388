/*
 * Keeps the settings and three flags in one shared state, which Init fills and the getters read.
 */
#include "ads/Monetization.h"

#include "engine/log/Log.h"

namespace Brakmor {
namespace {

struct State {
  MonetizationSettings settings;
  // False until Init, so IsActive answers false before it even though the default settings have
  // isModuleActive true.
  bool isActive = false;
  bool debugMode = false;
  bool verboseLogging = false;
};

State& S() {
  // Built on first use, so a call during the static initialisation of another source file finds it
  // ready.
  static State state;
  return state;
}

}  // namespace

void Monetization::Init(const MonetizationSettings& settings) {
  S().settings = settings;
  UpdateData();
}

void Monetization::UpdateData() {
  State& s = S();
  s.isActive = s.settings.isModuleActive;
  s.debugMode = s.settings.debugMode;
  s.verboseLogging = s.settings.verboseLogging;
}

bool Monetization::IsActive() { return S().isActive; }
bool Monetization::DebugMode() { return S().debugMode; }
bool Monetization::VerboseLogging() { return S().verboseLogging; }
const MonetizationSettings& Monetization::Settings() { return S().settings; }

void Monetization::VerboseLog(std::string_view message) {
  if (S().verboseLogging) engine::Log::Info(message);
}

void Monetization::VerboseError(std::string_view message) {
  if (S().verboseLogging) engine::Log::Error(message);
}

}  // namespace Brakmor
