/*
 * Keeps a copy of the log's messages for as long as the object lives, under its own mutex because
 * lines may arrive from other threads.
 */
#include "engine/log/LogCapture.h"

namespace engine {

LogCapture::LogCapture() {
  sinkId = Log::AddSink([this](LogLevel level, std::string_view text) {
    std::lock_guard lock(mutex);
    lines.push_back({level, std::string(text)});
  });
}

// RemoveSink waits for a Write in progress, so the sink can't touch lines once they are destroyed.
LogCapture::~LogCapture() { Log::RemoveSink(sinkId); }

std::vector<LogCapture::Line> LogCapture::Lines() const {
  std::lock_guard lock(mutex);
  return lines;
}

int LogCapture::Count(std::string_view text) const {
  std::lock_guard lock(mutex);
  int count = 0;
  // Only whole-message matches count, unlike ContainsFragment.
  for (const Line& line : lines) count += line.text == text ? 1 : 0;
  return count;
}

bool LogCapture::ContainsFragment(std::string_view fragment) const {
  std::lock_guard lock(mutex);
  for (const Line& line : lines) {
    if (line.text.find(fragment) != std::string::npos) return true;
  }
  return false;
}

void LogCapture::Clear() {
  std::lock_guard lock(mutex);
  lines.clear();
}

}  // namespace engine
