/*
 * Turns a frame of 0xAARRGGBB words into a PNG file. Write sends the signature and header, then
 * filters each row against the one above it and feeds it to a ZlibStream, whose output comes back
 * through a callback as IDAT chunks, before IEND closes the picture. ChunkFile skips all writing
 * after the first failure, so errors need checking only at opening and closing.
 */
#include "engine/render/PngWriter.h"

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include "engine/render/PixelBuffer.h"
#include "engine/render/ZlibStream.h"

namespace engine {
namespace {

constexpr int CHANNELS = 4;

// CRC-32 as PNG wants it, low bit first, over a table built on the first call. The value is
// inverted on the way in and out, so an earlier result passed as `crc` carries the sum on over
// more bytes.
std::uint32_t Crc(std::uint32_t crc, const std::uint8_t* bytes, size_t count) {
  static const std::array<std::uint32_t, 256> table = [] {
    std::array<std::uint32_t, 256> t{};
    for (std::uint32_t n = 0; n < 256; ++n) {
      std::uint32_t c = n;
      for (int k = 0; k < 8; ++k) c = (c & 1u) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      t[n] = c;
    }
    return t;
  }();
  crc = ~crc;
  for (size_t i = 0; i < count; ++i) crc = table[(crc ^ bytes[i]) & 0xFFu] ^ (crc >> 8);
  return ~crc;
}

// PNG stores numbers high byte first: 540 (0x21C) goes out as 0, 0, 2, 28.
void Put32(std::vector<std::uint8_t>& to, std::uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8) to.push_back(static_cast<std::uint8_t>(v >> shift));
}

struct FileCloser {
  void operator()(std::FILE* f) const { std::fclose(f); }
};

// Writes chunks to a file and remembers the first failure.
class ChunkFile {
 public:
  explicit ChunkFile(const std::string& path) : file(std::fopen(path.c_str(), "wb")) {}
  bool Ok() const { return file != nullptr && ok; }

  void Raw(const std::uint8_t* bytes, size_t count) {
    if (count > 0 && Ok() && std::fwrite(bytes, 1, count, file.get()) != count) ok = false;
  }
  // The length counts the data alone, while the CRC covers tag and data, so it starts 4 bytes into
  // `head`. With a count of 0, `data` may be null: neither Crc nor Raw touches it.
  void Chunk(const char (&tag)[5], const std::uint8_t* data, size_t count) {
    std::vector<std::uint8_t> head;
    Put32(head, static_cast<std::uint32_t>(count));
    head.insert(head.end(), tag, tag + 4);
    std::vector<std::uint8_t> tail;
    Put32(tail, Crc(Crc(0, head.data() + 4, 4), data, count));
    Raw(head.data(), head.size());
    Raw(data, count);
    Raw(tail.data(), tail.size());
  }
  // release() keeps the unique_ptr from closing the file a second time. fclose writes out what is
  // still buffered, so a full disk may show only here.
  bool Close() {
    const bool closed = file != nullptr && std::fclose(file.release()) == 0;
    return closed && ok;
  }

 private:
  std::unique_ptr<std::FILE, FileCloser> file;
  bool ok = true;
};

// Picks the neighbour nearest to a + b - c. With 10, 20 and 12 that is 18, at distances 8, 2 and
// 6, so 20 wins. Ties go to a, then b; PNG readers rely on that order.
int Paeth(int a, int b, int c) {
  const int p = a + b - c;
  const int pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
  if (pa <= pb && pa <= pc) return a;
  return pb <= pc ? b : c;
}

// Row `row` filtered with `filter` (0 none, 1 sub, 2 up, 3 average, 4 Paeth)
// against the row above, `above` (zeros over the first row).
void FilterRow(const std::uint8_t* row, const std::uint8_t* above, size_t bytes, int filter, std::uint8_t* out) {
  for (size_t i = 0; i < bytes; ++i) {
    // The same channel one pixel back, not the byte before; the first pixel has zeros to its left.
    const int left = i >= CHANNELS ? row[i - CHANNELS] : 0;
    const int up = above[i];
    const int upLeft = i >= CHANNELS ? above[i - CHANNELS] : 0;
    int predicted = 0;
    switch (filter) {
      case 1: predicted = left; break;
      case 2: predicted = up; break;
      case 3: predicted = (left + up) / 2; break;
      case 4: predicted = Paeth(left, up, upLeft); break;
      default: break;
    }
    // The difference wraps at 256 and a reader adds it back the same way: 3 - 5 is stored as 254.
    out[i] = static_cast<std::uint8_t>(row[i] - predicted);
  }
}

}  // namespace

