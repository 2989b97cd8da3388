/*
 * Converts a GlobalSave to and from a .NET binary object stream. The Encoder hands out object ids,
 * queues each entry when it is first referred to and writes the queued records later. For
 * decoding, NrbfReader parses the bytes into a document of objects found by id, which SaveDecoder
 * checks and copies into a new container. The member tables fix the order in which the encoder
 * must write values, while the decoder looks members up by name.
 */
#include "core/save/SaveFileCodec.h"

#include <unordered_map>
#include <vector>

#include "core/nrbf/NrbfReader.h"
#include "core/nrbf/NrbfWriter.h"

namespace Brakmor {
namespace {

using Nrbf::MemberInfo;
using Nrbf::MemberType;
using Nrbf::PrimitiveType;

constexpr std::int32_t ROOT_ID = 1;
constexpr std::int32_t LIBRARY_ID = 2;

const std::string& ListClass() {
  static const std::string name = std::string("System.Collections.Generic.List`1[[") +
                                  SaveFileCodec::ENTRY_CLASS + ", " + SaveFileCodec::LIBRARY_NAME + "]]";
  return name;
}

MemberType EntryType() { return MemberType::OfClass(SaveFileCodec::ENTRY_CLASS, LIBRARY_ID); }
MemberType EntryArrayType() { return MemberType::OfClass(std::string(SaveFileCodec::ENTRY_CLASS) + "[]", LIBRARY_ID); }

// Run writes its values in this order, one for one. The class record states names and types up
// front and the values follow bare, so a change here needs the same change there.
const std::vector<MemberInfo>& GlobalSaveMembers() {
  static const std::vector<MemberInfo> members = {
      {"buildId", MemberType::OfString()},
      {"levelId", MemberType::Of(PrimitiveType::Int32)},
      {"saveObjects", EntryArrayType()},
      {"saveObjectsList", MemberType::OfSystemClass(ListClass())},
      {"gameTime", MemberType::Of(PrimitiveType::Single)},
      {"lastExitTime", MemberType::Of(PrimitiveType::DateTime)},
      {"lastFlushTime", MemberType::Of(PrimitiveType::Single)},
      {"<Time>k__BackingField", MemberType::Of(PrimitiveType::Single)},
  };
  return members;
}

const std::vector<MemberInfo>& ListMembers() {
  static const std::vector<MemberInfo> members = {
      {"_items", EntryArrayType()},
      {"_size", MemberType::Of(PrimitiveType::Int32)},
      {"_version", MemberType::Of(PrimitiveType::Int32)},
  };
  return members;
}

// WritePendingEntries writes its values in this order, and SaveSalvage expects the same layout of
// exactly three members without using this table, so all three must change together.
const std::vector<MemberInfo>& EntryMembers() {
  static const std::vector<MemberInfo> members = {
      {"hash", MemberType::Of(PrimitiveType::Int32)},
      {"json", MemberType::OfString()},
      {"<Restored>k__BackingField", MemberType::Of(PrimitiveType::Boolean)},
  };
  return members;
}

// Writes objects in the order a binary formatter does: each object's members
// refer to objects by id, and the referenced objects follow in the order
// they were first referred to.
class Encoder {
 public:
  // Ids and the class record state are never reset, so one encoder serves one save. With a build
  // id and the same two entries in both arrays, the build string gets id 3, the entry array 4, the
  // list 5, the entries 6 and 7, the list's item array 8 and the json texts 9 and 10.
  std::string Run(const GlobalSave& save) {
    writer.Header(ROOT_ID);
    writer.Library(LIBRARY_ID, SaveFileCodec::LIBRARY_NAME);
    writer.ClassWithMembersAndTypes(ROOT_ID, SaveFileCodec::GLOBAL_SAVE_CLASS, GlobalSaveMembers(), LIBRARY_ID);
    if (save.buildId) {
      writer.String(nextId++, *save.buildId);
    } else {
      // A missing build id still fills its member slot, with a null that takes no object id; the
      // entry array then becomes object 3.
      writer.Nulls(1);
    }
    writer.Int32(save.levelId);
    // The id is reserved early because the member holds only a reference; the array itself comes
    // after the root's last value.
    const std::int32_t arrayId = nextId++;
    writer.Reference(arrayId);
    const std::int32_t listId = nextId++;
    writer.Reference(listId);
    writer.Single(save.gameTime);
    writer.Date(save.lastExitTime);
    writer.Single(save.lastFlushTime);
    writer.Single(save.time);

    EntryArray(arrayId, save.saveObjects);
    writer.SystemClassWithMembersAndTypes(listId, ListClass(), ListMembers());
    const std::int32_t itemsId = nextId++;
    writer.Reference(itemsId);
    writer.Int32(static_cast<std::int32_t>(save.saveObjectsList.size()));
    writer.Int32(0);  // _version: a list's change counter; a rebuilt list starts at 0
    // Writes the entries first met in the entry array. The second call finds only those that occur
    // in the list alone, since ids still remembers the earlier ones.
    WritePendingEntries();
    EntryArray(itemsId, save.saveObjectsList);
    WritePendingEntries();
    writer.MessageEnd();
    return writer.Take();
  }

