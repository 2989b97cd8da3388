#pragma once
// Lets game code end the program (the frame loop stops after this frame).
namespace engine {

class Application {
 public:
  static void Quit(int exitCode = 0);
  static bool QuitRequested();
  static int ExitCode();
  static void Reset();
};

}  // namespace engine
