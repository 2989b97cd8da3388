#pragma once
// Writes files atomically: the bytes go to a temporary file beside the
// target, are flushed to the disk, replace the target by a rename, and the
// folder is flushed too, so that the rename itself survives a power loss.
// A crash or a full disk therefore leaves either the old file or the new
// one, never a mix.
//
// Every write and removal goes through one queue on one writer thread, in
// the order asked: two writes never overlap, and the newest bytes of a path
// are always the last written. A queued write of a path that has not started
// yet is replaced by a newer write of the same path. The browser build has
// no threads: there each write is done at once in the calling thread, into
// the in-memory data directory, which is then flushed to the page's storage.
#include <functional>
#include <string>

namespace engine {

class FileWriter {
 public:
  // Called on the writer thread (in the browser, the caller's) when a write has ended; `error` is empty on success.
  using Done = std::function<void(const std::string& error)>;

  static void WriteAsync(std::string path, std::string bytes, Done done = {});
  // The same write, waited for: queued behind every earlier write, so it
  // ends after them. Answers the error, or "". The folder must exist.
  static std::string WriteNow(std::string path, std::string bytes);
  // Removes the file once every earlier write has ended.
  static void RemoveAsync(std::string path);
  // Removes the temporary file a killed write may have left beside `path`,
  // unless a write of `path` is queued or running.
  static void RemoveStaleTemporary(const std::string& path);
  // The temporary file a write of `path` goes through.
  static std::string TemporaryOf(const std::string& path);
  // Waits until every queued write has ended (at exit and in tests).
  static void Flush();
  // Writes queued or running right now.
  static size_t Pending();
};

}  // namespace engine
