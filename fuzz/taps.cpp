// A tap script (--taps): any text ends in taps or a "LINE: PROBLEM".
#include <string>

#include "engine/input/TapScript.h"
#include "fuzz/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  engine::TapScript::Parse(std::string(fuzz::Text(data, size)));
  return 0;
}
