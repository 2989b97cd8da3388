/*
 * Hands each message to the installed sinks, or to stderr when there are none. One mutex guards
 * the sink list, the id counter and the minimum level, so writing, adding and removing exclude
 * each other across threads.
 */
#include "engine/log/Log.h"

#include <cstdio>
#include <mutex>
#include <vector>

namespace engine {
namespace {

struct SinkEntry {
  int id;
  Log::Sink sink;
};

// The save writer logs from its background thread, so the sink list is guarded.
std::mutex& SinkMutex() {
  static std::mutex mutex;
  return mutex;
}
std::vector<SinkEntry>& Sinks() {
  static std::vector<SinkEntry> sinks;
  return sinks;
}
int nextSinkId = 1;
LogLevel minimumLevel = LogLevel::Info;

}  // namespace

const char* LogLevelName(LogLevel level) {
  switch (level) {
    case LogLevel::Debug: return "debug";
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
  }
  return "?";
}

void Log::Write(LogLevel level, std::string_view message) {
  std::lock_guard lock(SinkMutex());
  if (Sinks().empty()) {
    if (level >= minimumLevel) {
      // A string_view need not end in a null, so the length is passed along.
      std::fprintf(stderr, "%s: %.*s\n", LogLevelName(level), static_cast<int>(message.size()),
                   message.data());
    }
    return;
  }
  // Sinks run with the mutex held, and it is not recursive: a sink that calls Log would lock it
  // twice.
  for (const SinkEntry& entry : Sinks()) entry.sink(level, message);
}

void Log::SetMinimumLevel(LogLevel level) {
  std::lock_guard lock(SinkMutex());
  minimumLevel = level;
}

int Log::AddSink(Sink sink) {
  std::lock_guard lock(SinkMutex());
  // Ids count up and are not handed out again on removal, so an old id can't remove a newer sink.
  const int id = nextSinkId++;
  Sinks().push_back({id, std::move(sink)});
  return id;
}

void Log::RemoveSink(int id) {
  std::lock_guard lock(SinkMutex());
  std::erase_if(Sinks(), [id](const SinkEntry& e) { return e.id == id; });
}

}  // namespace engine