 private:
  void EntryArray(std::int32_t id, const std::vector<GlobalSave::Entry>& entries) {
    // The record announces its element count, so every element must follow as one item, either a
    // null or a reference.
    writer.SingleArray(id, static_cast<std::int32_t>(entries.size()), EntryType());
    for (const GlobalSave::Entry& entry : entries) {
      if (entry == nullptr) {
        writer.Nulls(1);
        continue;
      }
      // Keyed by address, not by hash: a container met again, in either array, reuses its id and
      // is not queued twice. The 0 is a placeholder, replaced at once for a new key.
      auto [it, added] = ids.emplace(entry.get(), 0);
      if (added) {
        it->second = nextId++;
        pending.push_back(entry.get());
      }
      writer.Reference(it->second);
    }
  }

  void WritePendingEntries() {
    for (const SavedDataContainer* entry : pending) {
      const std::int32_t id = ids[entry];
      // The first entry carries the full class layout and later ones name its id instead. 0 can
      // mean "none yet" because ids start at 3.
      if (entryMetadataId == 0) {
        writer.ClassWithMembersAndTypes(id, SaveFileCodec::ENTRY_CLASS, EntryMembers(), LIBRARY_ID);
        entryMetadataId = id;
      } else {
        writer.ClassWithId(id, entryMetadataId);
      }
      writer.Int32(entry->Hash());
      writer.String(nextId++, entry->Json());
      writer.Boolean(entry->Restored());
    }
    pending.clear();
  }

  Nrbf::NrbfWriter writer;
  std::int32_t nextId = 3;  // after the root and the library
  std::int32_t entryMetadataId = 0;
  std::unordered_map<const SavedDataContainer*, std::int32_t> ids;
  std::vector<const SavedDataContainer*> pending;
};

// ---- decoding -----------------------------------------------------------------

class SaveDecoder {
 public:
  SaveDecoder(const Nrbf::NrbfDocument& doc, std::string& error) : doc(doc), error(error) {}

  std::unique_ptr<GlobalSave> Run() {
    const Nrbf::ClassObject* root = doc.Find<Nrbf::ClassObject>(doc.rootId);
    if (root == nullptr || root->Name() != SaveFileCodec::GLOBAL_SAVE_CLASS) {
      error = std::string("the root object is not a ") + SaveFileCodec::GLOBAL_SAVE_CLASS;
      return nullptr;
    }
    auto save = std::make_unique<GlobalSave>();
    // The chain stops at the first failure, so error names the first bad member and the
    // half-filled container is dropped.
    if (!String(*root, "buildId", save->buildId) || !Primitive(*root, "levelId", save->levelId) ||
        !Primitive(*root, "gameTime", save->gameTime) || !Primitive(*root, "lastExitTime", save->lastExitTime) ||
        !Primitive(*root, "lastFlushTime", save->lastFlushTime) ||
        !Primitive(*root, "<Time>k__BackingField", save->time) || !Entries(*root, save->saveObjects)) {
      return nullptr;
    }
    return save;
  }

