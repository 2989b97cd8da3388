/*
 * Decodes a .NET binary object stream into an NrbfDocument in one forward pass. The decoder reads
 * the header, then top-level records up to the end record; ReadObjectRecord and ReadElementRecord
 * call each other for objects written inside others, and finished objects enter the document
 * through Define. The error text is shared by all steps: the first failure stays, later reads
 * answer zero or empty, and loops stop on it, so a value counts only after Ok has been checked.
 * Budgets for values and memory and a depth limit bound the work a stream can cause.
 */
#include "core/nrbf/NrbfReader.h"

#include <bit>
#include <optional>
#include <utility>

namespace Brakmor::Nrbf {
namespace {

// What one entry of a hash map costs beside its key and value: the node's
// link and hash, and its share of the buckets.
constexpr std::int64_t MAP_NODE = 48;
// A vector filled one push at a time may hold up to twice what it uses.
constexpr std::int64_t GROWTH = 2;

// Serves one pass over one stream. It holds a view of the bytes and a reference to the document,
// so both must outlive it.
class Decoder {
 public:
  Decoder(std::span<const std::uint8_t> bytes, NrbfDocument& doc)
      : bytes(bytes),
        doc(doc),
        memoryLeft(NrbfReader::MEMORY_PER_BYTE * static_cast<std::int64_t>(bytes.size()) +
                   NrbfReader::MEMORY_ALLOWANCE) {}

  // Answers the first problem, or an empty string on success. Bytes after the end record are not
  // looked at.
  std::string Run() {
    ReadHeader();
    bool ended = false;
    while (Ok() && !ended) {
      const std::uint8_t type = U8();
      // A failed read answers 0, which must not be taken for a record type.
      if (!Ok()) break;
      if (type == static_cast<std::uint8_t>(RecordType::MessageEnd)) {
        ended = true;
      } else if (type == static_cast<std::uint8_t>(RecordType::BinaryLibrary)) {
        ReadLibrary();
      } else if (!ReadObjectRecord(type, 0)) {
        Fail("record type " + std::to_string(type) + " cannot stand at the top level", 1);
      }
    }
    // Checked only at the end, because the header names the root before any object has been read.
    if (Ok() && doc.objects.find(doc.rootId) == doc.objects.end()) {
      Fail("the root object " + std::to_string(doc.rootId) + " is missing");
    }
    return error;
  }

 private:
  // ---- cursor ---------------------------------------------------------------

  bool Ok() const { return error.empty(); }
  // Cannot wrap: pos moves only after a check that the bytes are there.
  size_t Remaining() const { return bytes.size() - pos; }

  // Records the first problem only; `back` points the message at a byte
  // already read (the record type that was wrong).
  void Fail(const std::string& what, size_t back = 0) {
    // With one byte just read at position 20, pos is 21 and a back of 1 reports byte 20.
    if (error.empty()) error = what + " (at byte " + std::to_string(pos - back) + ")";
  }

  bool Need(size_t count) {
    if (!Ok()) return false;
    // Comparing with what remains avoids the overflow that pos + count could have.
    if (Remaining() < count) {
      Fail("the stream ends too early");
      return false;
    }
    return true;
  }

  std::uint64_t Unsigned(size_t size) {
    if (!Need(size)) return 0;
    std::uint64_t value = 0;
    // Low byte first, whatever the host's byte order: 2C 01 gives 44 + 1 * 256 = 300. The size
    // must be at most 8.
    for (size_t i = 0; i < size; ++i) value |= static_cast<std::uint64_t>(bytes[pos + i]) << (8 * i);
    pos += size;
    return value;
  }
  std::uint8_t U8() { return static_cast<std::uint8_t>(Unsigned(1)); }
  // Going through the unsigned 32-bit type keeps the sign: FF FF FF FF becomes -1.
  std::int32_t I32() { return static_cast<std::int32_t>(static_cast<std::uint32_t>(Unsigned(4))); }
  std::int64_t I64() { return static_cast<std::int64_t>(Unsigned(8)); }

