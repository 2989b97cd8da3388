/*
 * Turns the argument list into an options record in one pass from left to right, and holds the
 * help text. An option that needs a value takes the next argument, and numbers are parsed and
 * range-checked before the pass goes on. The first bad argument ends the pass with an error that
 * names the option, so the options may then be only partly filled. The one rule that joins two
 * options is checked after the loop, which lets them come in either order. An option given twice
 * keeps its last value.
 */
#include "app/CommandLine.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <string_view>

namespace Brakmor {
namespace {

// In seconds, 3,155,760,000: more than a 32-bit int holds, so the product starts from a double.
constexpr double MAX_CLOCK_OFFSET = 100.0 * 365.25 * 24 * 3600;

// The whole text has to be the number: "12x" stops before the end and is refused, as are an empty
// text, a leading space or a plus sign. `out` may already hold the 12 by then, so it means nothing
// after false.
template <class T>
bool ParseNumber(const std::string& text, T& out) {
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, out);
  return ec == std::errc() && ptr == end;
}

// "N" or "A-B" with 1 <= A <= B.
bool ParseRange(const std::string& text, AutoplayRange& out) {
  // Splits at the first dash: "3-7" gives 3 and 7, while "7-3" fails the order check. "-5" and
  // "5-" leave one side empty, which ParseNumber refuses.
  const size_t dash = text.find('-');
  if (dash == std::string::npos) {
    if (!ParseNumber(text, out.first) || out.first < 1) return false;
    out.last = out.first;
    return true;
  }
  return ParseNumber(text.substr(0, dash), out.first) && ParseNumber(text.substr(dash + 1), out.last) &&
         out.first >= 1 && out.last >= out.first;
}

constexpr int MIN_SCREEN_SIDE = 200;
constexpr int MAX_SCREEN_SIDE = 4096;

}  // namespace

std::string Usage() {
  // The limits, defaults and booster names are typed out here and again in the error messages, so
  // a change to MIN_SCREEN_SIDE or to the booster list has to be repeated in both.
  return "usage: screwboard [options]\n"
         "  --headless          no window and no audio device; fixed frame step, as fast as possible\n"
         "  --data-dir DIR      where the save file and preferences live\n"
         "  --content DIR       the content folder\n"
         "  --frames N          stop after N frames (headless default: 600)\n"
         "  --frame-dt S        frame interval in seconds when headless (default 1/60)\n"
         "  --screenshot F.png  write the last frame to F.png\n"
         "  --seed N            seed of the random source\n"
         "  --level N           start displayed level N at once instead of showing the menu\n"
         "  --skin ID           the board skin (development; default: the first)\n"
         "  --taps FILE         scripted taps: \"FRAME X Y\" in screen pixels, \"FRAME world X Y\"\n"
         "                      or \"FRAME button NAME\" on the active button of that name\n"
         "  --dump-state FILE   write the game's state as JSON after the last frame, with every\n"
         "                      active button's name, label and screen rectangle\n"
         "  --autoplay [A-B]    the built-in solver plays levels A..B (default all) through real taps\n"
         "                      and physics; one line per level; exit 0 only when every level completed;\n"
         "                      headless when there is no display, no frame limit unless --frames\n"
         "  --hints             with --autoplay: every move is the one the hint shows (its price\n"
         "                      in coins given first)\n"
         "  --clock-offset S    shift the game's local date and time by S seconds, negative allowed\n"
         "                      (development: a run can stand for \"25 minutes later\")\n"
         "  --booster TYPE      once the level is loaded, select that booster (DestroyPlank,\n"
         "                      AddExtraHole, RemoveScrew) or use it (Timer), giving one when\n"
         "                      the player has none (development)\n"
         "  --screen WxH        the screen (or window) size in pixels, 200 to 4096 each (default\n"
         "                      540x960; 540x1260 is a 9:21 phone, 720x960 a 4:3 tablet)\n"
         "  --help              this text\n";
}

