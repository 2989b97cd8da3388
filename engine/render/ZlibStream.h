#pragma once
// A zlib stream (deflate with fixed codes and matches up to 32 KB back)
// written as its input arrives, so a large picture is compressed row by row
// in a few hundred kilobytes instead of being copied whole first. Output
// goes to the sink in pieces of up to PIECE bytes; the last piece comes
// from Finish(). Streams of up to 4 GB.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

namespace engine {

class ZlibStream {
 public:
  using Sink = std::function<void(const std::uint8_t* bytes, size_t count)>;
  static constexpr size_t PIECE = 1 << 16;

  explicit ZlibStream(Sink sink);

  void Write(const std::uint8_t* bytes, size_t count);
  // Ends the stream; nothing may be written after it.
  void Finish();

 private:
  void Take(const std::uint8_t* bytes, size_t count);
  void Compress(bool final);
  void Insert(std::uint64_t position);
  void Bits(std::uint32_t value, int count);
  void Code(std::uint32_t code, int length);
  void Literal(std::uint8_t value);
  void Match(int length, int distance);
  void Emit(bool all);

  Sink sink;
  // The input from stream position `base` on: the last 32 KB already
  // compressed (what matches may point back into) and what comes next.
  std::vector<std::uint8_t> window;
  std::uint64_t base = 0;
  std::uint64_t next = 0;
  // Hash chains of three-byte sequences: the latest position + 1 of each
  // hash, and for each position the one before it with the same hash.
  std::vector<std::uint32_t> head;
  std::vector<std::uint32_t> previous;
  std::uint32_t adlerA = 1;
  std::uint32_t adlerB = 0;
  std::uint64_t bitBuffer = 0;
  int bitCount = 0;
  std::vector<std::uint8_t> out;
};

}  // namespace engine
