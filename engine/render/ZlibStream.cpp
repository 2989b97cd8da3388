#include "engine/render/ZlibStream.h"

#include <algorithm>
#include <iterator>

namespace engine {
namespace {

constexpr std::uint64_t WINDOW = 32768;
constexpr int MIN_MATCH = 3;
constexpr int MAX_MATCH = 258;
constexpr int HASH_BITS = 15;
// Candidates looked at per position: screenshots compress about as well as
// with a full search, several times faster.
constexpr int CHAIN = 32;

constexpr int LENGTH_BASE[] = {3,  4,  5,  6,  7,  8,  9,  10, 11,  13,  15,  17,  19,  23, 27,
                               31, 35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 258};
constexpr int LENGTH_EXTRA[] = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
constexpr int DISTANCE_BASE[] = {1,   2,   3,   4,   5,   7,    9,    13,   17,   25,   33,   49,   65,    97,    129,
                                 193, 257, 385, 513, 769, 1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577};
constexpr int DISTANCE_EXTRA[] = {0, 0, 0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 13, 13};

std::uint32_t HashAt(const std::uint8_t* p) {
  const std::uint32_t v = static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
                          static_cast<std::uint32_t>(p[2]) << 16;
  return (v * 2654435761u) >> (32 - HASH_BITS);
}

// The index of the last table entry not above `value`.
template <size_t N>
int Slot(const int (&table)[N], int value) {
  return static_cast<int>(std::upper_bound(std::begin(table), std::end(table), value) - std::begin(table)) - 1;
}

}  // namespace

ZlibStream::ZlibStream(Sink sink)
    : sink(std::move(sink)), head(size_t{1} << HASH_BITS, 0), previous(WINDOW, 0) {
  out.reserve(PIECE + 64);
  out.push_back(0x78);  // deflate with a 32 KB window
  out.push_back(0x01);  // no dictionary; the check bits make 0x7801 a multiple of 31
  Bits(1, 1);           // one block, the last,
  Bits(1, 2);           // with the fixed codes
}

void ZlibStream::Write(const std::uint8_t* bytes, size_t count) {
  // A slice at a time, so the window stays a few times 32 KB whatever the
  // caller hands over.
  for (size_t done = 0; done < count;) {
    const size_t slice = std::min<size_t>(count - done, WINDOW);
    Take(bytes + done, slice);
    done += slice;
  }
}

void ZlibStream::Take(const std::uint8_t* bytes, size_t count) {
  // Adler-32 in runs short enough that the sums cannot overflow.
  for (size_t done = 0; done < count;) {
    const size_t run = std::min<size_t>(count - done, 5552);
    for (size_t i = 0; i < run; ++i) {
      adlerA += bytes[done + i];
      adlerB += adlerA;
    }
    adlerA %= 65521;
    adlerB %= 65521;
    done += run;
  }
  window.insert(window.end(), bytes, bytes + count);
  Compress(false);
  // Drop what no match can reach any more, a few windows at a time.
  if (next - base > 4 * WINDOW) {
    const std::uint64_t keep = next - WINDOW;
    window.erase(window.begin(), window.begin() + static_cast<std::ptrdiff_t>(keep - base));
    base = keep;
  }
}

void ZlibStream::Finish() {
  Compress(true);
  Code(0, 7);  // end of block
  if (bitCount > 0) Bits(0, 8 - bitCount);
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>((adlerB << 16 | adlerA) >> shift));
  Emit(true);
}

void ZlibStream::Insert(std::uint64_t position) {
  const std::uint32_t h = HashAt(&window[position - base]);
  previous[position % WINDOW] = head[h];
  head[h] = static_cast<std::uint32_t>(position + 1);
}

void ZlibStream::Compress(bool final) {
  const std::uint64_t end = base + window.size();
  // Until the end is known, a position is taken only with a whole longest
  // match's bytes after it.
  const std::uint64_t limit = final ? end : (end > MAX_MATCH ? end - MAX_MATCH : 0);
  while (next < limit) {
    const std::uint64_t available = end - next;
    int bestLength = MIN_MATCH - 1;
    std::uint64_t bestDistance = 0;
    if (available >= MIN_MATCH) {
      const int longest = static_cast<int>(std::min<std::uint64_t>(available, MAX_MATCH));
      const std::uint8_t* here = &window[next - base];
      std::uint32_t candidate = head[HashAt(here)];
      for (int tries = CHAIN; candidate != 0 && tries > 0; --tries) {
        const std::uint64_t at = candidate - 1;
        if (next - at > WINDOW) break;
        const std::uint8_t* there = &window[at - base];
        if (there[bestLength] == here[bestLength]) {
          int length = 0;
          while (length < longest && there[length] == here[length]) ++length;
          if (length > bestLength) {
            bestLength = length;
            bestDistance = next - at;
            if (length == longest) break;
          }
        }
        const std::uint32_t before = previous[at % WINDOW];
        if (before == 0 || before - 1 >= at) break;  // the chain ends, or the slot holds a newer position
        candidate = before;
      }
    }
    if (bestLength >= MIN_MATCH) {
      Match(bestLength, static_cast<int>(bestDistance));
      const std::uint64_t stop = next + static_cast<std::uint64_t>(bestLength);
      for (; next < stop; ++next) {
        if (end - next >= MIN_MATCH) Insert(next);
      }
    } else {
      Literal(window[next - base]);
      if (available >= MIN_MATCH) Insert(next);
      ++next;
    }
    if (out.size() >= PIECE) Emit(false);
  }
}

void ZlibStream::Bits(std::uint32_t value, int count) {
  bitBuffer |= static_cast<std::uint64_t>(value) << bitCount;
  bitCount += count;
  while (bitCount >= 8) {
    out.push_back(static_cast<std::uint8_t>(bitBuffer));
    bitBuffer >>= 8;
    bitCount -= 8;
  }
}

// Huffman codes are sent from their highest bit down.
void ZlibStream::Code(std::uint32_t code, int length) {
  std::uint32_t reversed = 0;
  for (int i = 0; i < length; ++i) reversed |= ((code >> i) & 1u) << (length - 1 - i);
  Bits(reversed, length);
}

void ZlibStream::Literal(std::uint8_t value) {
  if (value < 144) {
    Code(0x30u + value, 8);
  } else {
    Code(0x190u + (value - 144u), 9);
  }
}

void ZlibStream::Match(int length, int distance) {
  const int l = Slot(LENGTH_BASE, length);
  const std::uint32_t symbol = 257u + static_cast<std::uint32_t>(l);
  if (symbol < 280) {
    Code(symbol - 256u, 7);
  } else {
    Code(0xC0u + (symbol - 280u), 8);
  }
  Bits(static_cast<std::uint32_t>(length - LENGTH_BASE[l]), LENGTH_EXTRA[l]);
  const int d = Slot(DISTANCE_BASE, distance);
  Code(static_cast<std::uint32_t>(d), 5);
  Bits(static_cast<std::uint32_t>(distance - DISTANCE_BASE[d]), DISTANCE_EXTRA[d]);
}

void ZlibStream::Emit(bool all) {
  const size_t count = all ? out.size() : std::min(out.size(), PIECE);
  if (count == 0) return;
  sink(out.data(), count);
  out.erase(out.begin(), out.begin() + static_cast<std::ptrdiff_t>(count));
}

}  // namespace engine