  // A count that is stored as Int32: never negative, and (when each item
  // needs at least `bytesPerItem` bytes) never more than the rest could hold.
  std::int32_t Count(const char* what, size_t bytesPerItem) {
    const std::int32_t count = I32();
    if (!Ok()) return 0;
    if (count < 0) {
      Fail(std::string("negative ") + what + " " + std::to_string(count), 4);
      return 0;
    }
    // Dividing the rest avoids a product that could overflow. Array lengths pass 0 for
    // bytesPerItem and skip this test, since a few bytes can stand for a long run of nulls.
    if (bytesPerItem > 0 && static_cast<size_t>(count) > Remaining() / bytesPerItem) {
      Fail(std::string(what) + " " + std::to_string(count) + " is more than the rest of the stream holds", 4);
      return 0;
    }
    return count;
  }

  // A length-prefixed UTF-8 string: the length in 7-bit groups, low group
  // first, at most 5 bytes and at most 2^31 - 1.
  std::string Text() {
    std::uint32_t length = 0;
    for (int i = 0;; ++i) {
      const std::uint8_t b = U8();
      if (!Ok()) return {};
      // The fifth byte supplies bits 28 to 30, so 7 is its largest value. A set continuation bit
      // also exceeds 7, which ends the loop here at the latest.
      if (i == 4 && b > 0x07) {
        Fail("a string length does not fit in 31 bits", 1);
        return {};
      }
      // The bytes AC 02 give 44 + (2 << 7) = 300.
      length |= static_cast<std::uint32_t>(b & 0x7F) << (7 * i);
      if ((b & 0x80) == 0) break;
    }
    // Tested before the string is built, so a false length cannot cause a large allocation.
    if (length > Remaining()) {
      Fail("a string of " + std::to_string(length) + " bytes is longer than the rest of the stream");
      return {};
    }
    if (length >= sizeof(std::string)) Charge(length + 1);  // shorter texts live inside the string
    std::string text(reinterpret_cast<const char*>(bytes.data() + pos), length);
    pos += length;
    return text;
  }

  void Spend(std::int64_t values) {
    // Member names, member values, array elements, objects and libraries all draw on this one
    // budget.
    valuesLeft -= values;
    if (valuesLeft < 0) Fail("the stream holds more than " + std::to_string(NrbfReader::MAX_VALUES) + " values");
  }

  // Every allocation the document makes is charged here first.
  void Charge(std::int64_t memory) {
    // Nothing is ever given back, so the budget limits the sum of all charges, including those for
    // temporary data.
    memoryLeft -= memory;
    if (memoryLeft < 0 && Ok()) {
      Fail("decoding the stream would take more memory than a stream of " + std::to_string(bytes.size()) +
           " bytes can need");
    }
  }

  // Called once an object's contents have been read, so objects written inside it are registered
  // before it. The budgets are tested before the map grows, and a repeated id is an error instead
  // of a replacement.
  void Define(std::int32_t id, Object object) {
    Spend(1);
    Charge(static_cast<std::int64_t>(sizeof(std::int32_t) + sizeof(Object)) + MAP_NODE);
    if (!Ok()) return;
    if (!doc.objects.emplace(id, std::move(object)).second) Fail("object id " + std::to_string(id) + " is used twice");
  }

  // ---- records --------------------------------------------------------------

  void ReadHeader() {
    if (U8() != static_cast<std::uint8_t>(RecordType::SerializedStreamHeader)) {
      // On an empty stream U8 has already recorded its own error, and this call changes nothing.
      Fail("the stream does not start with a serialization header", Ok() ? 1 : 0);
      return;
    }
    doc.rootId = I32();
    I32();  // header id: unused by plain object graphs
    const std::int32_t major = I32();
    const std::int32_t minor = I32();
    if (Ok() && (major != 1 || minor != 0)) {
      // Both version numbers have been read, so going back 8 bytes points at the major one.
      Fail("unsupported stream version " + std::to_string(major) + "." + std::to_string(minor), 8);
    }
  }

  void ReadLibrary() {
    Spend(1);
    Charge(static_cast<std::int64_t>(sizeof(std::int32_t) + sizeof(std::string)) + MAP_NODE);
    const std::int32_t id = I32();
    std::string name = Text();
    if (Ok() && !doc.libraries.emplace(id, std::move(name)).second) {
      Fail("library id " + std::to_string(id) + " is used twice");
    }
  }

  void CheckLibrary(std::int32_t id) {
    // Expects the id to have been the last thing read: the 4 in the message's position steps back
    // over it.
    if (Ok() && doc.libraries.find(id) == doc.libraries.end()) {
      Fail("library " + std::to_string(id) + " is used before it is defined", 4);
    }
  }

