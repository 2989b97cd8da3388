#include "engine/io/FileWriter.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "engine/log/Log.h"
#include "engine/platform/PersistentStorage.h"

namespace engine {
namespace {

// What a caller waiting for its write learns when the write has ended.
struct Outcome {
  bool ended = false;
  std::string error;
};

struct Job {
  std::string path;
  std::optional<std::string> bytes;  // none: remove the file
  FileWriter::Done done;
  // Callers waiting for this write, and for the writes it replaced.
  std::vector<std::shared_ptr<Outcome>> waiting;
};

std::string Failure(const std::string& what, const std::string& path) {
  return what + " " + path + ": " + std::strerror(errno);
}

// Flushes the folder holding `path`, so that a rename or removal in it is on the disk.
std::string FlushFolderOf(const std::string& path) {
  const size_t slash = path.rfind('/');
  const std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return Failure("could not open the folder", folder);
  const bool flushed = ::fsync(fd) == 0;
  const std::string error = flushed ? "" : Failure("could not flush the folder", folder);
  ::close(fd);
  return error;
}

std::string WriteAtomically(const std::string& path, const std::string& bytes) {
  const std::string temporary = FileWriter::TemporaryOf(path);
  const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return Failure("could not create", temporary);
  size_t written = 0;
  while (written < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
    if (n < 0) {
      if (errno == EINTR) continue;
      const std::string error = Failure("could not write", temporary);
      ::close(fd);
      ::unlink(temporary.c_str());
      return error;
    }
    written += static_cast<size_t>(n);
  }
  if (::fsync(fd) != 0) {
    const std::string error = Failure("could not flush", temporary);
    ::close(fd);
    ::unlink(temporary.c_str());
    return error;
  }
  if (::close(fd) != 0) {
    const std::string error = Failure("could not close", temporary);
    ::unlink(temporary.c_str());
    return error;
  }
  if (::rename(temporary.c_str(), path.c_str()) != 0) {
    const std::string error = Failure("could not replace", path);
    ::unlink(temporary.c_str());
    return error;
  }
  return FlushFolderOf(path);
}

std::string Remove(const std::string& path) {
  if (::unlink(path.c_str()) != 0) return errno == ENOENT ? "" : Failure("could not remove", path);
  return FlushFolderOf(path);
}

#ifdef __EMSCRIPTEN__
// The browser build runs on one thread. Its data directory is in memory, so a
// write there costs no more than a copy and is done in the calling thread;
// the slow part, the copy into the page's storage, runs in the background.
constexpr bool kOwnThread = false;
#else
constexpr bool kOwnThread = true;
#endif

// Writes or removes the job's file and tells whoever asked; answers the error.
std::string Perform(const Job& job) {
  const std::string error = job.bytes ? WriteAtomically(job.path, *job.bytes) : Remove(job.path);
  if (error.empty()) PersistentStorage::Flush();
  if (!error.empty() && job.waiting.empty()) Log::Error("[File Writer]: " + error);
  if (job.done) job.done(error);
  return error;
}

class WriterThread {
 public:
  ~WriterThread() {
    {
      std::lock_guard lock(mutex);
      stopping = true;
    }
    wake.notify_all();
    if (worker.joinable()) worker.join();
  }

  void Push(Job job) {
    if (!kOwnThread) {
      Perform(job);
      return;
    }
    {
      std::lock_guard lock(mutex);
      if (!worker.joinable()) worker = std::thread([this] { Run(); });
      Enqueue(std::move(job));
    }
    wake.notify_all();
  }

  // Queues the job and waits until it (or a newer write of its path) has ended.
  std::string PushAndWait(Job job) {
    if (!kOwnThread) return Perform(job);
    auto outcome = std::make_shared<Outcome>();
    job.waiting.push_back(outcome);
    std::unique_lock lock(mutex);
    if (!worker.joinable()) worker = std::thread([this] { Run(); });
    Enqueue(std::move(job));
    wake.notify_all();
    ended.wait(lock, [&] { return outcome->ended; });
    return outcome->error;
  }

  void RemoveStaleTemporary(const std::string& path) {
    std::lock_guard lock(mutex);
    if (running == path) return;
    for (const Job& queued : queue) {
      if (queued.path == path) return;
    }
    const std::string temporary = FileWriter::TemporaryOf(path);
    if (::unlink(temporary.c_str()) == 0) {
      Log::Warning("[File Writer]: Removed " + temporary + ", left by a write that did not end");
    }
  }

  void Flush() {
    std::unique_lock lock(mutex);
    idle.wait(lock, [this] { return queue.empty() && !busy; });
  }

  size_t Pending() {
    std::lock_guard lock(mutex);
    return queue.size() + (busy ? 1 : 0);
  }

 private:
  // Called with the mutex held.
  void Enqueue(Job job) {
    for (Job& queued : queue) {
      if (queued.path == job.path) {
        // The older bytes are never written: whoever waits for them waits for these.
        job.waiting.insert(job.waiting.end(), queued.waiting.begin(), queued.waiting.end());
        queued = std::move(job);
        return;
      }
    }
    queue.push_back(std::move(job));
  }

  void Run() {
    std::unique_lock lock(mutex);
    while (true) {
      wake.wait(lock, [this] { return stopping || !queue.empty(); });
      if (queue.empty()) return;  // stopping and nothing left
      Job job = std::move(queue.front());
      queue.pop_front();
      busy = true;
      running = job.path;
      lock.unlock();
      const std::string error = Perform(job);
      lock.lock();
      for (const std::shared_ptr<Outcome>& outcome : job.waiting) {
        outcome->ended = true;
        outcome->error = error;
      }
      ended.notify_all();
      busy = false;
      running.clear();
      if (queue.empty()) idle.notify_all();
    }
  }

  std::mutex mutex;
  std::condition_variable wake;
  std::condition_variable idle;
  std::condition_variable ended;
  std::deque<Job> queue;
  std::thread worker;
  std::string running;  // the path being written right now
  bool busy = false;
  bool stopping = false;
};

WriterThread& Writer() {
  static WriterThread writer;
  return writer;
}

}  // namespace

void FileWriter::WriteAsync(std::string path, std::string bytes, Done done) {
  Writer().Push({std::move(path), std::move(bytes), std::move(done), {}});
}

std::string FileWriter::WriteNow(std::string path, std::string bytes) {
  return Writer().PushAndWait({std::move(path), std::move(bytes), {}, {}});
}

void FileWriter::RemoveAsync(std::string path) { Writer().Push({std::move(path), std::nullopt, {}, {}}); }

void FileWriter::RemoveStaleTemporary(const std::string& path) { Writer().RemoveStaleTemporary(path); }

std::string FileWriter::TemporaryOf(const std::string& path) { return path + ".tmp"; }

void FileWriter::Flush() { Writer().Flush(); }

size_t FileWriter::Pending() { return Writer().Pending(); }

}  // namespace engine
