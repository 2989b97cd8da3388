#include "core/save/SaveSalvage.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>

#include "core/nrbf/NrbfTypes.h"
#include "core/save/SaveFileCodec.h"
#include "engine/json/JsonReader.h"

namespace Brakmor {
namespace {

// A cursor that answers nothing once the bytes run out.
class Cursor {
 public:
  Cursor(std::span<const std::uint8_t> bytes, size_t pos) : bytes(bytes), pos(pos) {}

  std::optional<std::uint8_t> U8() {
    if (pos >= bytes.size()) return std::nullopt;
    return bytes[pos++];
  }
  std::optional<std::int32_t> I32() {
    if (pos > bytes.size() || bytes.size() - pos < 4) return std::nullopt;
    std::uint32_t value = 0;
    for (int i = 0; i < 4; ++i) value |= static_cast<std::uint32_t>(bytes[pos + i]) << (8 * i);
    pos += 4;
    return static_cast<std::int32_t>(value);
  }
  // A length-prefixed string (7-bit groups, at most 5 bytes).
  std::optional<std::string_view> Text() {
    std::uint32_t length = 0;
    for (int i = 0; i < 5; ++i) {
      const std::optional<std::uint8_t> b = U8();
      if (!b) return std::nullopt;
      length |= static_cast<std::uint32_t>(*b & 0x7F) << (7 * i);
      if ((*b & 0x80) == 0) {
        if (length > bytes.size() - pos) return std::nullopt;
        std::string_view text(reinterpret_cast<const char*>(bytes.data() + pos), length);
        pos += length;
        return text;
      }
    }
    return std::nullopt;
  }

 private:
  std::span<const std::uint8_t> bytes;
  size_t pos;
};

struct Found {
  std::int32_t hash;
  std::string json;
  bool restored;
};

// The values of one entry as the game writes them: Int32 hash, a string
// record with the text, the Boolean flag.
std::optional<Found> EntryValues(Cursor& at) {
  const auto hash = at.I32();
  const auto stringRecord = at.U8();
  if (!hash || stringRecord != static_cast<std::uint8_t>(Nrbf::RecordType::BinaryObjectString) || !at.I32()) {
    return std::nullopt;
  }
  const auto text = at.Text();
  const auto restored = at.U8();
  if (!text || !restored || *restored > 1) return std::nullopt;
  engine::JsonReader reader(false);
  nlohmann::json parsed;
  if (!reader.Parse(*text, parsed) || !parsed.is_object()) return std::nullopt;
  return Found{*hash, std::string(*text), *restored == 1};
}

// Skips the rest of the first entry's class record after its name: member
// names, their types and the types' extra information, the library id.
bool SkipLayout(Cursor& at) {
  const auto count = at.I32();
  if (!count || *count != 3) return false;
  for (int i = 0; i < 3; ++i) {
    if (!at.Text()) return false;
  }
  std::uint8_t types[3];
  for (std::uint8_t& type : types) {
    const auto t = at.U8();
    if (!t) return false;
    type = *t;
  }
  for (const std::uint8_t type : types) {
    if (type == static_cast<std::uint8_t>(Nrbf::BinaryType::Primitive) && !at.U8()) return false;
  }
  return at.I32().has_value();
}

}  // namespace

std::unique_ptr<GlobalSave> SaveSalvage::Recover(std::span<const std::uint8_t> bytes) {
  // (object id, entry) in the order found; the id tells one entry from another.
  std::map<size_t, Found> found;
  std::optional<std::int32_t> metadataId;
  const std::string_view name = SaveFileCodec::ENTRY_CLASS;
  const std::string_view view(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  // The first entry: its class record, found by the class name.
  for (size_t at = view.find(name); at != std::string_view::npos; at = view.find(name, at + 1)) {
    // record type, object id, name length
    if (at < 6 || bytes[at - 1] != name.size() ||
        bytes[at - 6] != static_cast<std::uint8_t>(Nrbf::RecordType::ClassWithMembersAndTypes)) {
      continue;
    }
    Cursor id(bytes, at - 5);
    Cursor values(bytes, at + name.size());
    if (!SkipLayout(values)) continue;
    metadataId = id.I32();
    if (auto entry = EntryValues(values)) found.emplace(at, std::move(*entry));
    break;
  }
  // Every later entry reuses that record by its id.
  for (size_t at = 0; metadataId && at + 9 <= bytes.size(); ++at) {
    if (bytes[at] != static_cast<std::uint8_t>(Nrbf::RecordType::ClassWithId)) continue;
    Cursor header(bytes, at + 5);
    if (header.I32() != metadataId) continue;
    Cursor values(bytes, at + 9);
    if (auto entry = EntryValues(values)) found.emplace(at, std::move(*entry));
  }
  if (found.empty()) return nullptr;
  auto save = std::make_unique<GlobalSave>();
  std::unordered_set<std::int32_t> hashes;
  for (auto& [at, entry] : found) {
    if (!hashes.insert(entry.hash).second) continue;
    save->saveObjects.push_back(std::make_shared<SavedDataContainer>(entry.hash, std::move(entry.json), entry.restored));
  }
  return save;
}

}  // namespace Brakmor
