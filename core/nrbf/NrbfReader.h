#pragma once
// Decodes a .NET binary object stream (MS-NRBF) into an NrbfDocument.
//
// It takes every record a standard binary formatter writes for plain object
// graphs: the header, libraries, class records with or without member types
// (and ClassWithId reusing an earlier record's shape), strings, references in
// any order, nulls and null runs, single and multi-dimensional arrays,
// primitive arrays, boxed primitives, message end. Remoting records (method
// calls and returns) are refused.
//
// Any input is safe: lengths are checked against the bytes that are left,
// nesting and the number of stored values are capped, every loop consumes
// input, and every record is charged the memory it takes against a budget
// set by the stream's size, so a damaged or hostile stream ends in an error
// message, never in a crash, a hang or an allocation out of proportion to
// the file.
#include <cstdint>
#include <span>
#include <string>

#include "core/nrbf/NrbfDocument.h"

namespace Brakmor::Nrbf {

class NrbfReader {
 public:
  // Longest array accepted (elements, all dimensions multiplied).
  static constexpr std::int64_t MAX_ARRAY_LENGTH = std::int64_t{1} << 20;
  // Most member values and non-null array elements one stream may hold.
  static constexpr std::int64_t MAX_VALUES = std::int64_t{1} << 20;
  // Deepest nesting of objects written inside other objects.
  static constexpr int MAX_DEPTH = 64;
  // The memory a document may take: this many times the stream's size, plus
  // the allowance. An entry of a save file takes about 600 bytes decoded
  // however short its text (two references, an object and a string record),
  // so the allowance admits saves of 30,000 entries of the shortest texts
  // the game writes ("{}", 1 MB) and 40,000 of a typical record (1.8 MB).
  static constexpr std::int64_t MEMORY_PER_BYTE = 4;
  static constexpr std::int64_t MEMORY_ALLOWANCE = std::int64_t{16} << 20;

  // Answers "" on success, else what is wrong and at which byte; `out` is
  // then incomplete and must not be used.
  static std::string Read(std::span<const std::uint8_t> bytes, NrbfDocument& out);
};

}  // namespace Brakmor::Nrbf
