/*
 * Stores save containers as files and brings them back, even from damaged ones. Writing encodes
 * the container first and then hands the bytes to FileWriter, either at once or through its queue.
 * Reading loads the bytes and decodes them; if either step fails, Deserialize copies the refused
 * file aside, tries to recover single entries and otherwise falls back to a new container. Errors
 * travel as strings, where an empty one means success.
 */
#include "core/save/Serializer.h"

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <utility>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "core/save/SaveFileCodec.h"
#include "core/save/SaveSalvage.h"
#include "engine/io/FileWriter.h"
#include "engine/log/Log.h"
#include "engine/platform/DataDirectory.h"

namespace Brakmor {
namespace {

// Stays empty until Init has run; PersistentDataPath takes that as the sign to call it.
std::string& Path() {
  static std::string path;
  return path;
}

// The file's bytes; answers "" or what went wrong.
std::string ReadBytes(const std::string& path, std::vector<std::uint8_t>& bytes) {
  std::error_code ec;
  const auto size = std::filesystem::file_size(path, ec);
  if (ec) return "could not read " + path + ": " + ec.message();
  // Checked before the buffer is sized, so an oversized file costs no memory. A file of exactly
  // the limit still passes.
  if (size > Serializer::MAX_FILE_SIZE) {
    return path + " is " + std::to_string(size) + " bytes long, more than a save file can be";
  }
  std::ifstream in(path, std::ios::binary);
  bytes.resize(static_cast<size_t>(size));
  if (!in || !in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()))) {
    return "could not read " + path;
  }
  return "";
}

}  // namespace

void Serializer::Init() { Path() = engine::DataDirectory::Get(); }

const std::string& Serializer::PersistentDataPath() {
  if (Path().empty()) Init();
  return Path();
}

std::string Serializer::PathOf(const std::string& fileName) { return PersistentDataPath() + "/" + fileName; }

void Serializer::Serialize(const GlobalSave& save, const std::string& fileName, bool inBackground) {
  const std::string error = WriteFile(save, PathOf(fileName), inBackground);
  if (!error.empty()) engine::Log::Error("[Save Controller]: The save file could not be written: " + error);
}

std::unique_ptr<GlobalSave> Serializer::Deserialize(const std::string& fileName, bool logIfMissing) {
  const std::string path = PathOf(fileName);
  // A write killed half-way leaves its temporary file, as large as the save.
  engine::FileWriter::RemoveStaleTemporary(path);
  std::error_code ec;
  if (!std::filesystem::exists(path, ec)) {
    if (logIfMissing) engine::Log::Warning("[Save Controller]: There is no file " + path);
    return std::make_unique<GlobalSave>();
  }
  std::vector<std::uint8_t> bytes;
  std::string error = ReadBytes(path, bytes);
  std::unique_ptr<GlobalSave> save = error.empty() ? SaveFileCodec::Decode(bytes, error) : nullptr;
  if (save != nullptr) return save;
  // The next save replaces the file: keep the refused one for whoever can mend it.
  const std::string kept = KeepRefused(path);
  engine::Log::Error("[Save Controller]: The save file could not be read: " + error +
                     (kept.empty() ? "" : "; it is kept as " + kept));
  // Works on whatever ReadBytes delivered. For a file over the size limit that is nothing, so the
  // result is a new container.
  save = SaveSalvage::Recover(bytes);
  if (save == nullptr) return std::make_unique<GlobalSave>();
  engine::Log::Warning("[Save Controller]: " + std::to_string(save->saveObjects.size()) +
                       " entries of the damaged save file were recovered");
  return save;
}

