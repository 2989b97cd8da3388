#pragma once
// The browser's vibration call (navigator.vibrate): a pattern of lengths in
// milliseconds, vibrating and pausing in turn, starting with a vibration.
// Browsers set no strength. Where there is no such call (native builds, a
// browser without it) Available() is false and Vibrate does nothing.
#include <string>
#include <vector>

namespace engine {

class Vibrator {
 public:
  static bool Available();
  // False, with the reason in `error`, when there is no vibration call or
  // the browser refused the pattern (some refuse before the first touch).
  static bool Vibrate(const std::vector<unsigned>& pattern, std::string& error);
};

}  // namespace engine