  bool ValidPrimitive(std::uint8_t p) const {
    return p >= 1 && p <= 16 && p != 4;  // 4 is unused; Null and String are not values
  }

  // Answers the byte even when it is invalid. The recorded error stops the callers, and
  // ReadPrimitive answers Null for such a type.
  PrimitiveType Primitive() {
    const std::uint8_t p = U8();
    if (Ok() && !ValidPrimitive(p)) Fail("unknown primitive type " + std::to_string(p), 1);
    return static_cast<PrimitiveType>(p);
  }

  // The extra information that follows a binary type.
  MemberType TypeInfo(std::uint8_t binaryType) {
    MemberType type;
    type.type = static_cast<BinaryType>(binaryType);
    // The kinds under default have no extra bytes in the stream, so reading anything for them
    // would shift all that follows.
    switch (type.type) {
      case BinaryType::Primitive:
      case BinaryType::PrimitiveArray: type.primitive = Primitive(); break;
      case BinaryType::SystemClass: type.className = Text(); break;
      case BinaryType::Class:
        type.className = Text();
        type.libraryId = I32();
        CheckLibrary(type.libraryId);
        break;
      default: break;
    }
    return type;
  }

  std::uint8_t BinaryTypeByte() {
    const std::uint8_t t = U8();
    if (Ok() && t > static_cast<std::uint8_t>(BinaryType::PrimitiveArray)) {
      Fail("unknown member type " + std::to_string(t), 1);
    }
    return t;
  }

  // Reads the record of type `type` if it defines an object (registering it)
  // and answers its id; answers nothing, having read nothing, otherwise.
  std::optional<std::int32_t> ReadObjectRecord(std::uint8_t type, int depth) {
    // Reading recurses once per level of nesting, so this bounds the use of the call stack. The
    // answer is an id because an empty one would mean that the record defines no object.
    if (depth > NrbfReader::MAX_DEPTH) {
      Fail("objects are nested more than " + std::to_string(NrbfReader::MAX_DEPTH) + " deep", 1);
      return 0;
    }
    switch (static_cast<RecordType>(type)) {
      case RecordType::ClassWithId: {
        const std::int32_t id = I32();
        const std::int32_t metadataId = I32();
        if (!Ok()) return id;
        // Layouts are kept under the id of the object whose record spelled the class out, so that
        // record must come earlier in the stream.
        const auto it = layouts.find(metadataId);
        if (it == layouts.end()) {
          Fail("object " + std::to_string(id) + " reuses the unknown class record " + std::to_string(metadataId), 4);
          return id;
        }
        // The layout pointer is copied into the call, so it stays valid even if reading nested
        // objects changes the map.
        ReadClassValues(id, it->second, depth);
        return id;
      }
      case RecordType::SystemClassWithMembers:
      case RecordType::ClassWithMembers:
      case RecordType::SystemClassWithMembersAndTypes:
      case RecordType::ClassWithMembersAndTypes: return ReadClassRecord(static_cast<RecordType>(type), depth);
      case RecordType::BinaryObjectString: {
        const std::int32_t id = I32();
        std::string text = Text();
        Define(id, StringObject{std::move(text)});
        return id;
      }
      case RecordType::BinaryArray: return ReadBinaryArray(depth);
      case RecordType::ArraySinglePrimitive:
      case RecordType::ArraySingleObject:
      case RecordType::ArraySingleString: {
        const std::int32_t id = I32();
        ArrayObject array;
        array.length = Length(Count("array length", 0));
        // Only the primitive form stores an element type here; a string array's follows from the
        // record type, and an object array keeps the default.
        if (type == static_cast<std::uint8_t>(RecordType::ArraySinglePrimitive)) {
          array.elementType = MemberType::Of(Primitive());
        } else if (type == static_cast<std::uint8_t>(RecordType::ArraySingleString)) {
          array.elementType = MemberType::OfString();
        }
        ReadElements(array, depth);
        Define(id, std::move(array));
        return id;
      }
      default: return std::nullopt;
    }
  }

