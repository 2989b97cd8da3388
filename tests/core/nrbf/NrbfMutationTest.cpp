// Damaged save files: every truncation, flipped bits at every byte, huge
// lengths at every offset and random edits. The decoder must answer an error
// or a container, and a container it answers must encode and decode again.
#include <gtest/gtest.h>

#include <cstring>
#include <random>

#include "core/common/NameHash.h"
#include "core/save/SaveFileCodec.h"

namespace nrbf_test {
namespace {

using Brakmor::GlobalSave;
using Brakmor::SaveFileCodec;

// Four containers give the mutations several strings, hashes and flags to hit, among them a
// non-ASCII escape and an empty text.
std::string SampleFile() {
  GlobalSave save;
  save.buildId = "b";
  save.levelId = 3;
  const char* texts[] = {R"({"MaxReachedLevelIndex":8,"IsPlayingRandomLevel":false})", R"({"value":"caf\u00e9"})",
                         "", R"({"VolumeDatas":[{"AudioType":0,"Volume":0.5}]})"};
  // The first argument runs through -5, 7914, 15833 and 23752, so a negative value is covered too,
  // and the flag alternates from true.
  for (int i = 0; i < 4; ++i) {
    save.saveObjectsList.push_back(std::make_shared<Brakmor::SavedDataContainer>(i * 7919 - 5, texts[i], i % 2 == 0));
  }
  save.Flush(true);
  save.time = 12.5f;
  return SaveFileCodec::Encode(save);
}

// Decodes; answers whether it worked, checking that a decoded container
// survives another round.
bool Survives(const std::string& bytes) {
  std::string error;
  auto save = SaveFileCodec::Decode({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()}, error);
  if (save == nullptr) {
    // A refusal without a message counts as a failure, since the caller would have nothing to
    // report.
    EXPECT_FALSE(error.empty());
    return false;
  }
  save->Init(0.0f);
  const std::string again = SaveFileCodec::Encode(*save);
  auto reread = SaveFileCodec::Decode({reinterpret_cast<const std::uint8_t*>(again.data()), again.size()}, error);
  // A failed second decode is recorded here, so callers may ignore the result and still have this
  // checked.
  EXPECT_NE(reread, nullptr) << error;
  return true;
}

TEST(NrbfMutation, EveryTruncationIsAnError) {
  const std::string file = SampleFile();
  // The undamaged file must decode first; otherwise the loop below would pass even if the decoder
  // refused everything.
  ASSERT_TRUE(Survives(file));
  // Starts at the empty file and stops one byte short of the whole one.
  for (size_t length = 0; length < file.size(); ++length) {
    EXPECT_FALSE(Survives(file.substr(0, length))) << length;
  }
}

TEST(NrbfMutation, FlippedBitsAndHugeLengthsAtEveryOffsetAreHandled) {
  const std::string file = SampleFile();
  for (size_t i = 0; i < file.size(); ++i) {
    // Flips the lowest bit, bit 6, the top bit, then all eight.
    for (const unsigned char mask : {0x01, 0x40, 0x80, 0xFF}) {
      std::string damaged = file;
      damaged[i] = static_cast<char>(damaged[i] ^ mask);
      Survives(damaged);
    }
    // Read as signed 32-bit values, these are the maximum, the minimum, 2000000000, -1 and
    // 1048576.
    for (const std::uint32_t huge : {0x7FFFFFFFu, 0x80000000u, 2000000000u, 0xFFFFFFFFu, 1u << 20}) {
      std::string damaged = file;
      // Overwrites in little-endian order; near the end only the bytes that still fit are
      // replaced, so the file keeps its size.
      for (size_t k = 0; k < 4 && i + k < damaged.size(); ++k) damaged[i + k] = static_cast<char>(huge >> (8 * k));
      Survives(damaged);
    }
    // A 5-byte string length of two billion.
    std::string damaged = file;
    // Seven bits a byte, lowest group first: 0 + 5120 + 1409024 + 119537664 + 1879048192 =
    // 2000000000.
    const unsigned char length[] = {0x80, 0xA8, 0xD6, 0xB9, 0x07};
    for (size_t k = 0; k < 5 && i + k < damaged.size(); ++k) damaged[i + k] = static_cast<char>(length[k]);
    Survives(damaged);
  }
}

TEST(NrbfMutation, RandomEditsAreHandled) {
  const std::string file = SampleFile();
  // The fixed seed makes a failing round come back on the next run of the same build.
  std::mt19937 random(20240229);
  for (int round = 0; round < 20000; ++round) {
    std::string damaged = file;
    const int edits = 1 + static_cast<int>(random() % 4);
    // Erasing can leave nothing, and the modulo below would then divide by zero.
    for (int e = 0; e < edits && !damaged.empty(); ++e) {
      const size_t at = random() % damaged.size();
      switch (random() % 3) {
        case 0: damaged[at] = static_cast<char>(random()); break;
        case 1: damaged.erase(at, 1 + random() % 8); break;
        default: damaged.insert(at, 1 + random() % 8, static_cast<char>(random())); break;
      }
    }
    Survives(damaged);
  }
}

}  // namespace
}  // namespace nrbf_test
