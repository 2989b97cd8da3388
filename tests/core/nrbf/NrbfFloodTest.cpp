// Streams made of one small record repeated until the file is large: the
// decoder's memory stays within a small multiple of the stream's size.
#include <gtest/gtest.h>

#include <malloc.h>

#include <functional>

#include "NrbfTestStreams.h"

namespace nrbf_test {
namespace {

using Brakmor::Nrbf::NrbfDocument;
using Brakmor::Nrbf::NrbfReader;

constexpr size_t FLOOD_BYTES = size_t{2} << 20;

#if defined(__SANITIZE_ADDRESS__)
constexpr bool HEAP_IS_MEASURABLE = false;  // the sanitizer's allocator answers no heap figures
#else
constexpr bool HEAP_IS_MEASURABLE = true;
#endif

size_t HeapInUse() { return mallinfo2().uordblks; }

// Header, then `lead` once, then `record(i)` until the stream holds FLOOD_BYTES.
std::string Flood(const std::string& lead, const std::function<void(Bytes&, std::int32_t)>& record) {
  Bytes b;
  b.Header(1).Raw(lead);
  for (std::int32_t i = 2; b.text.size() < FLOOD_BYTES; ++i) record(b, i);
  b.U8({11});
  return b.text;
}

TEST(NrbfFlood, FloodsOfSmallRecordsCostAtMostASmallMultipleOfTheStream) {
  struct Case {
    const char* what;
    std::string bytes;
  };
  // A class of no members, for ClassWithId records to reuse.
  const std::string emptyClass = Bytes().U8({4}).I32(1).Str("C").I32(0).text;
  const Case cases[] = {
      {"top-level strings", Flood("", [](Bytes& b, std::int32_t i) { b.U8({6}).I32(i).Str(""); })},
      {"libraries", Flood("", [](Bytes& b, std::int32_t i) { b.U8({12}).I32(i).Str(""); })},
      {"objects reusing one class", Flood(emptyClass, [](Bytes& b, std::int32_t i) { b.U8({1}).I32(i).I32(1); })},
      {"empty arrays", Flood("", [](Bytes& b, std::int32_t i) { b.U8({16}).I32(i).I32(0); })},
      {"class records", Flood("", [](Bytes& b, std::int32_t i) { b.U8({4}).I32(i).Str("").I32(0); })},
      {"members without names",
       [] {
         // One class of 500,000 members, each an empty name and a null value.
         Bytes b;
         b.Header(1).U8({4}).I32(1).Str("C").I32(500000);
         for (int i = 0; i < 500000; ++i) b.Str("");
         for (int i = 0; i < 500000; ++i) b.U8({10});
         b.U8({11});
         return b.text;
       }()},
      {"references in an array",
       [] {
         Bytes b;
         b.Header(1).U8({16}).I32(1).I32(NrbfReader::MAX_ARRAY_LENGTH);
         for (std::int64_t i = 0; i < NrbfReader::MAX_ARRAY_LENGTH; ++i) b.U8({9}).I32(1);
         b.U8({11});
         return b.text;
       }()},
      {"a primitive array", [] {
         Bytes b;
         b.Header(1).U8({15}).I32(1).I32(NrbfReader::MAX_ARRAY_LENGTH).U8({1});
         b.text.append(static_cast<size_t>(NrbfReader::MAX_ARRAY_LENGTH), '\1');
         b.U8({11});
         return b.text;
       }()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const size_t before = HeapInUse();
    NrbfDocument doc;
    const std::string error = Read(c.bytes, doc);
    const size_t used = HeapInUse() - before;
    if (HEAP_IS_MEASURABLE) {
      EXPECT_LE(used, 4 * c.bytes.size() + static_cast<size_t>(NrbfReader::MEMORY_ALLOWANCE))
          << used / 1024 << " KiB for " << c.bytes.size() / 1024 << " KiB (" << error << ")";
    }
    EXPECT_NE(error, "") << "a flood is no save file";
  }
}

TEST(NrbfFlood, TheMemoryLimitNamesItself) {
  NrbfDocument doc;
  const std::string error = Read(Flood("", [](Bytes& b, std::int32_t i) { b.U8({6}).I32(i).Str(""); }), doc);
  EXPECT_NE(error.find("would take more memory than a stream of"), std::string::npos) << error;
}

}  // namespace
}  // namespace nrbf_test
