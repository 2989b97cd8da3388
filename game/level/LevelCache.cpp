#include "game/level/LevelCache.h"

#include <cstring>

#include "core/init/BakedRecord.h"
#include "core/init/BuildIdentity.h"
#include "engine/io/FileReader.h"
#include "engine/io/FileWriter.h"
#include "engine/log/Log.h"

namespace Brakmor {
namespace {

// The file: MAGIC, the key, the hash of the payload, the payload (the
// number of levels, then each level). The hash finds a file cut short or
// damaged; the key, one baked from other files or by another build.
constexpr char MAGIC[8] = {'S', 'B', 'L', 'E', 'V', 'E', 'L', '1'};
constexpr size_t HEADER = sizeof MAGIC + 2 * sizeof(std::uint64_t);

// Eight bytes at a time: each step is a bijection of the state, so two
// inputs of one length that differ in a single word never hash alike.
class Hash {
 public:
  void Add(std::string_view bytes) {
    Word(bytes.size());
    size_t i = 0;
    for (; i + 8 <= bytes.size(); i += 8) {
      std::uint64_t w;
      std::memcpy(&w, bytes.data() + i, 8);
      Word(w);
    }
    std::uint64_t tail = 0;
    std::memcpy(&tail, bytes.data() + i, bytes.size() - i);
    Word(tail);
  }
  std::uint64_t Value() const { return state; }

 private:
  void Word(std::uint64_t w) {
    state ^= w;
    state *= 0x9E3779B97F4A7C15ull;
    state ^= state >> 32;
  }
  std::uint64_t state = 0x243F6A8885A308D3ull;
};

std::uint64_t HashOf(std::string_view bytes) {
  Hash hash;
  hash.Add(bytes);
  return hash.Value();
}

void PutWord(std::string& out, std::uint64_t w) {
  char raw[8];
  std::memcpy(raw, &w, 8);
  out.append(raw, 8);
}

std::uint64_t WordAt(const std::string& bytes, size_t at) {
  std::uint64_t w;
  std::memcpy(&w, bytes.data() + at, 8);
  return w;
}

}  // namespace

LevelCache::LevelCache(const std::string& folder) {
  if (!folder.empty() && !BuildIdentity::Get().empty()) path = folder + "/" + FILE_NAME;
}

std::uint64_t LevelCache::KeyOf(const std::vector<Source>& sources) {
  Hash hash;
  hash.Add(BuildIdentity::Get());
  for (const Source& source : sources) {
    hash.Add(source.file);
    hash.Add(source.text);
  }
  return hash.Value();
}

std::optional<std::vector<LevelData>> LevelCache::Read(std::uint64_t key) const {
  if (!On()) return std::nullopt;
  // A write killed half-way leaves its temporary file behind.
  engine::FileWriter::RemoveStaleTemporary(path);
  std::string bytes;
  if (!engine::FileReader::ReadWhole(path, bytes)) return std::nullopt;
  if (bytes.size() < HEADER || std::memcmp(bytes.data(), MAGIC, sizeof MAGIC) != 0) return std::nullopt;
  if (WordAt(bytes, sizeof MAGIC) != key) return std::nullopt;
  const std::string_view payload = std::string_view(bytes).substr(HEADER);
  if (WordAt(bytes, sizeof MAGIC + 8) != HashOf(payload)) return std::nullopt;
  BakedReader reader(payload);
  std::vector<LevelData> levels;
  reader.Read(levels);
  if (!reader.AtEnd()) return std::nullopt;
  return levels;
}

void LevelCache::Write(std::uint64_t key, const std::vector<LevelData>& levels) const {
  if (!On()) return;
  BakedWriter writer;
  writer.Write(levels);
  std::string bytes(MAGIC, sizeof MAGIC);
  PutWord(bytes, key);
  PutWord(bytes, HashOf(writer.Bytes()));
  bytes += writer.Bytes();
  engine::FileWriter::WriteAsync(path, std::move(bytes), [file = path](const std::string& error) {
    // The next start-up reads the levels' JSON again; nothing else is lost.
    if (!error.empty()) engine::Log::Warning("[Levels]: cannot bake " + file + ": " + error);
  });
}

}  // namespace Brakmor
