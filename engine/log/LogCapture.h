#pragma once
// Collects every log line while it lives; tests assert on what was logged.
#include <mutex>
#include <string>
#include <vector>

#include "engine/log/Log.h"

namespace engine {

class LogCapture {
 public:
  struct Line {
    LogLevel level;
    std::string text;
  };

  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  std::vector<Line> Lines() const;
  // How many lines are exactly `text` (at any level).
  int Count(std::string_view text) const;
  bool Contains(std::string_view text) const { return Count(text) > 0; }
  // Whether some line contains `fragment` anywhere.
  bool ContainsFragment(std::string_view fragment) const;
  void Clear();

 private:
  mutable std::mutex mutex;
  std::vector<Line> lines;
  int sinkId;
};

}  // namespace engine
