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
  // A refused file is kept beside the save as "save.refused-YYYYMMDD-HHMMSS"
  // (the time in UTC), the newest this many of them.
  static constexpr const char* REFUSED_SUFFIX = ".refused-";
  static constexpr std::size_t MAX_REFUSED_KEPT = 3;

  // The stored container, or a new empty one when the file is missing
  // (logged only with `logIfMissing`). A file that cannot be read is logged
  // with the decoder's message and kept (KeepRefused); the entries that can
  // still be found in it are recovered (SaveSalvage), the rest start afresh.
  static std::unique_ptr<GlobalSave> Deserialize(const std::string& fileName, bool logIfMissing);
  // Copies the file at `path` beside it under a refused name, removing the
  // oldest beyond MAX_REFUSED_KEPT; answers the copy's path, or "" (logged).
  // A file already kept with the same bytes is not copied again: answers
  // the copy there is.
  static std::string KeepRefused(const std::string& path);
  // The container stored at `path`, or nullptr with `error` saying why not.
  static std::unique_ptr<GlobalSave> ReadFile(const std::string& path, std::string& error);
  // Queued behind the writes asked for before, so that none brings it back.
  static void Delete(const std::string& fileName);
};

}  // namespace Brakmor
