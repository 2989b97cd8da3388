#pragma once
// The game's log. Messages carry their own bracketed subsystem tag
// ("[Save Controller]: Save is loaded!"); the log adds only the level.
// Every line goes to the installed sinks; with none installed it goes to stderr.
#include <functional>
#include <string>
#include <string_view>

#include "engine/log/Format.h"

namespace engine {

enum class LogLevel { Debug = 0, Info = 1, Warning = 2, Error = 3 };

const char* LogLevelName(LogLevel level);

class Log {
 public:
  using Sink = std::function<void(LogLevel, std::string_view)>;

  static void Write(LogLevel level, std::string_view message);
  static void Debug(std::string_view message) { Write(LogLevel::Debug, message); }
  static void Info(std::string_view message) { Write(LogLevel::Info, message); }
  static void Warning(std::string_view message) { Write(LogLevel::Warning, message); }
  static void Error(std::string_view message) { Write(LogLevel::Error, message); }

  // Lines below this level are dropped (stderr sink only; captures see all).
  static void SetMinimumLevel(LogLevel level);

  // Installs a sink and answers its id; RemoveSink(id) takes it away.
  static int AddSink(Sink sink);
  static void RemoveSink(int id);
};

}  // namespace engine
