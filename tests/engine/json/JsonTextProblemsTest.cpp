// Text that is no JSON, or JSON that says one thing twice, is refused with
// the place of the fault.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "engine/json/JsonReader.h"

namespace {

struct Leaf {
  int value = 0;
  static constexpr auto Fields() { return std::tuple{engine::Field("value", &Leaf::value)}; }
};

struct Tree {
  int a = 0;
  Leaf leaf;
  std::vector<Leaf> leaves;
  static constexpr auto Fields() {
    return std::tuple{engine::Field("a", &Tree::a), engine::Field("leaf", &Tree::leaf),
                      engine::Field("leaves", &Tree::leaves)};
  }
};

TEST(JsonTextProblems, SyntaxErrorsAndRepeatedKeysNameTheirPlace) {
  struct Case {
    const char* text;
    std::string path;
    std::string problem;  // the start of the problem's text
  };
  const Case cases[] = {
      {"{\"a\": 1,\n \"leaf\": {\"value\": }\n}", "", "is not valid JSON at line 2, column 20"},
      {"{\"a\": 1", "", "is not valid JSON at line 1, column 8"},
      {"", "", "is not valid JSON at line 1, column 1"},
      {R"({"a": 1e500})", "", "is not valid JSON at line 1, column 7: number overflow parsing '1e500'"},
      // A string that looks like the number is no number; the one after it is.
      {"{\"leaves\": [{\"value\": \"1e999\\\"\"},\n  {\"value\": -1e999}]}", "",
       "is not valid JSON at line 2, column 13: number overflow parsing '-1e999'"},
      {R"({"a": 1, "a": 2})", "a", "is given twice in one object"},
      {R"({"leaf": {"value": 1, "value": 2}})", "leaf.value", "is given twice in one object"},
      {R"({"leaves": [{"value": 1}, {"value": 2, "value": 3}]})", "leaves[1].value", "is given twice in one object"},
      {R"({"leaves": [[], 4, {"x": {"y": 1, "y": 2}}]})", "leaves[2].x.y", "is given twice in one object"},
  };
  for (const Case& c : cases) {
    Tree tree;
    engine::JsonReader reader(true);
    reader.ReadText(c.text, tree);
    ASSERT_EQ(reader.Problems().size(), 1u) << c.text;
    EXPECT_EQ(reader.Problems()[0].path, c.path) << c.text;
    EXPECT_EQ(reader.Problems()[0].problem.rfind(c.problem, 0), 0u) << c.text << ": " << reader.Problems()[0].problem;
  }
}

TEST(JsonTextProblems, SaveTextsReadLeniently) {
  // A save text is read as far as it goes: a repeated key keeps its last
  // value, a number past every type is a problem rather than a crash.
  Tree tree;
  engine::JsonReader reader(false);
  reader.ReadText(R"({"a": 1, "a": 2})", tree);
  EXPECT_TRUE(reader.Ok());
  EXPECT_EQ(tree.a, 2);
  engine::JsonReader overflow(false);
  overflow.ReadText(R"({"a": 1e500})", tree);
  EXPECT_FALSE(overflow.Ok());
}

TEST(JsonTextProblems, OneKeyPerObjectIsFineAcrossObjects) {
  Tree tree;
  engine::JsonReader reader(true);
  reader.ReadText(R"({"a": 1, "leaf": {"value": 2}, "leaves": [{"value": 3}, {"value": 4}]})", tree);
  EXPECT_TRUE(reader.Ok());
  EXPECT_EQ(tree.leaves[1].value, 4);
}

}  // namespace

namespace {

// A text nested deeper or holding more values than any file the game reads is
// refused before its tree is built, in save texts and content alike.
TEST(JsonTextProblems, TextsBeyondTheDepthOrValueBoundsAreRefusedWholeAndCheaply) {
  const size_t depth = engine::JsonReader::MAX_DEPTH;
  std::string manyValues = "[";
  for (size_t i = 0; i <= engine::JsonReader::MAX_VALUES; ++i) manyValues += "0,";
  manyValues.back() = ']';
  struct Case {
    std::string text;
    const char* problem;
  };
  const Case cases[] = {
      {std::string(depth + 1, '[') + std::string(depth + 1, ']'), "is refused: it nests objects and arrays more than 64 deep"},
      {std::string(16 << 20, '['), "is refused: it nests objects and arrays more than 64 deep"},
      {"{\"leaves\":" + manyValues + "}", "is refused: it holds more than 1048576 values"},
  };
  for (const bool strict : {true, false}) {
    for (const Case& c : cases) {
      Tree tree;
      engine::JsonReader reader(strict);
      reader.ReadText(c.text, tree);
      ASSERT_EQ(reader.Problems().size(), 1u);
      EXPECT_EQ(reader.Problems()[0].path, "");
      EXPECT_EQ(reader.Problems()[0].problem, c.problem);
    }
  }
  // Just within the bounds: read.
  std::string deepest = "{\"leaves\":" + std::string(depth - 2, '[') + std::string(depth - 2, ']') + "}";
  engine::JsonReader reader(false);
  nlohmann::json parsed;
  EXPECT_TRUE(reader.Parse(deepest, parsed)) << reader.Problems().front().problem;
}

}  // namespace
