/*
 * Turns script text into a list of taps, line by line. Each line loses its comment, is split into
 * words and is matched by its second word: button and drag first, then the plain and world forms.
 * The first bad line ends parsing with an error and no taps; Load only reads the file and hands
 * its text to Parse.
 */
#include "engine/input/TapScript.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>

namespace engine {
namespace {

template <class T>
bool Number(const std::string& word, T& out) {
  const char* end = word.data() + word.size();
  auto [ptr, ec] = std::from_chars(word.data(), end, out);
  // The whole word must be used up, so "12a" is refused rather than read as 12.
  return ec == std::errc() && ptr == end;
}

}  // namespace

TapScript TapScript::Parse(const std::string& text) {
  TapScript script;
  std::istringstream lines(text);
  std::string line;
  int lineNumber = 0;
  while (std::getline(lines, line)) {
    ++lineNumber;
    // This comes before any matching, so a button name cannot contain "#".
    if (const size_t hash = line.find('#'); hash != std::string::npos) line.erase(hash);
    std::istringstream words(line);
    std::vector<std::string> parts;
    for (std::string w; words >> w;) parts.push_back(w);
    if (parts.empty()) continue;

    auto refuse = [&](const std::string& problem) {
      // Taps already read from earlier lines are dropped too, so a refused script is never half
      // usable.
      script.taps.clear();
      script.error = "line " + std::to_string(lineNumber) + ": " + problem;
      return script;
    };
    ScriptedTap tap;
    tap.line = lineNumber;
    // Checked before the word count, since "5 button Play" has three words just like "FRAME X Y".
    if (parts.size() >= 2 && parts[1] == "button") {
      if (!Number(parts[0], tap.frame) || tap.frame < 0) return refuse("the frame must be a whole number from 0 up");
      if (parts.size() == 2) return refuse("expected \"FRAME button NAME\"");
      // The name is the rest of the line, inner spaces kept.
      const size_t keyword = line.find("button", line.find(parts[0]) + parts[0].size());
      // Skips the 6 letters of "button" and the blanks after it. A third word is known to exist,
      // so a name is found: "30 button  Play Again " yields "Play Again".
      const size_t first = line.find_first_not_of(" \t", keyword + 6);
      // The carriage return is trimmed as well, for scripts with Windows line ends.
      const size_t last = line.find_last_not_of(" \t\r");
      tap.space = ScriptedTap::Space::Button;
      tap.button = line.substr(first, last - first + 1);
      script.taps.push_back(tap);
      continue;
    }
    if (parts.size() >= 2 && parts[1] == "drag") {
      if (parts.size() != 7) return refuse("expected \"FRAME drag X0 Y0 X1 Y1 FRAMES\"");
      if (!Number(parts[0], tap.frame) || tap.frame < 0) return refuse("the frame must be a whole number from 0 up");
      float* coordinates[] = {&tap.x, &tap.y, &tap.toX, &tap.toY};
      for (size_t i = 0; i < 4; ++i) {
        // from_chars also accepts "inf" and "nan", hence the separate finite check.
        if (!Number(parts[2 + i], *coordinates[i]) || !std::isfinite(*coordinates[i])) {
          return refuse("X0, Y0, X1 and Y1 must be numbers");
        }
      }
      if (!Number(parts[6], tap.frames) || tap.frames < 1) return refuse("FRAMES must be a whole number from 1 up");
      tap.space = ScriptedTap::Space::Drag;
      script.taps.push_back(tap);
      continue;
    }
    const bool world = parts.size() == 4 && parts[1] == "world";
    if (parts.size() != 3 && !world) {
      return refuse(
          "expected \"FRAME X Y\", \"FRAME world X Y\", \"FRAME button NAME\" or \"FRAME drag X0 Y0 X1 Y1 FRAMES\"");
    }
    if (!Number(parts[0], tap.frame) || tap.frame < 0) return refuse("the frame must be a whole number from 0 up");
    // The word "world" shifts both coordinates one place to the right.
    const std::string& xs = parts[world ? 2 : 1];
    const std::string& ys = parts[world ? 3 : 2];
    if (!Number(xs, tap.x) || !Number(ys, tap.y) || !std::isfinite(tap.x) || !std::isfinite(tap.y)) {
      return refuse("X and Y must be numbers");
    }
    tap.space = world ? ScriptedTap::Space::World : ScriptedTap::Space::Screen;
    script.taps.push_back(tap);
  }
  return script;
}

TapScript TapScript::Load(const std::string& path) {
  std::ifstream in(path);
  if (!in) {
    TapScript script;
    script.error = "cannot be opened";
    return script;
  }
  std::stringstream text;
  // An empty file gives empty text and so a script with neither taps nor an error.
  text << in.rdbuf();
  return Parse(text.str());
}

}  // namespace engine
