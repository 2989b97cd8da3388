#pragma once
// Reads and writes the save container as a file in the persistent-data
// directory. Writing encodes the container in the calling thread (so the
// caller may change it right afterwards) and then replaces the file
// atomically through the file writer's one ordered queue, waited for only
// when asked for in the calling thread; writes of one file never overlap,
// the newest container is always the last written, and a failed write
// leaves the previous file in place.
#include <cstddef>
#include <memory>
#include <string>

#include "core/save/GlobalSave.h"

namespace Brakmor {

class Serializer {
 public:
  // Larger files are refused as damaged: the game's own stay far below.
  static constexpr std::size_t MAX_FILE_SIZE = std::size_t{16} << 20;

  // Takes the application's persistent-data directory.
  static void Init();
  static const std::string& PersistentDataPath();
  static std::string PathOf(const std::string& fileName);

  static void Serialize(const GlobalSave& save, const std::string& fileName, bool inBackground);
  // The same for any path (the save inspector names its file), without
  // logging: answers the error of a write in the calling thread, or "".
  static std::string WriteFile(const GlobalSave& save, const std::string& path, bool inBackground);
  // The stored container, or a new empty one when the file is missing
  // (logged only with `logIfMissing`) or cannot be read (logged with the
  // decoder's message).
  static std::unique_ptr<GlobalSave> Deserialize(const std::string& fileName, bool logIfMissing);
  // The container stored at `path`, or nullptr with `error` saying why not.
  static std::unique_ptr<GlobalSave> ReadFile(const std::string& path, std::string& error);
  // Queued behind the writes asked for before, so that none brings it back.
  static void Delete(const std::string& fileName);
};

}  // namespace Brakmor
