// The save file's container encoding, without a .NET program at hand.
#include <gtest/gtest.h>

#include <limits>

#include "core/nrbf/NrbfReader.h"
#include "core/nrbf/NrbfWriter.h"
#include "core/save/SaveFileCodec.h"

namespace {

using Brakmor::GlobalSave;
using Brakmor::SaveFileCodec;

// The bytes are viewed, not copied, so a temporary string passed in lives long enough for the
// call.
std::unique_ptr<GlobalSave> Decode(const std::string& bytes, std::string& error) {
  return SaveFileCodec::Decode({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()}, error);
}

// Extreme values go through Encode and Decode, then the raw stream is read with NrbfReader,
// because the decoded save alone would not show whether the two arrays share their entry objects.
TEST(SaveFileCodec, EveryValueSurvivesAndEachEntryIsOneObjectInBothArrays) {
  GlobalSave save;
  save.levelId = -7;
  save.gameTime = std::numeric_limits<float>::denorm_min();
  save.lastFlushTime = -0.0f;
  save.time = std::numeric_limits<float>::max();
  // The format packs the kind into the two bits above the ticks, so the largest tick count with a
  // kind that is not zero shows whether either spills into the other.
  save.lastExitTime = {Brakmor::Nrbf::DateTime::MAX_TICKS, Brakmor::Nrbf::DateTime::Kind::Utc};
  save.saveObjectsList.push_back(std::make_shared<Brakmor::SavedDataContainer>(INT32_MIN, "{\"a\":\"\\u0000\"}", true));
  // 300 characters need a length prefix of two bytes (0xAC 0x02), which the short text above does
  // not exercise.
  save.saveObjectsList.push_back(std::make_shared<Brakmor::SavedDataContainer>(5, std::string(300, 'x'), false));
  // Both vectors hold the same shared pointers, which lets the encoder write each entry as one
  // object with two references.
  save.saveObjects = save.saveObjectsList;

  const std::string bytes = SaveFileCodec::Encode(save);
  std::string error;
  const auto back = Decode(bytes, error);
  ASSERT_NE(back, nullptr) << error;
  EXPECT_FALSE(back->buildId.has_value());
  EXPECT_EQ(back->levelId, -7);
  EXPECT_EQ(back->gameTime, save.gameTime);
  // -0.0 compares equal to 0.0, so only the sign bit tells whether it survived.
  EXPECT_TRUE(std::signbit(back->lastFlushTime));
  EXPECT_EQ(back->time, save.time);
  EXPECT_EQ(back->lastExitTime, save.lastExitTime);
  ASSERT_EQ(back->saveObjects.size(), 2u);
  EXPECT_EQ(back->saveObjects[0]->Hash(), INT32_MIN);
  EXPECT_EQ(back->saveObjects[0]->Json(), save.saveObjects[0]->Json());
  EXPECT_TRUE(back->saveObjects[0]->Restored());
  EXPECT_EQ(back->saveObjects[1]->Json(), std::string(300, 'x'));
  EXPECT_FALSE(back->saveObjects[1]->Restored());

  // In the stream both the array and the list's items refer to the same entry objects.
  Brakmor::Nrbf::NrbfDocument doc;
  ASSERT_EQ(Brakmor::Nrbf::NrbfReader::Read({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()}, doc),
            "");
  const auto& root = *doc.Find<Brakmor::Nrbf::ClassObject>(doc.rootId);
  const auto* array = doc.Find<Brakmor::Nrbf::ArrayObject>(std::get<Brakmor::Nrbf::ObjectRef>(*root.Member("saveObjects")).id);
  const auto* list = doc.Find<Brakmor::Nrbf::ClassObject>(std::get<Brakmor::Nrbf::ObjectRef>(*root.Member("saveObjectsList")).id);
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(std::get<std::int32_t>(*list->Member("_size")), 2);
  const auto* items = doc.Find<Brakmor::Nrbf::ArrayObject>(std::get<Brakmor::Nrbf::ObjectRef>(*list->Member("_items")).id);
  // The two arrays must be separate objects; only the entries they refer to are shared.
  ASSERT_NE(array, items);
  ASSERT_EQ(array->items.size(), 2u);
  // The list's backing array has exactly as many slots as _size says, with no spare ones.
  ASSERT_EQ(items->items.size(), 2u);
  for (size_t i = 0; i < 2; ++i) EXPECT_EQ(array->items[i].second, items->items[i].second);
}

TEST(SaveFileCodec, AStreamOfOtherClassesIsAnError) {
  Brakmor::Nrbf::NrbfWriter writer;
  writer.Header(1);
  writer.String(1, "just a string");
  writer.MessageEnd();
  std::string error;
  EXPECT_EQ(Decode(writer.Take(), error), nullptr);
  EXPECT_EQ(error, "the root object is not a Brakmor.GlobalSave");

  GlobalSave save;
  std::string bytes = SaveFileCodec::Encode(save);
  // After the member names come 8 member type bytes, then levelId's primitive type (Int32 = 8).
  const size_t types = bytes.find("<Time>k__BackingField") + std::string("<Time>k__BackingField").size();
  // Checking the bytes before patching makes a changed layout fail here instead of altering some
  // other byte. The explicit length is needed because the text contains zero bytes.
  ASSERT_EQ(bytes.substr(types, 8), std::string("\x01\x00\x04\x03\x00\x00\x00\x00", 8));
  ASSERT_EQ(bytes[types + 8], 8);
  // Int32 and Single both take four bytes, so the stream still parses and the refusal comes from
  // the check of the member's type.
  bytes[types + 8] = 11;  // Single
  EXPECT_EQ(Decode(bytes, error), nullptr);
  EXPECT_EQ(error, "member levelId of Brakmor.GlobalSave is not an Int32");
}

}  // namespace

namespace {

// Saves of many entries as the game writes them decode: 20,000 entries of a
// skin record (910 KB) and more: 30,000 of the shortest text, "{}".
TEST(SaveFileCodec, SavesOfManyEntriesAsTheGameWritesThemDecode) {
  struct Case {
    int entries;
    std::string text;
  };
  // The decoder's memory limit grows with the stream's size. Entries of \"{}\" add the fewest
  // bytes for each object to be built, which brings them closest to that limit.
  const Case cases[] = {{20'000, R"({"IsUnlocked":true})"}, {20'000, "{}"}, {30'000, "{}"}, {40'000, R"({"IsUnlocked":true})"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.entries) + " entries of " + c.text);
    GlobalSave save;
    for (int i = 0; i < c.entries; ++i) {
      // The loop index serves as the hash, so each entry is distinct.
      save.saveObjectsList.push_back(std::make_shared<Brakmor::SavedDataContainer>(i, c.text, true));
    }
    save.Flush(false);
    const std::string bytes = SaveFileCodec::Encode(save);
    std::string error;
    const auto back = Decode(bytes, error);
    ASSERT_NE(back, nullptr) << error << " (" << bytes.size() << " bytes)";
    EXPECT_EQ(back->saveObjects.size(), static_cast<size_t>(c.entries));
  }
}

}  // namespace