std::string PngWriter::Write(const PixelBuffer& canvas, const std::string& path) {
  // Cleared so that an older failure is not reported as this file's.
  errno = 0;
  ChunkFile file(path);
  if (!file.Ok()) return errno != 0 ? std::strerror(errno) : "the file could not be opened";
  static constexpr std::uint8_t SIGNATURE[] = {137, 80, 78, 71, 13, 10, 26, 10};
  file.Raw(SIGNATURE, sizeof SIGNATURE);
  std::vector<std::uint8_t> header;
  Put32(header, static_cast<std::uint32_t>(canvas.Width()));
  Put32(header, static_cast<std::uint32_t>(canvas.Height()));
  header.insert(header.end(), {8, 6, 0, 0, 0});  // 8 bits a channel, RGBA, deflate, filtered rows, not interlaced
  file.Chunk("IHDR", header.data(), header.size());

  // The frame is compressed a row at a time: each row turned into PNG's
  // byte order (red, green, blue, alpha) and filtered with the filter that
  // leaves the smallest sum of differences, which compresses best.
  ZlibStream zlib([&file](const std::uint8_t* bytes, size_t count) { file.Chunk("IDAT", bytes, count); });
  const size_t bytes = static_cast<size_t>(canvas.Width()) * CHANNELS;
  std::vector<std::uint8_t> row(bytes), above(bytes, 0);
  // The extra byte leads the row and names its filter.
  std::vector<std::uint8_t> best(bytes + 1), trial(bytes);
  for (int y = 0; y < canvas.Height(); ++y) {
    const std::uint32_t* words = canvas.Words() + static_cast<size_t>(y) * static_cast<size_t>(canvas.Width());
    for (int x = 0; x < canvas.Width(); ++x) {
      const std::uint32_t p = words[x];  // 0xAARRGGBB
      std::uint8_t* out = &row[static_cast<size_t>(x) * CHANNELS];
      out[0] = static_cast<std::uint8_t>(p >> 16);
      out[1] = static_cast<std::uint8_t>(p >> 8);
      out[2] = static_cast<std::uint8_t>(p);
      out[3] = static_cast<std::uint8_t>(p >> 24);
    }
    long bestScore = -1;
    for (int filter = 0; filter < 5; ++filter) {
      FilterRow(row.data(), above.data(), bytes, filter, trial.data());
      long score = 0;
      // Read as signed, 254 counts as 2, a small step down, rather than as a large value.
      for (std::uint8_t b : trial) score += std::abs(static_cast<int>(static_cast<std::int8_t>(b)));
      if (bestScore < 0 || score < bestScore) {
        bestScore = score;
        best[0] = static_cast<std::uint8_t>(filter);
        std::memcpy(best.data() + 1, trial.data(), bytes);
      }
    }
    zlib.Write(best.data(), best.size());
    // The next row is predicted from this one's unfiltered bytes, so those are kept, not `best`.
    row.swap(above);
  }
  zlib.Finish();
  file.Chunk("IEND", nullptr, 0);
  if (!file.Close()) return errno != 0 ? std::strerror(errno) : "the file could not be written";
  return "";
}

}  // namespace engine
