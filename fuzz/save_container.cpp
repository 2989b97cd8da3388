// The save file as the game reads it: the container decoder and, for bytes
// it refuses, the recovery of whole entries.
#include <span>
#include <string>

#include "core/save/SaveFileCodec.h"
#include "core/save/SaveSalvage.h"
#include "engine/log/Log.h"

// Every refused field is a warning: millions of them would only slow the run.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
  engine::Log::SetMinimumLevel(engine::LogLevel::Error);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::span<const std::uint8_t> bytes(data, size);
  std::string error;
  if (Brakmor::SaveFileCodec::Decode(bytes, error) == nullptr) Brakmor::SaveSalvage::Recover(bytes);
  return 0;
}
