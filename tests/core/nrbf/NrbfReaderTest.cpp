// The reader on streams a standard formatter may write for plain graphs,
// record kinds the game's writer does not use included, and on damaged ones.
#include <gtest/gtest.h>

#include "NrbfTestStreams.h"
#include "core/nrbf/NrbfWriter.h"

namespace nrbf_test {
namespace {

using namespace Brakmor::Nrbf;

// Builds one stream by hand, then checks the root's members, the arrays and the objects they refer
// to. The values after the names must stand in the same order as the names, because the stream
// pairs them by position.
TEST(NrbfReader, ReadsEveryRecordKindOfPlainGraphs) {
  // Root 1: a system class without member types whose values are all records:
  // a forward reference, an inline library then an inline class, a boxed
  // primitive of every kind, and a string.
  Bytes b;
  b.Header(1);
  // Record 2 carries the object id, the class name and the member count, then the names. The count
  // 14 must match the list below, or the reader would take a name for a value or a value for a
  // name.
  b.U8({2}).I32(1).Str("Root").I32(14);
  for (const char* name : {"later", "inline", "b", "u8", "i8", "c", "i16", "u16", "u32", "i64", "u64", "d", "t", "m"}) {
    b.Str(name);
  }
  // Object 50 follows only after the root is complete, so the reader cannot insist that a target
  // exists when it meets the reference.
  b.U8({9}).I32(50);                                               // reference to an object defined later
  // The library record takes up no member: "inline" gets the class that follows it. That class has
  // id 2, one member "x" and library 7, and its value is a boxed Int32 of -5.
  b.U8({12}).I32(7).Str("Lib").U8({3}).I32(2).Str("Inner").I32(1).Str("x").I32(7).U8({8}).U8({8}).I32(-5);
  b.U8({8, 1, 1});                                                 // Boolean
  b.U8({8, 2, 200});                                               // Byte
  // As a signed byte 0x80 is -128, the lowest value, which would show a missing sign conversion.
  b.U8({8, 10, 0x80});                                             // SByte
  b.U8({8, 3, 0xE2, 0x98, 0x83});                                  // Char U+2603
  b.U8({8, 7}).U8({0xFE, 0xFF});                                   // Int16 -2
  // The same two bytes as the Int16 above, but unsigned they read 0xFFFE = 65534.
  b.U8({8, 14}).U8({0xFE, 0xFF});                                  // UInt16
  b.U8({8, 15}).I32(-1);                                           // UInt32
  b.U8({8, 9}).I64(0x8000000000000000ull);                         // Int64 min
  b.U8({8, 16}).I64(~0ull);                                        // UInt64 max
  b.U8({8, 6}).I64(0x3FF8000000000000ull);                         // Double 1.5
  b.U8({8, 12}).I64(600000000);                                    // TimeSpan 60 s
  // A decimal travels as length-prefixed text, and the check below expects that text unchanged,
  // trailing zero included.
  b.U8({8, 5}).Str("-12.50");                                      // Decimal
  // Object 50: an object array with nulls single and in both run forms.
  b.U8({16}).I32(50).I32(300).U8({6}).I32(51).Str("s").U8({10}).U8({13, 2}).U8({14}).I32(295).U8({9}).I32(51);
  // Object 60: a primitive array; 61: a string array; 62: a 2 x 2 rectangular array with offsets.
  b.U8({15}).I32(60).I32(3).U8({8}).I32(1).I32(2).I32(3);
  // The null takes index 0, so "t" is stored as the single item with index 1.
  b.U8({17}).I32(61).I32(2).U8({10}).U8({6}).I32(63).Str("t");
  // After the id come the shape 5, the rank 2, two lengths of 2, two lower bounds of 0, and the
  // element type: primitive, Boolean. The lengths multiply to 4 elements, so four bytes follow.
  b.U8({7}).I32(62).U8({5}).I32(2).I32(2).I32(2).I32(0).I32(0).U8({0, 1}).U8({1, 0, 0, 1});
  b.U8({11});

  NrbfDocument doc;
  // An empty answer means success; anything else is the error text, which the failed assertion
  // then prints.
  ASSERT_EQ(Read(b.text, doc), "");
  const ClassObject* root = doc.Find<ClassObject>(1);
  ASSERT_NE(root, nullptr);
  // A member holds just the id of the object it refers to; `Find` turns it into the object once
  // the whole stream is read.
  EXPECT_EQ(std::get<ObjectRef>(*root->Member("later")).id, 50);
  const ClassObject* inner = doc.Find<ClassObject>(std::get<ObjectRef>(*root->Member("inline")).id);
  ASSERT_NE(inner, nullptr);
  EXPECT_EQ(inner->Name(), "Inner");
  EXPECT_EQ(inner->layout->libraryId, 7);
  EXPECT_EQ(doc.libraries.at(7), "Lib");
  EXPECT_EQ(std::get<std::int32_t>(*inner->Member("x")), -5);
  EXPECT_EQ(std::get<bool>(*root->Member("b")), true);
  EXPECT_EQ(std::get<std::uint8_t>(*root->Member("u8")), 200);
  EXPECT_EQ(std::get<std::int8_t>(*root->Member("i8")), -128);
  EXPECT_EQ(std::get<char32_t>(*root->Member("c")), U'\u2603');
  EXPECT_EQ(std::get<std::int16_t>(*root->Member("i16")), -2);
  EXPECT_EQ(std::get<std::uint16_t>(*root->Member("u16")), 65534);
  EXPECT_EQ(std::get<std::uint32_t>(*root->Member("u32")), 0xFFFFFFFFu);
  EXPECT_EQ(std::get<std::int64_t>(*root->Member("i64")), INT64_MIN);
  EXPECT_EQ(std::get<std::uint64_t>(*root->Member("u64")), ~0ull);
  EXPECT_EQ(std::get<double>(*root->Member("d")), 1.5);
  EXPECT_EQ(std::get<TimeSpan>(*root->Member("t")).ticks, 600000000);
  EXPECT_EQ(std::get<Decimal>(*root->Member("m")).text, "-12.50");

  const ArrayObject* objects = doc.Find<ArrayObject>(50);
  ASSERT_NE(objects, nullptr);
  EXPECT_EQ(objects->length, 300);
  // Nulls are not stored, they only move the index on. The array is 300 long but keeps two items,
  // each with its own index.
  ASSERT_EQ(objects->items.size(), 2u);
  EXPECT_EQ(objects->items[0].first, 0);
  EXPECT_EQ(doc.Find<StringObject>(std::get<ObjectRef>(objects->items[0].second).id)->value, "s");
  EXPECT_EQ(objects->items[1].first, 299) << "1 + 1 + 2 + 295 nulls";
  EXPECT_EQ(std::get<ObjectRef>(objects->items[1].second).id, 51) << "a string referenced again";

  const ArrayObject* ints = doc.Find<ArrayObject>(60);
  ASSERT_EQ(ints->items.size(), 3u);
  EXPECT_EQ(std::get<std::int32_t>(ints->items[2].second), 3);
  const ArrayObject* strings = doc.Find<ArrayObject>(61);
  ASSERT_EQ(strings->items.size(), 1u);
  EXPECT_EQ(strings->items[0].first, 1);
  const ArrayObject* grid = doc.Find<ArrayObject>(62);
  EXPECT_EQ(grid->length, 4);
  EXPECT_EQ(std::get<bool>(grid->items[3].second), true);
}

// The second object is written without names or types, so the reader has to look up object 1 to
// know that an Int32 and a string follow.
TEST(NrbfReader, ClassWithIdReusesTheShapeOfAnEarlierRecord) {
  NrbfWriter w;
  w.Header(1);
  w.Library(2, "L");
  // The order here fixes the order in which the values of both objects must be written.
  const MemberInfo members[] = {{"v", MemberType::Of(PrimitiveType::Int32)}, {"s", MemberType::OfString()}};
  w.ClassWithMembersAndTypes(1, "A", members, 2);
  w.Int32(7);
  // The string is defined in place as object 3, inside the first object, which lets the second one
  // refer to it below.
  w.String(3, "x");
  // The new object's id comes first, then the id of the object whose shape it borrows.
  w.ClassWithId(4, 1);
  w.Int32(8);
  w.Reference(3);
  w.MessageEnd();
  NrbfDocument doc;
  ASSERT_EQ(Read(w.Bytes(), doc), "");
  const ClassObject* second = doc.Find<ClassObject>(4);
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second->Name(), "A");
  EXPECT_EQ(std::get<std::int32_t>(*second->Member("v")), 8);
  EXPECT_EQ(std::get<ObjectRef>(*second->Member("s")).id, 3);
}

// The top two bits of the 64-bit value hold the kind and the lower 62 the ticks. All four bit
// patterns are tried, and writing back must restore the exact bits.
TEST(NrbfReader, DatesKeepTheirKindBits) {
  // Below 2^62, about 4.6 * 10^18, so the ticks do not run into the kind bits.
  const std::uint64_t ticks = 638000000000000000;
  for (std::uint64_t kind = 0; kind < 4; ++kind) {
    Bytes b;
    // The pair 0, 13 declares the member as a primitive of type date; the 2 after it is the
    // library id that closes the class record.
    b.Header(1).U8({12}).I32(2).Str("L").U8({5}).I32(1).Str("D").I32(1).Str("t").U8({0, 13}).I32(2);
    b.I64(ticks | (kind << 62)).U8({11});
    NrbfDocument doc;
    ASSERT_EQ(Read(b.text, doc), "");
    const DateTime date = std::get<DateTime>(*doc.Find<ClassObject>(1)->Member("t"));
    EXPECT_EQ(date.ticks, static_cast<std::int64_t>(ticks));
    EXPECT_EQ(static_cast<std::uint64_t>(date.kind), kind);
    EXPECT_EQ(date.ToBits(), ticks | (kind << 62)) << "writes back unchanged";
  }
}

// Header, library, then a class "C" with one member of `memberType` (and its
// extra info); the caller adds the library id and the value.
Bytes OneMember(std::initializer_list<int> memberType) {
  Bytes b;
  // Stops right after the member's type, so a case can put a bad type there or go on with the
  // library id and a damaged value.
  b.Header(1).U8({12}).I32(2).Str("L").U8({5}).I32(1).Str("C").I32(1).Str("m").U8(memberType);
  return b;
}

// Runs each damaged stream through the reader and looks for a fragment of the error. Streams may
// stop right after the damage, because the expected error has to come before the missing rest is
// noticed.
TEST(NrbfReader, DamagedStreamsAreErrorsThatSayWhatIsWrong) {
  struct Case {
    const char* what;
    // A `std::string` keeps the zero bytes of the stream, which would end a plain C string early.
    // It is also a copy, so it outlives the temporary `Bytes` it was built from.
    std::string bytes;
    const char* message;
  };
  // Sizes are chosen to fail before memory is set aside for them. For example, the rectangular
  // array asks for 2^20 * 2^20 = 2^40 elements, a product that no longer fits in 32 bits, and the
  // primitive array claims 1000 Int32 values with 4 bytes left.
  const Case cases[] = {
      {"empty", "", "the stream ends too early"},
      {"no header", Bytes().U8({12}).I32(1).Str("L").text, "does not start with a serialization header"},
      {"version 2.0", Bytes().U8({0}).I32(1).I32(-1).I32(2).I32(0).U8({11}).text, "unsupported stream version 2.0"},
      {"no message end", Bytes().Header(1).U8({6}).I32(1).Str("s").text, "the stream ends too early"},
      {"root missing", Bytes().Header(9).U8({6}).I32(1).Str("s").U8({11}).text, "the root object 9 is missing"},
      {"string of two billion bytes", Bytes().Header(1).U8({6}).I32(1).U8({0x80, 0xA8, 0xD6, 0xB9, 0x07}).text,
       "a string of 2000000000 bytes is longer than the rest of the stream"},
      {"string length past 31 bits", Bytes().Header(1).U8({6}).I32(1).U8({0xFF, 0xFF, 0xFF, 0xFF, 0x0F}).text,
       "does not fit in 31 bits"},
      {"two billion members", Bytes().Header(1).U8({2}).I32(1).Str("C").I32(2000000000).text,
       "member count 2000000000 is more than the rest of the stream holds"},
      {"negative member count", Bytes().Header(1).U8({2}).I32(1).Str("C").I32(-1).text, "negative member count -1"},
      {"array of two billion", Bytes().Header(1).U8({16}).I32(1).I32(2000000000).U8({14}).I32(2000000000).text,
       "an array of 2000000000 elements is longer than 1048576"},
      {"primitive array longer than the stream", Bytes().Header(1).U8({15}).I32(1).I32(1000).U8({8}).I32(1).text,
       "an array of 1000 values is longer than the rest of the stream"},
      {"rectangular array overflowing",
       Bytes().Header(1).U8({7}).I32(1).U8({2}).I32(2).I32(1 << 20).I32(1 << 20).U8({2}).text,
       "elements is longer than 1048576"},
      {"null run overruns its array", Bytes().Header(1).U8({16}).I32(1).I32(3).U8({13, 4}).U8({11}).text,
       "a run of 4 nulls runs past the end of its array"},
      {"null run among members", OneMember({2}).I32(2).U8({13, 2}).text, "a run of nulls among the members of a class"},
      {"unknown library", Bytes().Header(1).U8({5}).I32(1).Str("C").I32(0).I32(3).text,
       "library 3 is used before it is defined"},
      {"unknown member type", OneMember({9}).text, "unknown member type 9"},
      {"unknown primitive", OneMember({0, 4}).text, "unknown primitive type 4"},
      {"date past 9999", OneMember({0, 13}).I32(2).I64(0x3FFFFFFFFFFFFFFFull).text, "a date after the year 9999"},
      {"duplicate id", Bytes().Header(1).U8({6}).I32(1).Str("a").U8({6}).I32(1).Str("b").U8({11}).text,
       "object id 1 is used twice"},
      {"unknown class metadata", Bytes().Header(1).U8({1}).I32(1).I32(5).text, "reuses the unknown class record 5"},
      {"remoting record", Bytes().Header(1).U8({21}).text, "record type 21 cannot stand at the top level"},
      {"reference at the top level", Bytes().Header(1).U8({9}).I32(1).text, "record type 9 cannot stand at the top"},
      {"bad UTF-8 char", OneMember({2}).I32(2).U8({8, 3, 0xFF}).text, "a character that is not UTF-8"},
  };
  for (const Case& c : cases) {
    NrbfDocument doc;
    const std::string error = Read(c.bytes, doc);
    EXPECT_NE(error.find(c.message), std::string::npos) << c.what << ": " << error;
    // Every error must also name the byte offset at which reading stopped.
    EXPECT_NE(error.find("(at byte "), std::string::npos) << c.what << ": " << error;
  }
}

// Recursion without a limit could exhaust the stack here and end the whole test program, so the
// reader must give up by depth.
TEST(NrbfReader, DeepNestingIsAnErrorNotAStackOverflow) {
  // Each object holds the next one in place, 100000 deep.
  Bytes b;
  b.Header(1);
  // The record's only member "n" has the next record as its value. The innermost value is left
  // out, because the depth limit is met long before the stream ends.
  for (int i = 1; i <= 100000; ++i) b.U8({2}).I32(i).Str("N").I32(1).Str("n");
  NrbfDocument doc;
  EXPECT_NE(Read(b.text, doc).find("objects are nested more than 64 deep"), std::string::npos);
}

}  // namespace
}  // namespace nrbf_test