  // Reads a class spelled out in full, in stream order: id, name, member names, types if present,
  // library if present, then the values.
  std::int32_t ReadClassRecord(RecordType type, int depth) {
    // The layout, its shared count and its entry among the layouts.
    Charge(static_cast<std::int64_t>(sizeof(ClassLayout) + 2 * sizeof(void*) + sizeof(std::int32_t) +
                                     sizeof(std::shared_ptr<ClassLayout>)) +
           MAP_NODE);
    auto layout = std::make_shared<ClassLayout>();
    const std::int32_t id = I32();
    layout->name = Text();
    // Every name takes at least its one length byte, so the count cannot exceed the bytes left.
    const std::int32_t count = Count("member count", 1);
    Spend(count);
    Charge(static_cast<std::int64_t>(count) * static_cast<std::int64_t>(sizeof(std::string)));
    // The budgets must have passed before the reserve below allocates.
    if (!Ok()) return id;
    layout->memberNames.reserve(static_cast<size_t>(count));
    for (std::int32_t i = 0; i < count && Ok(); ++i) layout->memberNames.push_back(Text());

    const bool withTypes =
        type == RecordType::SystemClassWithMembersAndTypes || type == RecordType::ClassWithMembersAndTypes;
    // One type byte per member must be there. Without types memberTypes stays empty, and
    // ReadClassValues reads each value as a record.
    if (withTypes && Need(static_cast<size_t>(count))) {
      // The added 1 pays for the member's byte in the temporary list.
      Charge(static_cast<std::int64_t>(count) * static_cast<std::int64_t>(GROWTH * sizeof(MemberType) + 1));
      std::vector<std::uint8_t> binaryTypes;
      // Two passes, because the stream holds all the type bytes first and only then the extra
      // information of each.
      for (std::int32_t i = 0; i < count && Ok(); ++i) binaryTypes.push_back(BinaryTypeByte());
      for (size_t i = 0; i < binaryTypes.size() && Ok(); ++i) layout->memberTypes.push_back(TypeInfo(binaryTypes[i]));
    }
    if (type == RecordType::ClassWithMembersAndTypes || type == RecordType::ClassWithMembers) {
      layout->libraryId = I32();
      CheckLibrary(layout->libraryId);
    }
    if (!Ok()) return id;
    // Stored before the values are read, because an object nested in them may already reuse this
    // layout, as the second node of a linked list does when it is written inside the first.
    layouts[id] = layout;
    ReadClassValues(id, std::move(layout), depth);
    return id;
  }

  void ReadClassValues(std::int32_t id, std::shared_ptr<const ClassLayout> layout, int depth) {
    ClassObject object;
    const size_t count = layout->memberNames.size();
    Spend(static_cast<std::int64_t>(count));
    Charge(static_cast<std::int64_t>(count * sizeof(Value)));
    // Nothing is reserved once a budget has failed.
    object.values.reserve(Ok() ? count : 0);
    for (size_t i = 0; i < count && Ok(); ++i) {
      // When types are present there is exactly one per name, so one index serves both lists.
      const MemberType* type = layout->memberTypes.empty() ? nullptr : &layout->memberTypes[i];
      if (type != nullptr && type->type == BinaryType::Primitive) {
        object.values.push_back(ReadPrimitive(type->primitive));
      } else {
        // The null pointer forbids runs of nulls: each member needs a record of its own.
        object.values.push_back(ReadElementRecord(depth, nullptr));
      }
    }
    object.layout = std::move(layout);
    Define(id, std::move(object));
  }

  // Applied to single dimensions and to their product; a failure answers 0, and the recorded error
  // stops the caller.
  std::int64_t Length(std::int64_t length) {
    if (Ok() && length > NrbfReader::MAX_ARRAY_LENGTH) {
      Fail("an array of " + std::to_string(length) + " elements is longer than " +
           std::to_string(NrbfReader::MAX_ARRAY_LENGTH));
      return 0;
    }
    return length;
  }

