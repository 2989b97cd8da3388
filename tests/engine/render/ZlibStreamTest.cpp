#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#include <stb_image.h>

#include "engine/render/ZlibStream.h"

namespace {

struct Input {
  const char* name;
  std::vector<std::uint8_t> bytes;
  // Written in slices of this many bytes.
  size_t slice;
  // The stream may be at most this long.
  size_t longest;
};

std::vector<std::uint8_t> Noise(size_t count, std::uint32_t seed) {
  std::vector<std::uint8_t> bytes(count);
  for (std::uint8_t& b : bytes) {
    seed = seed * 1664525u + 1013904223u;
    b = static_cast<std::uint8_t>(seed >> 24);
  }
  return bytes;
}

// `block` of noise, then the same block again `gap` bytes after its end.
std::vector<std::uint8_t> Repeated(size_t block, size_t gap) {
  std::vector<std::uint8_t> bytes = Noise(block, 1);
  const std::vector<std::uint8_t> between = Noise(gap, 2);
  bytes.insert(bytes.end(), between.begin(), between.end());
  bytes.insert(bytes.end(), bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(block));
  return bytes;
}

class ZlibStreamTest : public testing::TestWithParam<Input> {};

// What goes in comes out of a standard inflater, whatever the slices it was
// written in; repeats within 32 KB are sent as matches, farther ones cannot be.
TEST_P(ZlibStreamTest, InflatesToItsInput) {
  const Input& input = GetParam();
  std::vector<std::uint8_t> stream;
  engine::ZlibStream zlib([&](const std::uint8_t* bytes, size_t count) {
    EXPECT_LE(count, engine::ZlibStream::PIECE + 8);
    stream.insert(stream.end(), bytes, bytes + count);
  });
  for (size_t at = 0; at < input.bytes.size(); at += input.slice) {
    zlib.Write(input.bytes.data() + at, std::min(input.slice, input.bytes.size() - at));
  }
  zlib.Finish();
  EXPECT_LE(stream.size(), input.longest);

  int length = 0;
  char* inflated = stbi_zlib_decode_malloc(reinterpret_cast<const char*>(stream.data()), static_cast<int>(stream.size()),
                                           &length);
  ASSERT_NE(inflated, nullptr) << stbi_failure_reason();
  const std::vector<std::uint8_t> out(inflated, inflated + length);
  STBI_FREE(inflated);
  EXPECT_EQ(out, input.bytes);
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, ZlibStreamTest,
    testing::Values(Input{"Nothing", {}, 1, 16}, Input{"OneByte", {200}, 1, 16},
                    Input{"LongRun", std::vector<std::uint8_t>(100000, 7), 4321, 1000},
                    Input{"NoiseByteByByte", Noise(3000, 3), 1, 3000 * 9 / 8 + 16},
                    // 16 KB of noise again from 32 KB back costs a few bytes...
                    Input{"RepeatAtTheWindowEdge", Repeated(16384, 32768 - 16384), 1000, 32768 * 9 / 8 + 100},
                    // ...and from a byte farther, all its bytes again.
                    Input{"RepeatBeyondTheWindow", Repeated(16384, 32768 - 16384 + 1), 1000, 49153 * 9 / 8 + 16},
                    Input{"NoiseInBigSlices", Noise(300000, 4), 100000, 300000 * 9 / 8 + 16}),
    [](const testing::TestParamInfo<Input>& info) { return std::string(info.param.name); });

}  // namespace
