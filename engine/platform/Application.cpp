/*
 * Holds the quit request and exit code process-wide; a repeated Quit replaces the code, and Reset
 * clears both.
 */
#include "engine/platform/Application.h"

namespace engine {
namespace {
bool quitRequested = false;
int exitCode = 0;
}  // namespace

void Application::Quit(int code) {
  quitRequested = true;
  exitCode = code;
}
bool Application::QuitRequested() { return quitRequested; }
int Application::ExitCode() { return exitCode; }
void Application::Reset() {
  quitRequested = false;
  exitCode = 0;
}

}  // namespace engine
