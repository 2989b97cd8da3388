/*
 * Writes and reads small records whose static Fields() tuple ties JSON names to members.
 * JsonWriter turns a record into text, JsonReader fills a record that already holds its defaults
 * and collects problems by field path, and ContentFile does the same from a file under a set root,
 * returning each problem as one string. The flag passed to JsonReader selects strict reading,
 * where an unknown member is a problem. Most checks compare exact text, so a change to wording,
 * order or number format shows up here.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/json/ContentFile.h"
#include "engine/json/JsonReader.h"
#include "engine/json/JsonWriter.h"
#include "support/TempDir.h"

namespace {

enum class Shape { Round = 0, Square = 1 };

struct Inner {
  float speed = 1.5f;
  Shape shape = Shape::Round;
  static constexpr auto Fields() {
    return std::tuple{engine::Field("speed", &Inner::speed), engine::Field("shape", &Inner::shape)};
  }
};

struct Outer {
  int count = 3;
  bool on = true;
  std::string label = "x";
  std::vector<Inner> items;
  engine::Color tint{1, 0, 0, 1};
  static constexpr auto Fields() {
    return std::tuple{engine::Field("count", &Outer::count), engine::Field("on", &Outer::on),
                      engine::Field("label", &Outer::label), engine::Field("items", &Outer::items),
                      engine::Field("tint", &Outer::tint)};
  }
};

}  // namespace

// An explicit specialization has to stand in a namespace that encloses the primary template, so
// the unnamed namespace is closed before it and reopened after. The names follow the order of the
// enumerators' values, 0 and 1.
template <>
struct engine::EnumNames<Shape> {
  static constexpr std::array names{"Round", "Square"};
};

namespace {

TEST(JsonRecordTest, WritesCompactTextInDeclarationOrder) {
  Outer o;
  o.label = "a\"b\\c\n";
  // 0.1f must come out as 0.1, not with the digits of its nearest double, and 100.0f without a
  // fraction. Enumerators are written as numbers, so Square becomes 1.
  o.items = {{0.1f, Shape::Square}, {100.0f, Shape::Round}};
  EXPECT_EQ(engine::JsonWriter::Write(o),
            R"({"count":3,"on":true,"label":"a\"b\\c\n","items":[{"speed":0.1,"shape":1},)"
            R"({"speed":100,"shape":0}],"tint":{"r":1,"g":0,"b":0,"a":1}})");
}

TEST(JsonRecordTest, FloatsReadBackToTheSameValue) {
  // The values include one close to the largest float, about 3.4028e38, and 1e-38f, which lies
  // below the smallest normal float and is stored with reduced precision.
  for (float f : {0.1f, 1.0f / 3.0f, 123456.789f, -2.5e-7f, 3.4e38f, 1e-38f}) {
    Inner written{f, Shape::Round};
    Inner read{};
    engine::JsonReader reader(false);
    reader.ReadText(engine::JsonWriter::Write(written), read);
    EXPECT_TRUE(reader.Ok());
    EXPECT_EQ(read.speed, f);
    const std::string text = engine::JsonWriter::Write(written);
    // Only the number is cut out, because the names "speed" and "shape" contain an e themselves.
    // In {"speed":0.1,"shape":0} the first colon is at 8 and the first comma at 12, which gives
    // the three characters 0.1.
    const size_t from = text.find(':') + 1;
    const std::string number = text.substr(from, text.find(',') - from);
    EXPECT_EQ(number.find_first_of("eE"), std::string::npos) << text;  // plain decimals
  }
}

TEST(JsonRecordTest, MissingMembersKeepDefaultsAndUnknownOnesAreOnlyStrictErrors) {
  Outer lenient;
  engine::JsonReader save(false);
  save.ReadText(R"({"count":7,"extra":1})", lenient);
  EXPECT_TRUE(save.Ok());
  EXPECT_EQ(lenient.count, 7);
  EXPECT_EQ(lenient.label, "x");

  Outer strict;
  engine::JsonReader content(true);
  content.ReadText(R"({"count":7,"extra":1})", strict);
  // A fatal check, since the next line indexes the first problem.
  ASSERT_EQ(content.Problems().size(), 1u);
  EXPECT_EQ(content.Problems()[0].path, "extra");
}

struct BadCase {
  const char* text;
  const char* path;
  const char* problemFragment;
};

TEST(JsonRecordTest, ProblemsNameTheFieldPath) {
  const BadCase cases[] = {
      {R"({"count":"three"})", "count", "expected a whole number"},
      {R"({"count":2.5})", "count", "whole number"},
      {R"({"count":9999999999})", "count", "out of range"},
      {R"({"on":1})", "on", "true or false"},
      {R"({"items":[{},{"shape":"Hexagon"}]})", "items[1].shape", "unknown value \"Hexagon\""},
      {R"({"items":[{"shape":7}]})", "items[0].shape", "unknown value 7"},
      {R"({"items":{}})", "items", "expected an array"},
      {R"({"tint":"#12345"})", "tint", "#RRGGBB"},
      {R"({"tint":[1,2]})", "tint", "[r, g, b]"},
      {R"({"count":)", "", "not valid JSON"},
  };
  // Each text holds exactly one fault, so a second problem reported for the same fault fails too.
  // The count check also covers texts that never mention count.
  for (const BadCase& c : cases) {
    Outer o;
    engine::JsonReader reader(true);
    reader.ReadText(c.text, o);
    ASSERT_EQ(reader.Problems().size(), 1u) << c.text;
    EXPECT_EQ(reader.Problems()[0].path, c.path) << c.text;
    EXPECT_NE(reader.Problems()[0].problem.find(c.problemFragment), std::string::npos)
        << c.text << " -> " << reader.Problems()[0].problem;
    EXPECT_EQ(o.count, 3) << "a bad value keeps the default";
  }
}

TEST(JsonRecordTest, ColoursReadFromHexArraysAndObjects) {
  Outer o;
  engine::JsonReader reader(true);
  reader.ReadText(R"({"tint":"#FF800040"})", o);
  EXPECT_TRUE(reader.Ok());
  EXPECT_FLOAT_EQ(o.tint.g, 128.0f / 255.0f);
  EXPECT_FLOAT_EQ(o.tint.a, 64.0f / 255.0f);
  // Record and reader are reused on purpose: three components leave alpha alone, so it still holds
  // 64/255 from the 40 at the end of the hex text.
  reader.ReadText(R"({"tint":[0.5,0.25,0]})", o);
  EXPECT_EQ(o.tint, engine::Color(0.5f, 0.25f, 0.0f, 64.0f / 255.0f));
}

TEST(ContentFileTest, ReportsFileFieldAndProblem) {
  testing_support::TempDir dir;
  // The temporary stream closes at the end of this statement, so the text is on disk before Load
  // opens it. Both members are wrong, to show that reading goes on after the first problem.
  std::ofstream(dir.File("tuning.json")) << R"({"count": true, "items": [{"speed": "fast"}]})";
  engine::ContentFile::SetRoot(dir.Path());
  Outer o;
  const std::vector<std::string> errors = engine::ContentFile::Load("tuning.json", o);
  ASSERT_EQ(errors.size(), 2u);
  EXPECT_EQ(errors[0], dir.File("tuning.json") + ": count: expected a whole number, found boolean");
  EXPECT_EQ(errors[1], dir.File("tuning.json") + ": items[0].speed: expected a number, found string");

  const std::vector<std::string> missing = engine::ContentFile::Load("absent.json", o);
  ASSERT_EQ(missing.size(), 1u);
  EXPECT_EQ(missing[0], dir.File("absent.json") + ": cannot be opened");

  // Nothing in a file's place that is no file is read: a folder has no text
  // and a pipe would keep the game waiting for a writer.
  std::filesystem::create_directory(dir.File("folder.json"));
  // Fatal because a pipe that was never made would give the same "cannot be opened" answer, and
  // the loop would pass without testing one.
  ASSERT_EQ(::mkfifo(dir.File("pipe.json").c_str(), 0600), 0);
  for (const char* name : {"folder.json", "pipe.json"}) {
    EXPECT_EQ(engine::ContentFile::Load(name, o), std::vector<std::string>{dir.File(name) + ": cannot be opened"});
  }
}

}  // namespace
