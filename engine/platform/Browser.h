#pragma once
// Opens a web page in the system's browser (SDL_OpenURL), which hands the
// address to the platform as it is: no shell and no command line is made
// from it. Only http and https addresses without spaces or control
// characters are opened; anything else is refused and logged. Headless
// runs and tests set an opener of their own instead of the browser.
#include <functional>
#include <string>

namespace engine {

class Browser {
 public:
  using Opener = std::function<void(const std::string& url)>;

  // False (and logged) when refused or when the platform could not open it.
  static bool OpenURL(const std::string& url);
  static bool IsWebAddress(const std::string& url);
  // Replaces the system browser; an empty opener brings it back.
  static void SetOpener(Opener opener);
};

}  // namespace engine