namespace {

// A refused copy's place in time: its stamp, then its number among copies
// made within one second ("…-164512", "…-164512-2", "…-164512-10").
std::pair<std::string, int> RefusedOrder(const std::string& name, size_t stampStart) {
  const std::string rest = name.substr(stampStart);
  // The stamp's own dash is at index 8, so the search from 9 finds only a number's dash:
  // "YYYYMMDD-164512-2" gives the stamp and 2. A name without one counts as 1. Comparing the
  // number as an int puts 10 after 2.
  const size_t dash = rest.find('-', 9);  // after "YYYYMMDD-"
  if (dash == std::string::npos) return {rest, 1};
  return {rest.substr(0, dash), std::atoi(rest.c_str() + dash + 1)};
}

bool SameBytes(const std::filesystem::path& a, const std::filesystem::path& b) {
  std::error_code ec;
  const auto size = std::filesystem::file_size(a, ec);
  if (ec) return false;
  // Equal sizes are required first, which spares reading most differing files and lets the
  // comparison below run without an end for the second one.
  if (std::filesystem::file_size(b, ec) != size || ec) return false;
  std::ifstream first(a, std::ios::binary);
  std::ifstream second(b, std::ios::binary);
  return first && second &&
         std::equal(std::istreambuf_iterator<char>(first), std::istreambuf_iterator<char>(),
                    std::istreambuf_iterator<char>(second));
}

}  // namespace

std::string Serializer::KeepRefused(const std::string& path) {
  namespace fs = std::filesystem;
  const fs::path file(path);
  const std::string prefix = file.filename().string() + REFUSED_SUFFIX;
  const std::time_t now = std::time(nullptr);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", std::gmtime(&now));
  std::error_code ec;
  std::vector<std::pair<std::pair<std::string, int>, fs::path>> refused;
  for (const fs::directory_entry& entry : fs::directory_iterator(file.parent_path(), ec)) {
    const std::string name = entry.path().filename().string();
    if (name.rfind(prefix, 0) == 0) refused.emplace_back(RefusedOrder(name, prefix.size()), entry.path());
  }
  // The same damaged file read again (the next start before any save, or a
  // second look at the stored save) is kept once: copies of it would push
  // the earlier, different refused files out.
  for (const auto& [order, kept] : refused) {
    if (SameBytes(file, kept)) return kept.string();
  }
  // Numbered after every copy of the same second, so that it sorts last.
  int number = 1;
  // Takes the highest number plus one rather than the number of copies, because the oldest may be
  // gone: with 2, 3 and 4 left, counting would give 4 again, while this gives 5.
  for (const auto& [order, kept] : refused) {
    if (order.first == stamp) number = std::max(number, order.second + 1);
  }
  const fs::path kept =
      file.parent_path() / (prefix + stamp + (number > 1 ? "-" + std::to_string(number) : std::string()));
  // A copy, not a move: the refused file stays in place until a save replaces it. Without an
  // overwrite option, an existing target is an error.
  fs::copy_file(file, kept, ec);
  if (ec) {
    engine::Log::Error("[Save Controller]: The refused save file could not be kept: " + ec.message());
    return "";
  }
  refused.emplace_back(std::pair{std::string(stamp), number}, kept);
  // The stamp has a fixed width with the largest unit first, so its text order is its time order.
  std::sort(refused.begin(), refused.end());
  // With four copies only index 0 satisfies 0 + 3 < 4, so just the oldest goes. The sum avoids an
  // unsigned subtraction, which would wrap with fewer than three copies.
  for (size_t i = 0; i + MAX_REFUSED_KEPT < refused.size(); ++i) fs::remove(refused[i].second, ec);
  return kept.string();
}

std::string Serializer::WriteFile(const GlobalSave& save, const std::string& path, bool inBackground) {
  std::string bytes = SaveFileCodec::Encode(save);
  if (!inBackground) return engine::FileWriter::WriteNow(path, std::move(bytes));
  // The writer thread logs a failure itself.
  engine::FileWriter::WriteAsync(path, std::move(bytes));
  return "";
}

// Unlike Deserialize, this neither logs, keeps a refused copy nor recovers entries; a missing file
// is an error here.
std::unique_ptr<GlobalSave> Serializer::ReadFile(const std::string& path, std::string& error) {
  std::vector<std::uint8_t> bytes;
  error = ReadBytes(path, bytes);
  return error.empty() ? SaveFileCodec::Decode(bytes, error) : nullptr;
}

void Serializer::Delete(const std::string& fileName) { engine::FileWriter::RemoveAsync(PathOf(fileName)); }

}  // namespace Brakmor