  std::int32_t ReadBinaryArray(int depth) {
    const std::int32_t id = I32();
    const std::uint8_t arrayType = U8();
    if (Ok() && arrayType > static_cast<std::uint8_t>(BinaryArrayType::RectangularOffset)) {
      Fail("unknown array type " + std::to_string(arrayType), 1);
    }
    const std::int32_t rank = I32();
    if (Ok() && (rank < 1 || rank > 32)) Fail("an array of rank " + std::to_string(rank), 4);
    ArrayObject array;
    array.length = 1;
    for (std::int32_t i = 0; i < rank && Ok(); ++i) {
      // Each dimension is checked before it is multiplied and the product again after it, so the
      // factors stay within MAX_ARRAY_LENGTH. Dimensions 3 and 4 give 12, and a dimension of 0
      // makes the array empty.
      array.length = Length(array.length * Length(Count("array length", 0)));
    }
    const bool offsets = arrayType == static_cast<std::uint8_t>(BinaryArrayType::SingleOffset) ||
                         arrayType == static_cast<std::uint8_t>(BinaryArrayType::JaggedOffset) ||
                         arrayType == static_cast<std::uint8_t>(BinaryArrayType::RectangularOffset);
    // The bounds still have to be consumed, one per dimension, or the element type would be read
    // from the wrong place.
    for (std::int32_t i = 0; offsets && i < rank && Ok(); ++i) I32();  // lower bounds: not needed to read
    array.elementType = TypeInfo(BinaryTypeByte());
    ReadElements(array, depth);
    Define(id, std::move(array));
    return id;
  }

  // Fills the array in one of two ways: primitives stand back to back without nulls, while other
  // elements are records, among which nulls only move the index forward.
  void ReadElements(ArrayObject& array, int depth) {
    if (!Ok()) return;
    if (array.elementType.type == BinaryType::Primitive) {
      // Every primitive takes at least one byte.
      if (static_cast<size_t>(array.length) > Remaining()) {
        Fail("an array of " + std::to_string(array.length) + " values is longer than the rest of the stream");
        return;
      }
      Spend(array.length);
      Charge(array.length * static_cast<std::int64_t>(sizeof(std::pair<std::int64_t, Value>)));
      // The charge for all elements has to pass before they are reserved in one step.
      if (!Ok()) return;
      array.items.reserve(static_cast<size_t>(array.length));
      for (std::int64_t i = 0; i < array.length && Ok(); ++i) {
        array.items.emplace_back(i, ReadPrimitive(array.elementType.primitive));
      }
      return;
    }
    std::int64_t index = 0;
    // For length 5, the records value, run of 3 nulls, value leave the items (0, first) and (4,
    // second). The loop ends when the index reaches the length, not after a number of records.
    while (index < array.length && Ok()) {
      std::int64_t nulls = 0;
      Value value = ReadElementRecord(depth, &nulls);
      if (!Ok()) return;
      if (nulls > 0) {
        // Compared with the places left, so the index never passes the length.
        if (nulls > array.length - index) {
          Fail("a run of " + std::to_string(nulls) + " nulls runs past the end of its array");
          return;
        }
        index += nulls;
      } else {
        Spend(1);
        // How many elements are not null is unknown in advance, so the list grows by pushes and is
        // charged for its spare room.
        Charge(GROWTH * static_cast<std::int64_t>(sizeof(std::pair<std::int64_t, Value>)));
        if (!Ok()) return;
        array.items.emplace_back(index++, std::move(value));
      }
    }
  }

  // A value written as a record: a reference, a null (or, in arrays, a run
  // of nulls, counted into *nulls), a boxed primitive, or an object written
  // in place. Library records may come first.
  Value ReadElementRecord(int depth, std::int64_t* nulls) {
    while (Ok()) {
      const std::uint8_t type = U8();
      if (!Ok()) break;
      switch (static_cast<RecordType>(type)) {
        // A library record is not a value, so the loop goes on to the next record.
        case RecordType::BinaryLibrary: ReadLibrary(); continue;
        case RecordType::ObjectNull:
          // A single null counts as a run of 1, so ReadElements handles both forms alike.
          if (nulls != nullptr) *nulls = 1;
          return Null{};
        case RecordType::ObjectNullMultiple256:
        case RecordType::ObjectNullMultiple: {
          if (nulls == nullptr) {
            Fail("a run of nulls among the members of a class", 1);
            return Null{};
          }
          // The short form stores its count in one byte, the long form in an Int32.
          const std::int64_t count =
              type == static_cast<std::uint8_t>(RecordType::ObjectNullMultiple256) ? U8() : Count("null count", 0);
          // A count of 0 would look to ReadElements like a real value, and a Null would be stored
          // as an element.
          if (Ok() && count == 0) Fail("an empty run of nulls");
          *nulls = count;
          return Null{};
        }
        case RecordType::MemberReference: return ObjectRef{I32()};
        case RecordType::MemberPrimitiveTyped: return ReadPrimitive(Primitive());
        default: {
          // The nested object goes into the document by itself, and its holder receives only a
          // reference, just as for an object written elsewhere.
          const std::optional<std::int32_t> id = ReadObjectRecord(type, depth + 1);
          if (!id) {
            Fail("record type " + std::to_string(type) + " cannot stand for a value", 1);
            return Null{};
          }
          return ObjectRef{*id};
        }
      }
    }
    return Null{};
  }

