#pragma once
// Writes files off the main thread, each one atomically: the bytes go to a
// temporary file beside the target, are flushed to the disk, and only then
// replace the target by a rename. A crash or a full disk therefore leaves
// either the old file or the new one, never a mix.
//
// Writes run one at a time, in order; a queued write of a path that has not
// started yet is replaced by a newer write of the same path.
#include <functional>
#include <string>
#include <string_view>

namespace engine {

class FileWriter {
 public:
  // Called on the writer thread when a write has ended; `error` is empty on success.
  using Done = std::function<void(const std::string& error)>;

  static void WriteAsync(std::string path, std::string bytes, Done done = {});
  // The same atomic write, in the calling thread. Answers the error, or "".
  static std::string WriteNow(const std::string& path, std::string_view bytes);
  // Waits until every queued write has ended (at exit and in tests).
  static void Flush();
  // Writes queued or running right now.
  static size_t Pending();
};

}  // namespace engine
