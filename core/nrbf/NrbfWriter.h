#pragma once
// Appends the records of a .NET binary object stream (MS-NRBF) to a byte
// buffer. It knows the encoding of each record, not the object graph: the
// caller writes records in the order a binary formatter would (root first,
// then every referenced object) and chooses the object ids.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "core/nrbf/DateTime.h"
#include "core/nrbf/NrbfTypes.h"

namespace Brakmor::Nrbf {

struct MemberInfo {
  std::string name;
  MemberType type;
};

class NrbfWriter {
 public:
  void Header(std::int32_t rootId);
  void Library(std::int32_t id, std::string_view name);
  // The first object of a class: its shape, then (by the caller) its values.
  void ClassWithMembersAndTypes(std::int32_t id, std::string_view className, std::span<const MemberInfo> members,
                                std::int32_t libraryId);
  void SystemClassWithMembersAndTypes(std::int32_t id, std::string_view className,
                                      std::span<const MemberInfo> members);
  // A further object of the class first written as object `metadataId`.
  void ClassWithId(std::int32_t id, std::int32_t metadataId);
  // A one-dimensional array of `length` elements typed `elementType`; the
  // caller then writes `length` element records (null runs count for their length).
  void SingleArray(std::int32_t id, std::int32_t length, const MemberType& elementType);
  void String(std::int32_t id, std::string_view utf8);
  void Reference(std::int32_t id);
  // `count` nulls in a row, in the shortest record form.
  void Nulls(std::int32_t count);
  void MessageEnd();

  // Values of primitive members, without a record.
  void Int32(std::int32_t value);
  void Single(float value);
  void Boolean(bool value);
  void Date(const DateTime& value);

  const std::string& Bytes() const { return bytes; }
  std::string Take() { return std::move(bytes); }

 private:
  void Record(RecordType type);
  void Byte(std::uint8_t value);
  void Unsigned(std::uint64_t value, int size);
  void LengthPrefixed(std::string_view text);
  void ClassInfo(std::int32_t id, std::string_view className, std::span<const MemberInfo> members);
  void TypeInfo(const MemberType& type);
  void AdditionalInfo(const MemberType& type);

  std::string bytes;
};

}  // namespace Brakmor::Nrbf
