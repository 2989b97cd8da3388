// Numbers at and past the limits of their member types: they read back
// exactly when they fit and are reported, never converted, when they do not.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "engine/json/JsonReader.h"
#include "engine/json/JsonWriter.h"

namespace {

struct Numbers {
  float f = 0.0f;
  double d = 0.0;
  std::int64_t l = 0;
  std::int32_t i = 0;
  std::uint64_t u = 0;
  static constexpr auto Fields() {
    return std::tuple{engine::Field("f", &Numbers::f), engine::Field("d", &Numbers::d), engine::Field("l", &Numbers::l),
                      engine::Field("i", &Numbers::i), engine::Field("u", &Numbers::u)};
  }
};

Numbers Read(const std::string& text, bool& ok) {
  Numbers n;
  engine::JsonReader reader(false);
  reader.ReadText(text, n);
  ok = reader.Ok();
  return n;
}

TEST(JsonReaderRange, ExtremeValuesWrittenByTheWriterReadBackExactly) {
  Numbers n;
  n.f = std::numeric_limits<float>::max();
  n.d = std::numeric_limits<double>::lowest();
  n.l = std::numeric_limits<std::int64_t>::min();
  n.i = std::numeric_limits<std::int32_t>::max();
  n.u = std::numeric_limits<std::uint64_t>::max();
  bool ok = false;
  const Numbers back = Read(engine::JsonWriter::Write(n), ok);
  EXPECT_TRUE(ok);
  EXPECT_EQ(back.f, n.f);
  EXPECT_EQ(back.d, n.d);
  EXPECT_EQ(back.l, n.l);
  EXPECT_EQ(back.i, n.i);
  EXPECT_EQ(back.u, n.u);
}

TEST(JsonReaderRange, NumbersThatDoNotFitAreProblemsAndKeepTheDefault) {
  const char* cases[] = {
      R"({"f":1e39})",                     // past the largest float
      R"({"f":-3.4028236e38})",            // past it by more than rounding allows
      R"({"l":9223372036854775808.0})",    // 2^63 written as a fraction
      R"({"i":2147483648.0})",             // 2^31
      R"({"u":18446744073709551616.0})",   // 2^64
  };
  for (const char* text : cases) {
    bool ok = true;
    const Numbers n = Read(text, ok);
    EXPECT_FALSE(ok) << text;
    EXPECT_EQ(n.f, 0.0f) << text;
    EXPECT_EQ(n.l, 0) << text;
    EXPECT_EQ(n.i, 0) << text;
    EXPECT_EQ(n.u, 0u) << text;
  }
}

TEST(JsonReaderRange, TheLargestFloatInShortFormRoundsToIt) {
  bool ok = false;
  EXPECT_EQ(Read(R"({"f":3.4028235e38})", ok).f, std::numeric_limits<float>::max());
  EXPECT_TRUE(ok);
  EXPECT_EQ(Read(R"({"l":-9223372036854775808.0})", ok).l, std::numeric_limits<std::int64_t>::min());
  EXPECT_TRUE(ok);
}

TEST(JsonWriterFloats, EveryFloatReadsBackBitForBitThroughADoubleParse) {
  // The first two are floats whose shortest text rounds twice to a neighbour.
  std::vector<std::uint32_t> bits = {363742205u, 2511225853u, 0x7F7FFFFFu, 0xFF7FFFFFu, 1u, 0x3DCCCCCDu};
  std::mt19937 random(7);
  for (int i = 0; i < 50000; ++i) bits.push_back(static_cast<std::uint32_t>(random()));
  for (const std::uint32_t b : bits) {
    Numbers n;
    n.f = std::bit_cast<float>(b);
    if (!std::isfinite(n.f)) continue;
    bool ok = false;
    const std::string text = engine::JsonWriter::Write(n);
    const float back = Read(text, ok).f;
    if (n.f == 0.0f) EXPECT_EQ(back, 0.0f) << text;  // the sign of zero is not kept
    else EXPECT_EQ(std::bit_cast<std::uint32_t>(back), b) << text;
    EXPECT_EQ(text.find_first_of("eE"), std::string::npos) << text;
  }
}

}  // namespace
