/*
 * Pins the name hash to fixed numbers, which must not change because saved records are looked up
 * by them, and to UTF-16 units whichever encoding the name comes in.
 */
#include <gtest/gtest.h>

#include "core/common/NameHash.h"

namespace {

TEST(NameHashTest, MatchesTheValuesStoredInSaveFiles) {
  EXPECT_EQ(Brakmor::NameHash("level"), 1594891052);
  EXPECT_EQ(Brakmor::NameHash("audio"), 1527888204);
  EXPECT_EQ(Brakmor::NameHash("Lives"), -649854631);
  EXPECT_EQ(Brakmor::NameHash(""), 371857150);
}

TEST(NameHashTest, WorksOnUtf16CodeUnitsAndStopsAtZero) {
  // "é" is one UTF-16 unit, "😀" two (a surrogate pair).
  EXPECT_EQ(Brakmor::NameHash("é"), Brakmor::NameHash(u"\u00e9"));
  EXPECT_EQ(Brakmor::NameHash("😀x"), Brakmor::NameHash(u"\xd83d\xde00x"));
  // The view is five units long with a zero as its third, so just "ab" is hashed.
  EXPECT_EQ(Brakmor::NameHash(std::u16string_view(u"ab\0cd", 5)), Brakmor::NameHash("ab"));
  EXPECT_NE(Brakmor::NameHash("ab"), Brakmor::NameHash("ba"));
}

}  // namespace
