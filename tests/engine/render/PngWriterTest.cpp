/*
 * Writes generated pictures as PNG files, decodes them with stb_image and checks the pixels and
 * the file size. Each picture is a function from position and channel to a byte; the test keeps
 * its results twice, packed into the canvas the writer takes and as the plain byte list the
 * decoded file must equal.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#define STBI_ONLY_PNG
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#include <stb_image.h>

#include "engine/render/PixelBuffer.h"
#include "engine/render/PngWriter.h"
#include "support/TempDir.h"

namespace {

using engine::PixelBuffer;

struct Picture {
  const char* name;
  int width;
  int height;
  // The byte at (x, y, channel).
  std::function<std::uint8_t(int, int, int)> byte;
  // The file may be at most this share of the raw pixels.
  double mostOfRaw;
};

// Hashes position and channel in wrapping unsigned arithmetic, so the bytes look random yet are
// the same on every run.
std::uint32_t Noise(int x, int y, int c) {
  std::uint32_t v = static_cast<std::uint32_t>(x) * 73856093u ^ static_cast<std::uint32_t>(y) * 19349663u ^
                    static_cast<std::uint32_t>(c) * 83492791u;
  v ^= v >> 13;
  v *= 0x5bd1e995u;
  return v ^ (v >> 15);
}

class PngWriterTest : public testing::TestWithParam<Picture> {};

// Every picture reads back exactly as it was written, and a flat one comes
// out small; noise, which only literals carry, makes a file of many pieces.
TEST_P(PngWriterTest, ReadsBackTheSamePixels) {
  const Picture& p = GetParam();
  PixelBuffer canvas(p.width, p.height);
  std::vector<std::uint8_t> pixels;  // as PNG keeps them: red, green, blue, alpha
  for (int y = 0; y < p.height; ++y) {
    for (int x = 0; x < p.width; ++x) {
      for (int c = 0; c < 4; ++c) pixels.push_back(p.byte(x, y, c));
      const std::uint8_t* rgba = &pixels[pixels.size() - 4];
      // The canvas word holds alpha in its top byte, then red, green and blue: OnePixel's bytes 7,
      // 47, 87, 127 become 0x7F072F57.
      canvas.MutableWords()[static_cast<size_t>(y) * p.width + x] =
          static_cast<std::uint32_t>(rgba[3]) << 24 | static_cast<std::uint32_t>(rgba[0]) << 16 |
          static_cast<std::uint32_t>(rgba[1]) << 8 | rgba[2];
    }
  }
  const testing_support::TempDir folder;
  const std::string path = folder.File("picture.png");
  ASSERT_EQ(engine::PngWriter::Write(canvas, path), "");

  int width = 0, height = 0, channels = 0;
  // The last argument asks for four channels whatever the file holds; channels still reports the
  // file's own count.
  stbi_uc* read = stbi_load(path.c_str(), &width, &height, &channels, 4);
  ASSERT_NE(read, nullptr) << stbi_failure_reason();
  EXPECT_EQ(width, p.width);
  EXPECT_EQ(height, p.height);
  EXPECT_EQ(channels, 4);
  size_t differing = 0;
  for (size_t i = 0; i < static_cast<size_t>(p.width) * p.height * 4; ++i) differing += read[i] != pixels[i];
  stbi_image_free(read);
  EXPECT_EQ(differing, 0u);
  EXPECT_LE(static_cast<double>(std::filesystem::file_size(path)), p.mostOfRaw * p.width * p.height * 4);
}

// Flat has 2,592,000 raw bytes, so its file may take 25,920. OnePixel's 4 raw bytes are allowed
// 400, because the format's fixed parts outweigh them, and Noise may grow by a fifth.
INSTANTIATE_TEST_SUITE_P(
    Pictures, PngWriterTest,
    testing::Values(
        Picture{"OnePixel", 1, 1, [](int, int, int c) { return static_cast<std::uint8_t>(40 * c + 7); }, 100.0},
        Picture{"Flat", 1080, 600, [](int, int, int c) { return static_cast<std::uint8_t>(c == 3 ? 255 : 90); }, 0.01},
        Picture{"Gradient", 517, 300,
                [](int x, int y, int c) { return static_cast<std::uint8_t>(c == 0 ? x : c == 1 ? y : c == 2 ? x ^ y : 255); },
                0.2},
        Picture{"Noise", 300, 301, [](int x, int y, int c) { return static_cast<std::uint8_t>(Noise(x, y, c)); },
                1.2}),
    [](const testing::TestParamInfo<Picture>& info) { return std::string(info.param.name); });

}  // namespace
