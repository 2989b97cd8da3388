// The JSON text of save objects, as the container stores it: written from
// the record's one field declaration and read back from it.
#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "core/save/SavedDataContainer.h"
#include "core/save/SimpleSave.h"

namespace {

// Passes records through SavedDataContainer alone, without a file or a controller. Flush turns the
// held record into JSON text, and Restore builds a record of the requested type from stored text.
// Both follow the record's Fields(), whose names and order decide what the text looks like. The
// tests pin the exact text, the way back, and what happens to members that are missing or unknown.
enum class Kind { Music = 0, Sound = 1, Haptic = 7 };

// A nested value needs only Fields(), not the ISaveObject base. Its stored names differ from the
// C++ members: type is written as "AudioType".
struct Volume {
  Kind type = Kind::Music;
  float volume = 1.0f;
  static constexpr auto Fields() {
    return std::tuple{engine::Field("AudioType", &Volume::type), engine::Field("Volume", &Volume::volume)};
  }
};

// Some defaults are deliberately not zero or empty, so a member left at its default can be told
// from one that was zeroed.
struct Record : Brakmor::ISaveObject {
  int count = -1;
  std::int64_t big = 0;
  bool on = false;
  float ratio = 0.0f;
  double precise = 0.0;
  std::string name = "default";
  Volume main;
  std::vector<Volume> volumes;
  std::vector<int> levels;
  static constexpr auto Fields() {
    return std::tuple{engine::Field("count", &Record::count),     engine::Field("big", &Record::big),
                      engine::Field("on", &Record::on),           engine::Field("ratio", &Record::ratio),
                      engine::Field("precise", &Record::precise), engine::Field("name", &Record::name),
                      engine::Field("main", &Record::main),       engine::Field("volumes", &Record::volumes),
                      engine::Field("levels", &Record::levels)};
  }
};

// Takes the record over, and flushes before asking for the text because the entry was built from
// an object and not from text.
std::string TextOf(std::unique_ptr<Record> record) {
  Brakmor::SavedDataContainer entry(1, std::move(record));
  entry.Flush();
  return entry.Json();
}

TEST(SaveObjectText, FieldsInDeclarationOrderWithoutSpacesInPlainDecimal) {
  auto record = std::make_unique<Record>();
  record->count = 8;
  record->big = std::numeric_limits<std::int64_t>::max();
  record->on = true;
  // Must come out as 0.0000001, without an exponent.
  record->ratio = 1e-7f;
  record->precise = 12345678901234.5;
  // The space after \x01 is needed: a hex escape takes every hex digit that follows, and c, a and
  // f are hex digits.
  record->name = "a \"b\" \\ \n\t\x01 caf\u00e9";
  // Enums are stored by number, not by position or name, so Haptic is written as 7.
  record->main = {Kind::Haptic, 0.3f};
  record->volumes = {{Kind::Sound, 0.0f}, {Kind::Music, 2.5f}};
  record->levels = {3, -1};
  EXPECT_EQ(TextOf(std::move(record)),
            "{\"count\":8,\"big\":9223372036854775807,\"on\":true,\"ratio\":0.0000001,\"precise\":12345678901234.5,"
            "\"name\":\"a \\\"b\\\" \\\\ \\n\\t\\u0001 caf\u00e9\",\"main\":{\"AudioType\":7,\"Volume\":0.3},"
            "\"volumes\":[{\"AudioType\":1,\"Volume\":0},{\"AudioType\":0,\"Volume\":2.5}],\"levels\":[3,-1]}");
}

TEST(SaveObjectText, TextReadsBackAndMissingMembersKeepTheDefaultsOfANewRecord) {
  auto record = std::make_unique<Record>();
  record->ratio = 0.1f;
  record->name = "x\u2603";
  record->volumes = {{Kind::Haptic, 0.7f}};
  const std::string text = TextOf(std::move(record));

  Brakmor::SavedDataContainer stored(1, text, false);
  // The returned pointer is owned by the container, so it is valid only as long as stored lives.
  const Record* back = stored.Restore<Record>();
  EXPECT_EQ(back->ratio, 0.1f);
  EXPECT_EQ(back->name, "x\u2603");
  ASSERT_EQ(back->volumes.size(), 1u);
  EXPECT_EQ(back->volumes[0].type, Kind::Haptic);
  EXPECT_TRUE(stored.Restored());

  // Members are missing at both levels. Inside main only Volume is replaced and type keeps its
  // default; the unknown member is skipped without spoiling the rest.
  Brakmor::SavedDataContainer partial(2, R"({"on":true,"main":{"Volume":0.5},"unknown":1})", false);
  const Record* sparse = partial.Restore<Record>();
  EXPECT_TRUE(sparse->on);
  EXPECT_EQ(sparse->count, -1);
  EXPECT_EQ(sparse->name, "default");
  EXPECT_EQ(sparse->main.type, Kind::Music);
  EXPECT_EQ(sparse->main.volume, 0.5f);
}

TEST(SaveObjectText, SimpleSavesStoreOneValue) {
  // Takes the save by value so that decltype gives its concrete type, from which the container
  // learns the fields to write.
  auto text = [](auto save) {
    Brakmor::SavedDataContainer entry(1, std::make_unique<decltype(save)>(save));
    entry.Flush();
    return entry.Json();
  };
  Brakmor::SimpleLongSave l;
  // Lies outside the 32-bit range, so a value narrowed on the way would show.
  l.SetValue(-5000000000);
  Brakmor::SimpleStringSave s;
  s.SetValue("on");
  Brakmor::SimpleBoolSave b;
  b.SetValue(true);
  Brakmor::SimpleFloatSave f;
  f.SetValue(0.25f);
  EXPECT_EQ(text(l), R"({"value":-5000000000})");
  EXPECT_EQ(text(s), R"({"value":"on"})");
  EXPECT_EQ(text(b), R"({"value":true})");
  EXPECT_EQ(text(f), R"({"value":0.25})");
  EXPECT_EQ(text(Brakmor::SimpleIntSave{}), R"({"value":0})");
}

}  // namespace