ParseResult ParseCommandLine(const std::vector<std::string>& args) {
  ParseResult result;
  Options& o = result.options;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // Moves the loop's own index, so the value is not read as an option on the next turn. It takes
    // the next argument whatever it looks like, which lets --clock-offset accept "-60"; it also
    // means "--data-dir --headless" names a folder "--headless".
    auto value = [&](std::string& out) {
      if (i + 1 >= args.size()) {
        result.error = arg + " needs a value";
        return false;
      }
      out = args[++i];
      return true;
    };
    std::string v;
    if (arg == "--headless") {
      o.headless = true;
    } else if (arg == "--help" || arg == "-h") {
      // Does not end the pass: a bad argument after it still produces an error.
      o.help = true;
    } else if (arg == "--data-dir") {
      if (!value(o.dataDir)) return result;
    } else if (arg == "--content") {
      if (!value(o.contentDir)) return result;
    } else if (arg == "--screenshot") {
      if (!value(o.screenshot)) return result;
    } else if (arg == "--frames") {
      int n = 0;
      if (!value(v)) return result;
      if (!ParseNumber(v, n) || n < 0) {
        result.error = "--frames takes a whole number of frames, not \"" + v + "\"";
        return result;
      }
      o.frames = n;
    } else if (arg == "--frame-dt") {
      float dt = 0;
      if (!value(v)) return result;
      // The finite test is needed for "nan", which from_chars accepts and which would pass both
      // comparisons, since each is false for it.
      if (!ParseNumber(v, dt) || !std::isfinite(dt) || dt <= 0.0f || dt > 1.0f) {
        result.error = "--frame-dt takes seconds between 0 and 1, not \"" + v + "\"";
        return result;
      }
      o.frameDt = dt;
    } else if (arg == "--level") {
      int n = 0;
      if (!value(v)) return result;
      if (!ParseNumber(v, n) || n < 1) {
        result.error = "--level takes a level number from 1, not \"" + v + "\"";
        return result;
      }
      o.level = n;
    } else if (arg == "--skin") {
      if (!value(o.skin)) return result;
      if (o.skin.empty()) {
        result.error = "--skin takes the id of a board skin, not an empty text";
        return result;
      }
    } else if (arg == "--taps") {
      if (!value(o.taps)) return result;
      std::error_code ec;
      // The overload with an error code reports failure without throwing. A path that does not
      // exist is no folder, so it passes this check.
      if (o.taps.empty() || std::filesystem::is_directory(o.taps, ec)) {
        result.error = "--taps takes a file of taps, not \"" + o.taps + "\"" + (o.taps.empty() ? "" : " (a folder)");
        return result;
      }
    } else if (arg == "--dump-state") {
      if (!value(o.dumpState)) return result;
    } else if (arg == "--hints") {
      o.hints = true;
    } else if (arg == "--autoplay") {
      AutoplayRange range;
      // The range is optional: a following option is not one.
      if (i + 1 < args.size() && !args[i + 1].starts_with("-")) {
        v = args[++i];
        if (!ParseRange(v, range)) {
          result.error = "--autoplay takes levels as N or A-B counted from 1, not \"" + v + "\"";
          return result;
        }
      }
      // Stored even when no range was given, then with the default one; this is also what
      // satisfies the --hints check after the loop.
      o.autoplay = range;
    } else if (arg == "--clock-offset") {
      double seconds = 0;
      if (!value(v)) return result;
      // A century either way keeps every date the game computes a valid date.
      if (!ParseNumber(v, seconds) || !std::isfinite(seconds) || std::abs(seconds) > MAX_CLOCK_OFFSET) {
        result.error = "--clock-offset takes seconds (negative allowed, at most a century either way), not \"" + v + "\"";
        return result;
      }
      o.clockOffset = seconds;
    } else if (arg == "--screen") {
      if (!value(v)) return result;
      const size_t x = v.find('x');
      int width = 0;
      int height = 0;
      // The test for a missing "x" comes first because npos + 1 wraps to 0 and would parse the
      // whole text as the height. "540x960" splits into 540 and 960; "540x960x2" fails because the
      // height part "960x2" is not wholly a number.
      if (x == std::string::npos || !ParseNumber(v.substr(0, x), width) || !ParseNumber(v.substr(x + 1), height) ||
          width < MIN_SCREEN_SIDE || height < MIN_SCREEN_SIDE || width > MAX_SCREEN_SIDE || height > MAX_SCREEN_SIDE) {
        result.error = "--screen takes WIDTHxHEIGHT in pixels, 200 to 4096 each, not \"" + v + "\"";
        return result;
      }
      o.screen = {width, height};
    } else if (arg == "--booster") {
      if (!value(v)) return result;
      const auto& names = engine::EnumNames<PUType>::names;
      const auto it = std::find(names.begin(), names.end(), std::string_view(v));
      if (it == names.end()) {
        result.error = "--booster takes DestroyPlank, AddExtraHole, RemoveScrew or Timer, not \"" + v + "\"";
        return result;
      }
      // The position in the name list becomes the enum value, which holds only while the names are
      // listed in value order from zero.
      o.booster = static_cast<PUType>(it - names.begin());
    } else if (arg == "--seed") {
      if (!value(v)) return result;
      // No range test of its own: from_chars refuses what the type of `seed` cannot hold.
      if (!ParseNumber(v, o.seed)) {
        result.error = "--seed takes a whole number from 0 to 4294967295, not \"" + v + "\"";
        return result;
      }
      // Lets a seed given on the command line be told from the default, even when the two numbers
      // are equal.
      o.seedGiven = true;
    } else {
      result.error = "unknown option \"" + arg + "\"";
      return result;
    }
  }
  if (o.hints && !o.autoplay) result.error = "--hints goes with --autoplay";
  return result;
}

}  // namespace Brakmor
