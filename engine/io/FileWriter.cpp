#include "engine/io/FileWriter.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <filesystem>
#include <mutex>
#include <thread>

#include "engine/log/Log.h"

namespace engine {
namespace {

struct Job {
  std::string path;
  std::string bytes;
  FileWriter::Done done;
};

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
    {
      std::lock_guard lock(mutex);
      if (!worker.joinable()) worker = std::thread([this] { Run(); });
      for (Job& queued : queue) {
        if (queued.path == job.path) {
          queued = std::move(job);
          wake.notify_all();
          return;
        }
      }
      queue.push_back(std::move(job));
    }
    wake.notify_all();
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
  void Run() {
    std::unique_lock lock(mutex);
    while (true) {
      wake.wait(lock, [this] { return stopping || !queue.empty(); });
      if (queue.empty()) return;  // stopping and nothing left
      Job job = std::move(queue.front());
      queue.pop_front();
      busy = true;
      lock.unlock();
      const std::string error = FileWriter::WriteNow(job.path, job.bytes);
      if (!error.empty()) Log::Error("[File Writer]: " + error);
      if (job.done) job.done(error);
      lock.lock();
      busy = false;
      if (queue.empty()) idle.notify_all();
    }
  }

  std::mutex mutex;
  std::condition_variable wake;
  std::condition_variable idle;
  std::deque<Job> queue;
  std::thread worker;
  bool busy = false;
  bool stopping = false;
};

WriterThread& Writer() {
  static WriterThread writer;
  return writer;
}

std::string Failure(const std::string& what, const std::string& path) {
  return what + " " + path + ": " + std::strerror(errno);
}

}  // namespace

void FileWriter::WriteAsync(std::string path, std::string bytes, Done done) {
  Writer().Push({std::move(path), std::move(bytes), std::move(done)});
}

std::string FileWriter::WriteNow(const std::string& path, std::string_view bytes) {
  std::error_code ec;
  const std::filesystem::path target(path);
  if (target.has_parent_path()) std::filesystem::create_directories(target.parent_path(), ec);
  const std::string temporary = path + ".tmp";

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
  return "";
}

void FileWriter::Flush() { Writer().Flush(); }

size_t FileWriter::Pending() { return Writer().Pending(); }

}  // namespace engine
