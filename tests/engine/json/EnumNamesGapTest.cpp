// Enumerations whose numbers have gaps: the gaps are not values, by name or by number.
#include <gtest/gtest.h>

#include <array>
#include <tuple>

#include "engine/json/JsonReader.h"

namespace {

// The values start at 1 and skip 3 and 4, which gives gaps both before and between the names.
enum class Gapped { First = 1, Second = 2, Fifth = 5 };

struct Holder {
  Gapped value = Gapped::First;
  static constexpr auto Fields() { return std::tuple{engine::Field("value", &Holder::value)}; }
};

}  // namespace

// A specialization has to stand in a namespace that encloses its template, so the unnamed
// namespace is closed around it. It must also come before the first read of a Gapped member.
template <>
struct engine::EnumNames<Gapped> {
  // The position is the enumerator's number: Second is at 2 and Fifth at 5, so the entries between
  // them must stay.
  static constexpr std::array names{"", "First", "Second", "", "", "Fifth"};
};

namespace {

struct Case {
  const char* text;
  bool ok;
  Gapped expected;
};

TEST(EnumNamesGap, NamedValuesReadAndGapsAreRefused) {
  const Case cases[] = {
      {R"({"value":"Fifth"})", true, Gapped::Fifth}, {R"({"value":5})", true, Gapped::Fifth},
      {R"({"value":2})", true, Gapped::Second},      {R"({"value":0})", false, Gapped::First},
      {R"({"value":3})", false, Gapped::First},      {R"({"value":""})", false, Gapped::First},
      {R"({"value":6})", false, Gapped::First},
  };
  for (const Case& c : cases) {
    Holder holder;
    engine::JsonReader reader(true);
    reader.ReadText(c.text, holder);
    EXPECT_EQ(reader.Ok(), c.ok) << c.text;
    // A refused value leaves the member at its default, First. The number 3 lies inside the name
    // table and 6 just past its end, and both are refused.
    EXPECT_EQ(holder.value, c.expected) << c.text;
  }
}

TEST(EnumNamesGap, UnknownNameListsOnlyRealValues) {
  Holder holder;
  engine::JsonReader reader(true);
  reader.ReadText(R"({"value":"Third"})", holder);
  ASSERT_EQ(reader.Problems().size(), 1u);
  EXPECT_EQ(reader.Problems()[0].path, "value");
  EXPECT_EQ(reader.Problems()[0].problem, "unknown value \"Third\" (known: First, Second, Fifth)");
}

}  // namespace
