/*
 * Hands a vibration pattern from C++ memory to the page's navigator.vibrate; builds without
 * Emscripten answer false with a reason.
 */
#include "engine/platform/Vibrator.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace engine {

bool Vibrator::Available() {
#ifdef __EMSCRIPTEN__
  return EM_ASM_INT({ return typeof navigator !== 'undefined' && typeof navigator.vibrate === 'function' ? 1 : 0; }) != 0;
#else
  return false;
#endif
}

bool Vibrator::Vibrate(const std::vector<unsigned>& pattern, std::string& error) {
#ifdef __EMSCRIPTEN__
  if (!Available()) {
    error = "the browser has no vibration call";
    return false;
  }
  // The heap view counts 32-bit words, so the byte address is shifted right by 2: address 4096
  // starts at index 1024. The lengths are copied into a plain array for the call.
  const int accepted = EM_ASM_INT(
      {
        var lengths = [];
        for (var i = 0; i < $1; ++i) lengths.push(HEAPU32[($0 >> 2) + i]);
        return navigator.vibrate(lengths) ? 1 : 0;
      },
      pattern.data(), static_cast<int>(pattern.size()));
  if (accepted == 0) {
    error = "the browser refused to vibrate";
    return false;
  }
  return true;
#else
  (void)pattern;
  error = "there is no browser vibration call here";
  return false;
#endif
}

}  // namespace engine
