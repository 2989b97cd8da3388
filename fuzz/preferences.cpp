// The preferences file, read as at start-up.
#include "engine/log/Log.h"
#include "engine/prefs/Preferences.h"
#include "fuzz/FuzzInput.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  engine::Log::SetMinimumLevel(engine::LogLevel::Error);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::WriteFile(fuzz::Scratch() / engine::Preferences::FILE_NAME, fuzz::Text(data, size));
  engine::Preferences::Load(fuzz::Scratch().string());
  // Values of every type under the key the dictionary offers.
  engine::Preferences::GetFloat("k");
  engine::Preferences::GetInt("k");
  engine::Preferences::GetString("k");
  return 0;
}