  // After a failed read the result may be a zero or Null that stands for nothing; callers test Ok
  // before they go on.
  Value ReadPrimitive(PrimitiveType type) {
    switch (type) {
      case PrimitiveType::Boolean: return U8() != 0;
      case PrimitiveType::Byte: return U8();
      case PrimitiveType::SByte: return static_cast<std::int8_t>(U8());
      case PrimitiveType::Char: return ReadChar();
      case PrimitiveType::Decimal: return Decimal{Text()};
      // The bytes are first assembled into an integer, so the bit pattern is right on any host
      // byte order.
      case PrimitiveType::Double: return std::bit_cast<double>(Unsigned(8));
      case PrimitiveType::Single: return std::bit_cast<float>(static_cast<std::uint32_t>(Unsigned(4)));
      case PrimitiveType::Int16: return static_cast<std::int16_t>(Unsigned(2));
      case PrimitiveType::UInt16: return static_cast<std::uint16_t>(Unsigned(2));
      case PrimitiveType::Int32: return I32();
      case PrimitiveType::UInt32: return static_cast<std::uint32_t>(Unsigned(4));
      case PrimitiveType::Int64: return I64();
      case PrimitiveType::UInt64: return Unsigned(8);
      case PrimitiveType::TimeSpan: return TimeSpan{I64()};
      case PrimitiveType::DateTime: {
        const std::uint64_t bits = Unsigned(8);
        if (!Ok()) return Null{};
        if (const auto date = DateTime::FromBits(bits)) return *date;
        // The whole 8-byte word has been read, so the message points back at its start.
        Fail("a date after the year 9999", 8);
        return Null{};
      }
      default:
        Fail("a value of primitive type " + std::to_string(static_cast<int>(type)));
        return Null{};
    }
  }

  // One character in UTF-8 (1 to 4 bytes).
  char32_t ReadChar() {
    const std::uint8_t lead = U8();
    if (!Ok()) return 0;
    int extra = 0;
    char32_t code = lead;
    // The lead byte tells how many bytes follow and gives the highest bits of the code. E2 means
    // two more and contributes 2.
    if (lead >= 0xF0 && lead < 0xF8) {
      extra = 3;
      code = lead & 0x07;
    } else if (lead >= 0xE0 && lead < 0xF0) {
      extra = 2;
      code = lead & 0x0F;
    } else if (lead >= 0xC0 && lead < 0xE0) {
      extra = 1;
      code = lead & 0x1F;
    } else if (lead >= 0x80) {
      // Reached by a continuation byte in the lead's place (80 to BF) and by F8 and above.
      Fail("a character that is not UTF-8", 1);
      return 0;
    }
    for (int i = 0; i < extra && Ok(); ++i) {
      const std::uint8_t next = U8();
      if (Ok() && (next & 0xC0) != 0x80) Fail("a character that is not UTF-8", 1);
      // Each further byte adds six bits: E2 82 AC goes from 2 to 82 and then to 20AC, the euro
      // sign.
      code = (code << 6) | (next & 0x3F);
    }
    return code;
  }

  std::span<const std::uint8_t> bytes;
  NrbfDocument& doc;
  // The next byte to read.
  size_t pos = 0;
  // Empty as long as nothing has failed; Ok tests just this.
  std::string error;
  std::int64_t valuesLeft = NrbfReader::MAX_VALUES;
  std::int64_t memoryLeft;
  // Class layouts by the id of the object that introduced them. Objects share ownership, so the
  // layouts outlive the decoder.
  std::unordered_map<std::int32_t, std::shared_ptr<const ClassLayout>> layouts;
};

}  // namespace

std::string NrbfReader::Read(std::span<const std::uint8_t> bytes, NrbfDocument& out) {
  // Whatever the document held before is dropped. If a problem is answered, it keeps the part
  // decoded up to there, so the caller must go by the returned text.
  out = NrbfDocument{};
  return Decoder(bytes, out).Run();
}

}  // namespace Brakmor::Nrbf
