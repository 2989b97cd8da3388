#pragma once
// Reads a whole file in plain reads: a start-up reads many files, and a
// stream's set-up costs more than the reading.
#include <string>

namespace engine {

class FileReader {
 public:
  // The whole of the regular file at `path` into `bytes`; false when it
  // cannot be opened or is no regular file (a folder has no bytes, and a
  // pipe or a device in a file's place could keep the reader waiting).
  // A file that reports no size is read to its end.
  static bool ReadWhole(const std::string& path, std::string& bytes);
};

}  // namespace engine
