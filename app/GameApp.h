#pragma once
// Sets the platform up from the options, loads the content and runs the
// frame loop, in a window or headless.
#include "app/CommandLine.h"

namespace Brakmor {

class GameApp {
 public:
  explicit GameApp(Options options) : options(std::move(options)) {}
  // Answers the process exit status.
  int Run();

 private:
  int RunHeadless();
  int RunWindowed();

  Options options;
};

}  // namespace Brakmor
