/*
 * Turns the command line into options and runs the game with them. A parse error ends with 2 and
 * the usage on stderr, help with 0 and the usage on stdout.
 */
#include <cstdio>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/GameApp.h"

int main(int argc, char** argv) {
  // Skips argv[0], the program's own name.
  const std::vector<std::string> args(argv + 1, argv + argc);
  Brakmor::ParseResult parsed = Brakmor::ParseCommandLine(args);
  if (!parsed.error.empty()) {
    std::fprintf(stderr, "screwboard: %s\n%s", parsed.error.c_str(), Brakmor::Usage().c_str());
    return 2;
  }
  if (parsed.options.help) {
    std::fputs(Brakmor::Usage().c_str(), stdout);
    return 0;
  }
#ifdef __EMSCRIPTEN__
  // The page runs the game's frames after main() has returned.
  static Brakmor::GameApp app(std::move(parsed.options));
  return app.Run();
#else
  return Brakmor::GameApp(std::move(parsed.options)).Run();
#endif
}
