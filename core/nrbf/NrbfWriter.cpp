/*
 * Encodes the records of a .NET binary object stream by appending them to one string, the writer's
 * only state. Numbers pass through Unsigned and string lengths through LengthPrefixed, both of
 * which emit through Byte. Nothing is compared with what was written earlier, so the caller must
 * keep ids unique, start with Header, follow a class or array record with exactly the values it
 * announces, and finish with MessageEnd.
 */
#include "core/nrbf/NrbfWriter.h"

#include <bit>

namespace Brakmor::Nrbf {

void NrbfWriter::Record(RecordType type) { Byte(static_cast<std::uint8_t>(type)); }

void NrbfWriter::Byte(std::uint8_t value) { bytes.push_back(static_cast<char>(value)); }

void NrbfWriter::Unsigned(std::uint64_t value, int size) {
  // Shifting puts the lowest byte first whatever the machine's own byte order: 300 with size 4
  // becomes 2C 01 00 00.
  for (int i = 0; i < size; ++i) Byte(static_cast<std::uint8_t>(value >> (8 * i)));
}

// The length counts bytes, not characters, and is written in groups of seven bits, lowest first,
// with the high bit set while more groups follow. For 300 bytes the groups are AC 02.
void NrbfWriter::LengthPrefixed(std::string_view text) {
  auto length = static_cast<std::uint32_t>(text.size());
  // The test comes last so that an empty text still writes its single zero byte.
  do {
    std::uint8_t group = length & 0x7F;
    length >>= 7;
    if (length != 0) group |= 0x80;
    Byte(group);
  } while (length != 0);
  bytes.append(text);
}

void NrbfWriter::Header(std::int32_t rootId) {
  Record(RecordType::SerializedStreamHeader);
  Int32(rootId);
  Int32(-1);  // header id
  Int32(1);   // major version
  Int32(0);   // minor version
}

void NrbfWriter::Library(std::int32_t id, std::string_view name) {
  Record(RecordType::BinaryLibrary);
  Int32(id);
  LengthPrefixed(name);
}

void NrbfWriter::ClassInfo(std::int32_t id, std::string_view className, std::span<const MemberInfo> members) {
  Int32(id);
  LengthPrefixed(className);
  Int32(static_cast<std::int32_t>(members.size()));
  // Names, type bytes and additional info are three separate runs, not one entry per member. A
  // reader needs the type bytes first to know which members have additional info and how to decode
  // it.
  for (const MemberInfo& member : members) LengthPrefixed(member.name);
  for (const MemberInfo& member : members) Byte(static_cast<std::uint8_t>(member.type.type));
  for (const MemberInfo& member : members) AdditionalInfo(member.type);
}

void NrbfWriter::AdditionalInfo(const MemberType& type) {
  switch (type.type) {
    case BinaryType::Primitive:
    case BinaryType::PrimitiveArray: Byte(static_cast<std::uint8_t>(type.primitive)); break;
    case BinaryType::SystemClass: LengthPrefixed(type.className); break;
    case BinaryType::Class:
      LengthPrefixed(type.className);
      Int32(type.libraryId);
      break;
    // The string, object, object array and string array types are complete with their type byte,
    // so nothing may be written for them.
    default: break;
  }
}

void NrbfWriter::TypeInfo(const MemberType& type) {
  Byte(static_cast<std::uint8_t>(type.type));
  AdditionalInfo(type);
}

void NrbfWriter::ClassWithMembersAndTypes(std::int32_t id, std::string_view className,
                                          std::span<const MemberInfo> members, std::int32_t libraryId) {
  Record(RecordType::ClassWithMembersAndTypes);
  ClassInfo(id, className, members);
  Int32(libraryId);
}

void NrbfWriter::SystemClassWithMembersAndTypes(std::int32_t id, std::string_view className,
                                                std::span<const MemberInfo> members) {
  Record(RecordType::SystemClassWithMembersAndTypes);
  ClassInfo(id, className, members);
}

// Repeats neither names nor types, so the values that follow must match the member order and types
// of the object `metadataId`.
void NrbfWriter::ClassWithId(std::int32_t id, std::int32_t metadataId) {
  Record(RecordType::ClassWithId);
  Int32(id);
  Int32(metadataId);
}

void NrbfWriter::SingleArray(std::int32_t id, std::int32_t length, const MemberType& elementType) {
  Record(RecordType::BinaryArray);
  Int32(id);
  Byte(static_cast<std::uint8_t>(BinaryArrayType::Single));
  // The Single form has one length and no lower bounds; an offset array type would need them
  // between the length and the type.
  Int32(1);  // rank
  Int32(length);
  TypeInfo(elementType);
}

void NrbfWriter::String(std::int32_t id, std::string_view utf8) {
  Record(RecordType::BinaryObjectString);
  Int32(id);
  LengthPrefixed(utf8);
}

void NrbfWriter::Reference(std::int32_t id) {
  Record(RecordType::MemberReference);
  Int32(id);
}

// One null takes one byte, 2 to 255 take two, and 256 or more take five, since the count no longer
// fits a byte. Zero or less writes nothing, so a caller can pass an empty run.
void NrbfWriter::Nulls(std::int32_t count) {
  if (count <= 0) return;
  if (count == 1) {
    Record(RecordType::ObjectNull);
  } else if (count < 256) {
    Record(RecordType::ObjectNullMultiple256);
    Byte(static_cast<std::uint8_t>(count));
  } else {
    Record(RecordType::ObjectNullMultiple);
    Int32(count);
  }
}

void NrbfWriter::MessageEnd() { Record(RecordType::MessageEnd); }

void NrbfWriter::Int32(std::int32_t value) { Unsigned(static_cast<std::uint32_t>(value), 4); }

// Copies the float's bit pattern instead of converting its value: 1.0f is 3F800000 and is written
// 00 00 80 3F.
void NrbfWriter::Single(float value) { Unsigned(std::bit_cast<std::uint32_t>(value), 4); }

void NrbfWriter::Boolean(bool value) { Byte(value ? 1 : 0); }

void NrbfWriter::Date(const DateTime& value) { Unsigned(value.ToBits(), 8); }

}  // namespace Brakmor::Nrbf
