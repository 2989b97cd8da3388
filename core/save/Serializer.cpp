/*
 * Maps a save name to a path in the data directory and moves the container between memory and that
 * file. Writing encodes on the calling thread, then writes at once or hands the bytes to the
 * background writer. Reading checks that the file exists and is not too large, loads it and
 * decodes it. A missing or unreadable file gives an empty container, so callers of Deserialize
 * need no null check.
 */
#include "core/save/Serializer.h"

#include <filesystem>
#include <fstream>
#include <vector>

#include "core/save/SaveFileCodec.h"
#include "engine/io/FileWriter.h"
#include "engine/log/Log.h"
#include "engine/platform/DataDirectory.h"

namespace Brakmor {
namespace {

std::string& Path() {
  static std::string path;
  return path;
}

// The file's bytes; answers "" or what went wrong.
std::string ReadBytes(const std::string& path, std::vector<std::uint8_t>& bytes) {
  std::error_code ec;
  const auto size = std::filesystem::file_size(path, ec);
  if (ec) return "could not read " + path + ": " + ec.message();
  // Checked before the buffer is sized, so an oversized file costs no allocation.
  if (size > Serializer::MAX_FILE_SIZE) {
    return path + " is " + std::to_string(size) + " bytes long, more than a save file can be";
  }
  std::ifstream in(path, std::ios::binary);
  bytes.resize(static_cast<size_t>(size));
  // Also fails when fewer bytes arrive than the size asked for, so a half-filled buffer is not
  // decoded.
  if (!in || !in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()))) {
    return "could not read " + path;
  }
  return "";
}

}  // namespace

void Serializer::Init() { Path() = engine::DataDirectory::Get(); }

const std::string& Serializer::PersistentDataPath() {
  // Lets a path be asked for before Init has run.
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
  std::string error;
  std::unique_ptr<GlobalSave> save = ReadFile(path, error);
  if (save == nullptr) {
    engine::Log::Error("[Save Controller]: The save file could not be read: " + error);
    return std::make_unique<GlobalSave>();
  }
  return save;
}

std::string Serializer::WriteFile(const GlobalSave& save, const std::string& path, bool inBackground) {
  std::string bytes = SaveFileCodec::Encode(save);
  // The bytes are complete by now, so a background write needs nothing from `save`, which the game
  // may go on changing.
  if (!inBackground) return engine::FileWriter::WriteNow(path, std::move(bytes));
  // The writer thread logs a failure itself.
  engine::FileWriter::WriteAsync(path, std::move(bytes));
  // Here the empty answer means handed over, not yet written.
  return "";
}

std::unique_ptr<GlobalSave> Serializer::ReadFile(const std::string& path, std::string& error) {
  std::vector<std::uint8_t> bytes;
  error = ReadBytes(path, bytes);
  return error.empty() ? SaveFileCodec::Decode(bytes, error) : nullptr;
}

void Serializer::Delete(const std::string& fileName) { engine::FileWriter::RemoveAsync(PathOf(fileName)); }

}  // namespace Brakmor
