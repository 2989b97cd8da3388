// The command line: the input's lines are the arguments.
#include <string>
#include <string_view>
#include <vector>

#include "app/CommandLine.h"
#include "fuzz/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::vector<std::string> args;
  std::string_view rest = fuzz::Text(data, size);
  while (!rest.empty()) {
    // The last line may lack a newline; substr then takes the whole remainder. "a\n\nb" gives "a",
    // "" and "b", while "a\n" gives just "a".
    const size_t end = rest.find('\n');
    args.emplace_back(rest.substr(0, end));
    rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end + 1);
  }
  Brakmor::ParseCommandLine(args);
  return 0;
}
