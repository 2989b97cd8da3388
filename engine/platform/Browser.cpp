/*
 * Checks an address first, then hands it to the opener that was set or, without one, to SDL.
 */
#include "engine/platform/Browser.h"

#include <SDL.h>

#include "engine/log/Log.h"

namespace engine {
namespace {

Browser::Opener& CurrentOpener() {
  static Browser::Opener opener;
  return opener;
}

bool StartsWith(const std::string& text, const char* prefix) {
  return text.rfind(prefix, 0) == 0;
}

}  // namespace

bool Browser::IsWebAddress(const std::string& url) {
  std::string lower;
  for (char c : url.substr(0, 8)) lower += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  const size_t hostStart = StartsWith(lower, "https://") ? 8 : StartsWith(lower, "http://") ? 7 : 0;
  if (hostStart == 0 || url.size() <= hostStart) return false;
  // Unsigned, so that bytes from 0x80 up do not turn negative and count as control characters.
  for (unsigned char c : url) {
    if (c <= 0x20 || c == 0x7f) return false;
  }
  return true;
}

bool Browser::OpenURL(const std::string& url) {
  if (!IsWebAddress(url)) {
    Log::Error("[Browser]: Refused to open \"" + url + "\": not an http or https address.");
    return false;
  }
  if (const Opener& opener = CurrentOpener()) {
    opener(url);
    return true;
  }
  if (SDL_OpenURL(url.c_str()) != 0) {
    Log::Error("[Browser]: Can't open " + url + ": " + SDL_GetError());
    return false;
  }
  return true;
}

void Browser::SetOpener(Opener opener) { CurrentOpener() = std::move(opener); }

}  // namespace engine
