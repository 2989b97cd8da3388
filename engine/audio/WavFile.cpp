/*
 * Writes a 44-byte header followed by the samples, all through Put16 and Put32, which emit the
 * lowest byte first whatever the byte order of the machine.
 */
#include "engine/audio/WavFile.h"

#include <cstdint>
#include <fstream>

namespace engine {
namespace {
void Put32(std::ofstream& out, std::uint32_t v) {
  const char bytes[4] = {static_cast<char>(v), static_cast<char>(v >> 8), static_cast<char>(v >> 16),
                         static_cast<char>(v >> 24)};
  out.write(bytes, 4);
}
void Put16(std::ofstream& out, std::uint16_t v) {
  const char bytes[2] = {static_cast<char>(v), static_cast<char>(v >> 8)};
  out.write(bytes, 2);
}
}  // namespace

bool WavFile::Write(const std::string& path, const AudioClip& clip) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (!out) return false;
  const auto dataBytes = static_cast<std::uint32_t>(clip.Frames() * 2);
  out.write("RIFF", 4);
  // Counts everything after these first 8 bytes: 1000 frames make 2000 data bytes, 2036 here and a
  // file of 2044.
  Put32(out, 36 + dataBytes);
  out.write("WAVEfmt ", 8);
  Put32(out, 16);
  Put16(out, 1);  // PCM
  Put16(out, 1);  // mono
  Put32(out, static_cast<std::uint32_t>(clip.sampleRate));
  Put32(out, static_cast<std::uint32_t>(clip.sampleRate * 2));
  Put16(out, 2);
  Put16(out, 16);
  out.write("data", 4);
  Put32(out, dataBytes);
  for (std::int16_t s : clip.Samples()) Put16(out, static_cast<std::uint16_t>(s));
  // Flushing before the test lets a failure of the buffered writes reach the caller.
  return static_cast<bool>(out.flush());
}

}  // namespace engine
