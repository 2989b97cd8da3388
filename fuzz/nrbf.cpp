// The .NET binary object stream decoder on its own: any bytes end in a
// document or an error.
#include <span>

#include "core/nrbf/NrbfReader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Brakmor::Nrbf::NrbfDocument doc;
  Brakmor::Nrbf::NrbfReader::Read(std::span<const std::uint8_t>(data, size), doc);
  return 0;
}
