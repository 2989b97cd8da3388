#pragma once
// A decoded .NET binary object stream: every object of the stream by its
// object id, the root's id and the libraries. Members that hold other objects
// hold a reference to their id (references may point forward or backward in
// the stream; the reader does not resolve them, the consumer looks them up).
//
// Arrays keep only their non-null elements, so an array of a million nulls
// costs no memory: everything the document holds was paid for by bytes of
// the stream.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <variant>
#include <vector>

#include "core/nrbf/DateTime.h"
#include "core/nrbf/NrbfTypes.h"

namespace Brakmor::Nrbf {

struct Null {
  bool operator==(const Null&) const = default;
};
struct ObjectRef {
  std::int32_t id = 0;
  bool operator==(const ObjectRef&) const = default;
};
struct TimeSpan {
  std::int64_t ticks = 0;
  bool operator==(const TimeSpan&) const = default;
};
struct Decimal {
  std::string text;  // as the stream stores it, e.g. "-12.50"
  bool operator==(const Decimal&) const = default;
};

using Value = std::variant<Null, ObjectRef, bool, std::uint8_t, std::int8_t, char32_t, std::int16_t, std::uint16_t,
                           std::int32_t, std::uint32_t, std::int64_t, std::uint64_t, float, double, DateTime,
                           TimeSpan, Decimal>;

// The shape of a class record, shared by every object that reuses it (ClassWithId).
struct ClassLayout {
  std::string name;
  std::int32_t libraryId = 0;  // 0 for classes of the runtime library
  std::vector<std::string> memberNames;
  // Empty when the record carried no member types (every value is then a record).
  std::vector<MemberType> memberTypes;
};

struct ClassObject {
  std::shared_ptr<const ClassLayout> layout;
  std::vector<Value> values;  // one per member name, in order

  const std::string& Name() const { return layout->name; }
  // The member's value, or nullptr when the class has no member of that name.
  const Value* Member(std::string_view name) const;
};

struct ArrayObject {
  std::int64_t length = 0;  // every dimension multiplied
  MemberType elementType;
  // (index, value) of every element that is not null, in index order.
  std::vector<std::pair<std::int64_t, Value>> items;
};

struct StringObject {
  std::string value;  // UTF-8, as stored
};

using Object = std::variant<ClassObject, ArrayObject, StringObject>;

struct NrbfDocument {
  std::int32_t rootId = 0;
  std::unordered_map<std::int32_t, std::string> libraries;
  std::unordered_map<std::int32_t, Object> objects;

  // The object with this id if it is of kind T, else nullptr.
  template <class T>
  const T* Find(std::int32_t id) const {
    const auto it = objects.find(id);
    return it == objects.end() ? nullptr : std::get_if<T>(&it->second);
  }
};

}  // namespace Brakmor::Nrbf
