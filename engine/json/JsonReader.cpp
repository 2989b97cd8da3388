#include "engine/json/JsonReader.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <set>

#include "engine/math/HexColor.h"

namespace engine {
namespace {

// Where the parser stands, as "line L, column C" (both from 1) of the byte at `offset`.
std::string Place(std::string_view text, size_t offset) {
  offset = std::min(offset, text.size());
  const std::string_view before = text.substr(0, offset);
  const size_t line = static_cast<size_t>(std::count(before.begin(), before.end(), '\n')) + 1;
  const size_t lineStart = before.rfind('\n');
  const size_t column = lineStart == std::string_view::npos ? offset + 1 : offset - lineStart;
  return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

// Where the first number too large for a double starts, outside strings;
// the parser names such a number without its place. npos when none.
size_t OverflowingNumber(std::string_view text) {
  bool inString = false;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (inString) {
      if (c == '\\') ++i;
      else if (c == '"') inString = false;
    } else if (c == '"') {
      inString = true;
    } else if (c == '-' || (c >= '0' && c <= '9')) {
      const size_t end = text.find_first_not_of("+-.0123456789eE", i);
      const std::string number(text.substr(i, end == std::string_view::npos ? std::string_view::npos : end - i));
      if (!std::isfinite(std::strtod(number.c_str(), nullptr))) return i;
      i += number.size() - 1;
    }
  }
  return std::string_view::npos;
}

// Follows the parse to find a key that one object holds twice, and names it
// by its path ("stages[0].planksData[2].plankType").
class RepeatedKeys {
 public:
  bool Event(int /*depth*/, nlohmann::json::parse_event_t event, const nlohmann::json& parsed) {
    using Event = nlohmann::json::parse_event_t;
    switch (event) {
      case Event::object_start:
      case Event::array_start:
        Element();
        frames.push_back({event == Event::array_start, {}, {}, 0});
        break;
      case Event::object_end:
      case Event::array_end:
        frames.pop_back();
        if (!frames.empty()) frames.back().pending = false;
        break;
      case Event::key: {
        Frame& frame = frames.back();
        frame.key = parsed.get<std::string>();
        frame.pending = true;
        if (!frame.keys.insert(frame.key).second && repeated.empty()) repeated = Path();
        break;
      }
      case Event::value:
        Element();
        if (!frames.empty()) frames.back().pending = false;
        break;
    }
    return true;
  }

  // The first repeated key's path, or "".
  const std::string& Repeated() const { return repeated; }

 private:
  struct Frame {
    bool array;
    std::set<std::string> keys;
    std::string key;
    size_t index;
    bool pending = false;  // the key (or element) is being read
  };

  // A value starts: inside an array it is the next element.
  void Element() {
    if (frames.empty() || !frames.back().array) return;
    Frame& frame = frames.back();
    frame.key = "[" + std::to_string(frame.index++) + "]";
    frame.pending = true;
  }

  std::string Path() const {
    std::string path;
    for (const Frame& frame : frames) {
      if (!frame.pending) break;
      if (!frame.array && !path.empty()) path += ".";
      path += frame.key;
    }
    return path;
  }

  std::vector<Frame> frames;
  std::string repeated;
};

// Stops the parse of a text that nests deeper or holds more values than any
// file the game reads, before its tree takes memory out of proportion to it
// (a few megabytes of "[" would otherwise cost a gigabyte).
class ParseBounds {
 public:
  struct Exceeded {
    std::string what;
  };

  void Event(int depth, nlohmann::json::parse_event_t event) {
    using Event = nlohmann::json::parse_event_t;
    if ((event == Event::object_start || event == Event::array_start) && depth >= JsonReader::MAX_DEPTH) {
      throw Exceeded{"is refused: it nests objects and arrays more than " + std::to_string(JsonReader::MAX_DEPTH) + " deep"};
    }
    if ((event == Event::value || event == Event::object_start || event == Event::array_start) &&
        ++values > JsonReader::MAX_VALUES) {
      throw Exceeded{"is refused: it holds more than " + std::to_string(JsonReader::MAX_VALUES) + " values"};
    }
  }

 private:
  std::size_t values = 0;
};

// The parser's own text, after its "[json.exception...]" tag and, for a
// syntax error, after the place it gives: what it met and what it expected.
std::string Reason(const nlohmann::json::exception& error, const char* after) {
  const std::string what = error.what();
  const size_t reason = what.find(after);
  return reason == std::string::npos ? "" : ": " + what.substr(reason + std::string_view(after).size());
}

}  // namespace

bool JsonReader::Parse(std::string_view text, nlohmann::json& out) {
  RepeatedKeys keys;
  ParseBounds bounds;
  try {
    out = nlohmann::json::parse(text, [&](int depth, nlohmann::json::parse_event_t event, nlohmann::json& parsed) {
      bounds.Event(depth, event);
      return !strictFields || keys.Event(depth, event, parsed);
    });
  } catch (const ParseBounds::Exceeded& exceeded) {
    Fail("", exceeded.what);
    return false;
  } catch (const nlohmann::json::parse_error& error) {
    Fail("", "is not valid JSON at " + Place(text, error.byte == 0 ? 0 : error.byte - 1) + Reason(error, ": "));
    return false;
  } catch (const nlohmann::json::exception& error) {
    // A number too large for any type ("1e500"): the parser names it, the text tells where it is.
    const size_t number = OverflowingNumber(text);
    Fail("", "is not valid JSON" + (number == std::string_view::npos ? "" : " at " + Place(text, number)) +
                 Reason(error, "] "));
    return false;
  }
  if (!keys.Repeated().empty()) {
    Fail(keys.Repeated(), "is given twice in one object; a key may appear only once");
    return false;
  }
  return true;
}

void JsonReader::ReadColor(const nlohmann::json& j, Color& out, const std::string& path) {
  if (j.is_string()) {
    const std::string text = j.get<std::string>();
    if (const std::optional<Color> color = ParseHexColor(text)) {
      out = *color;
    } else {
      Fail(path, "expected a colour as \"#RRGGBB\" or \"#RRGGBBAA\", found \"" + text + "\"");
    }
  } else if (j.is_array()) {
    if (j.size() != 3 && j.size() != 4) {
      Fail(path, "expected a colour as [r, g, b] or [r, g, b, a]");
      return;
    }
    float* channels[4] = {&out.r, &out.g, &out.b, &out.a};
    for (size_t i = 0; i < j.size(); ++i) {
      const std::string channel = path + "[" + std::to_string(i) + "]";
      const size_t before = problems.size();
      ReadValue(j[i], *channels[i], channel);
      if (problems.size() == before) CheckLimits(*channels[i], Color::CHANNEL, channel);
    }
  } else {
    ReadRecord(j, out, path);
  }
}

}  // namespace engine
