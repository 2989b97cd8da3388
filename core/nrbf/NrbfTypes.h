#pragma once
// The enumerations of the .NET binary object stream (MS-NRBF) and the type
// description a class record gives each of its members. Values are the ones
// the stream stores, one byte each.
#include <cstdint>
#include <string>

namespace Brakmor::Nrbf {

enum class RecordType : std::uint8_t {
  SerializedStreamHeader = 0,
  ClassWithId = 1,
  SystemClassWithMembers = 2,
  ClassWithMembers = 3,
  SystemClassWithMembersAndTypes = 4,
  ClassWithMembersAndTypes = 5,
  BinaryObjectString = 6,
  BinaryArray = 7,
  MemberPrimitiveTyped = 8,
  MemberReference = 9,
  ObjectNull = 10,
  MessageEnd = 11,
  BinaryLibrary = 12,
  ObjectNullMultiple256 = 13,
  ObjectNullMultiple = 14,
  ArraySinglePrimitive = 15,
  ArraySingleObject = 16,
  ArraySingleString = 17,
};

enum class BinaryType : std::uint8_t {
  Primitive = 0,
  String = 1,
  Object = 2,
  SystemClass = 3,  // a class of the runtime library, named without a library
  Class = 4,        // a class of a library record
  ObjectArray = 5,
  StringArray = 6,
  PrimitiveArray = 7,
};

enum class PrimitiveType : std::uint8_t {
  Boolean = 1,
  Byte = 2,
  Char = 3,
  Decimal = 5,
  Double = 6,
  Int16 = 7,
  Int32 = 8,
  Int64 = 9,
  SByte = 10,
  Single = 11,
  TimeSpan = 12,
  DateTime = 13,
  UInt16 = 14,
  UInt32 = 15,
  UInt64 = 16,
  Null = 17,
  String = 18,
};

enum class BinaryArrayType : std::uint8_t {
  Single = 0,
  Jagged = 1,
  Rectangular = 2,
  SingleOffset = 3,
  JaggedOffset = 4,
  RectangularOffset = 5,
};

// How a member (or an array's elements) is typed. `primitive` applies to
// Primitive and PrimitiveArray, `className` to SystemClass and Class,
// `libraryId` to Class.
struct MemberType {
  BinaryType type = BinaryType::Object;
  PrimitiveType primitive = PrimitiveType::Null;
  std::string className;
  std::int32_t libraryId = 0;

  static MemberType Of(PrimitiveType primitive) { return {BinaryType::Primitive, primitive, {}, 0}; }
  static MemberType OfString() { return {BinaryType::String, PrimitiveType::Null, {}, 0}; }
  static MemberType OfClass(std::string name, std::int32_t libraryId) {
    return {BinaryType::Class, PrimitiveType::Null, std::move(name), libraryId};
  }
  static MemberType OfSystemClass(std::string name) {
    return {BinaryType::SystemClass, PrimitiveType::Null, std::move(name), 0};
  }
};

}  // namespace Brakmor::Nrbf