 private:
  bool Wrong(const Nrbf::ClassObject& object, std::string_view member, const char* expected) {
    error = "member " + std::string(member) + " of " + object.Name() + " is not " + expected;
    return false;
  }

  // The pointer only selects the overload and is not read. Primitive needs one of these for each
  // type it is used with.
  static const char* NameOf(const std::int32_t*) { return "an Int32"; }
  static const char* NameOf(const float*) { return "a Single"; }
  static const char* NameOf(const bool*) { return "a Boolean"; }
  static const char* NameOf(const Nrbf::DateTime*) { return "a DateTime"; }

  // A member the object lacks keeps the default of a new container.
  template <class T>
  bool Primitive(const Nrbf::ClassObject& object, std::string_view member, T& out) {
    const Nrbf::Value* value = object.Member(member);
    if (value == nullptr) return true;
    // The stored type must match exactly; nothing is converted, so a Single where an Int32 is
    // expected is refused.
    if (const T* typed = std::get_if<T>(value)) {
      out = *typed;
      return true;
    }
    return Wrong(object, member, NameOf(&out));
  }

  // Absent and null both succeed and leave out as it was, so a missing build id stays empty. Text
  // is reached through a reference to a string object; an id that leads to none ends in the error.
  bool String(const Nrbf::ClassObject& object, std::string_view member, std::optional<std::string>& out) {
    const Nrbf::Value* value = object.Member(member);
    if (value == nullptr || std::holds_alternative<Nrbf::Null>(*value)) return true;
    if (const auto* ref = std::get_if<Nrbf::ObjectRef>(value)) {
      if (const auto* text = doc.Find<Nrbf::StringObject>(ref->id)) {
        out = text->value;
        return true;
      }
    }
    return Wrong(object, member, "a string");
  }

  bool Entries(const Nrbf::ClassObject& root, std::vector<GlobalSave::Entry>& out) {
    const Nrbf::Value* value = root.Member("saveObjects");
    if (value == nullptr || std::holds_alternative<Nrbf::Null>(*value)) return true;
    const auto* ref = std::get_if<Nrbf::ObjectRef>(value);
    const Nrbf::ArrayObject* array = ref ? doc.Find<Nrbf::ArrayObject>(ref->id) : nullptr;
    if (array == nullptr) return Wrong(root, "saveObjects", "an array");
    for (const auto& [index, item] : array->items) {
      const auto* itemRef = std::get_if<Nrbf::ObjectRef>(&item);
      const Nrbf::ClassObject* object = itemRef ? doc.Find<Nrbf::ClassObject>(itemRef->id) : nullptr;
      if (object == nullptr || object->Name() != SaveFileCodec::ENTRY_CLASS) {
        error = "element " + std::to_string(index) + " of saveObjects is not a " + SaveFileCodec::ENTRY_CLASS;
        return false;
      }
      // An object referenced several times yields one shared container: references to 6, 7 and 6
      // give three elements but two containers. A new id starts as a null pointer, which marks it
      // as not built yet.
      auto& entry = entries[itemRef->id];
      if (entry == nullptr) {
        std::int32_t hash = 0;
        std::optional<std::string> json;
        bool restored = false;
        if (!Primitive(*object, "hash", hash) || !String(*object, "json", json) ||
            !Primitive(*object, "<Restored>k__BackingField", restored)) {
          return false;
        }
        entry = std::make_shared<SavedDataContainer>(hash, json.value_or(""), restored);
      }
      out.push_back(entry);
    }
    return true;
  }

  const Nrbf::NrbfDocument& doc;
  std::string& error;
  std::unordered_map<std::int32_t, GlobalSave::Entry> entries;  // by object id: one entry per object
};

}  // namespace

std::string SaveFileCodec::Encode(const GlobalSave& save) { return Encoder().Run(save); }

std::unique_ptr<GlobalSave> SaveFileCodec::Decode(std::span<const std::uint8_t> bytes, std::string& error) {
  Nrbf::NrbfDocument doc;
  error = Nrbf::NrbfReader::Read(bytes, doc);
  if (!error.empty()) return nullptr;
  return SaveDecoder(doc, error).Run();
}

}  // namespace Brakmor
