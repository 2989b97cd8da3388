#pragma once
// The save suite's .NET program (tests/core/save/fixtures/SaveInterop.cs),
// compiled with Mono's compiler into a folder of its own and run with mono,
// so that what the game writes is read by a standard .NET binary formatter
// and what the formatter writes is loaded by the game.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace testing_support {

class DotNetInterop {
 public:
  static constexpr const char* MISSING =
      "mcs and mono are not installed (Debian packages mono-mcs and mono-runtime, listed in scripts/setup.sh)";

  static bool Available() { return Has("mcs") && Has("mono"); }

  // Compiles the program into `folder` (made if need be).
  explicit DotNetInterop(std::filesystem::path folder) : folder(std::move(folder)) {
    std::filesystem::create_directories(this->folder);
    // The assembly's simple name must match the save file's library name.
    const std::string command = "mcs -nologo -out:" + Quote(Program()) + " " +
                                Quote(std::string(SCREWBOARD_TEST_FIXTURES) + "/core/save/fixtures/SaveInterop.cs") +
                                " >" + Quote(this->folder / "mcs.log") + " 2>&1";
    compiled = std::system(command.c_str()) == 0;
  }

  bool Compiled() const { return compiled; }
  std::string CompileLog() const { return ReadFile(folder / "mcs.log"); }

  // Runs the program with `arguments` (quoted by the caller), its output
  // into `log`; answers its exit status.
  int Run(const std::string& arguments, const std::filesystem::path& log) const {
    const std::string command = "mono " + Quote(Program()) + " " + arguments + " >" + Quote(log) + " 2>&1";
    return std::system(command.c_str());
  }

  static std::string Quote(const std::filesystem::path& path) { return "'" + path.string() + "'"; }
  static std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

 private:
  static bool Has(const char* program) {
    return std::system((std::string("command -v ") + program + " >/dev/null 2>&1").c_str()) == 0;
  }
  std::filesystem::path Program() const { return folder / "Screwboard.exe"; }

  std::filesystem::path folder;
  bool compiled = false;
};

}  // namespace testing_support
