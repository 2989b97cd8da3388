#include "engine/json/JsonReader.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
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

std::string JsonReader::Join(const std::string& path, std::string_view name) {
  return path.empty() ? std::string(name) : path + "." + std::string(name);
}

std::string JsonReader::Index(const std::string& path, size_t i) { return path + "[" + std::to_string(i) + "]"; }

std::string JsonReader::Number(double v, int digits) {
  char text[40];
  std::snprintf(text, sizeof text, "%.*g", digits, v);
  return text;
}

void JsonReader::Expected(const std::string& path, const char* what, const nlohmann::json& j) {
  Fail(path, std::string("expected ") + what + ", found " + j.type_name());
}

const nlohmann::json* JsonReader::Member(const nlohmann::json& j, const char* name) {
  const auto it = j.find(name);
  return it == j.end() ? nullptr : &*it;
}

void JsonReader::CheckKnownFields(const nlohmann::json& j, std::span<const char* const> names, const std::string& path) {
  for (auto it = j.begin(); it != j.end(); ++it) {
    const bool known = std::any_of(names.begin(), names.end(), [&](const char* name) { return it.key() == name; });
    if (!known) Fail(Join(path, it.key()), "is not a known field");
  }
}

void JsonReader::ReadBool(const nlohmann::json& j, bool& out, const std::string& path) {
  if (j.is_boolean()) out = j.get<bool>();
  else Expected(path, "true or false", j);
}

void JsonReader::ReadString(const nlohmann::json& j, std::string& out, const std::string& path) {
  if (j.is_string()) out = j.get<std::string>();
  else Expected(path, "a string", j);
}

// A number that does not fit a float is a problem; converting it would be
// undefined. Values just past the largest float still round to it (that is
// how the largest float is written), anything further is out of range.
void JsonReader::ReadFloat(const nlohmann::json& j, float& out, const std::string& path) {
  if (!j.is_number()) {
    Expected(path, "a number", j);
    return;
  }
  const double v = j.get<double>();
  constexpr double largest = std::numeric_limits<float>::max();
  if (std::fabs(v) > largest) {
    // Half a unit in the last place of the largest float: 2^103.
    if (std::fabs(v) < largest + 0x1p103) out = static_cast<float>(std::copysign(largest, v));
    else Fail(path, "is out of range");
    return;
  }
  out = static_cast<float>(v);
}

void JsonReader::ReadFloat(const nlohmann::json& j, double& out, const std::string& path) {
  if (j.is_number()) out = j.get<double>();
  else Expected(path, "a number", j);
}

bool JsonReader::ReadWholeNumber(const nlohmann::json& j, std::int64_t min, std::uint64_t max, int digits,
                                 std::uint64_t& out, const std::string& path) {
  if (j.is_number_integer()) {
    if (j.is_number_unsigned()) {
      const auto v = j.get<std::uint64_t>();
      if (v <= max) {
        out = v;
        return true;
      }
    } else {
      const auto v = j.get<std::int64_t>();
      if (v >= min && (v < 0 || static_cast<std::uint64_t>(v) <= max)) {
        out = static_cast<std::uint64_t>(v);
        return true;
      }
    }
    Fail(path, "is out of range");
  } else if (j.is_number_float()) {
    const double v = j.get<double>();
    // The upper limit is exclusive: the largest value rounds up to 2^digits
    // as a double, and converting that back would overflow.
    if (std::floor(v) == v && v >= static_cast<double>(min) && v < std::ldexp(1.0, digits)) {
      out = v < 0 ? static_cast<std::uint64_t>(static_cast<std::int64_t>(v)) : static_cast<std::uint64_t>(v);
      return true;
    }
    Fail(path, "expected a whole number, found " + j.dump());
  } else {
    Expected(path, "a whole number", j);
  }
  return false;
}

bool JsonReader::ReadEnumName(const nlohmann::json& j, std::span<const char* const> names, size_t& out,
                              const std::string& path) {
  const std::string name = j.get<std::string>();
  for (size_t i = 0; i < names.size(); ++i) {
    if (!std::string_view(names[i]).empty() && name == names[i]) {
      out = i;
      return true;
    }
  }
  std::string known;
  for (const char* candidate : names) {
    if (std::string_view(candidate).empty()) continue;
    known += (known.empty() ? "" : ", ") + std::string(candidate);
  }
  Fail(path, "unknown value \"" + name + "\" (known: " + known + ")");
  return false;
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
      const std::string channel = Index(path, i);
      const size_t before = problems.size();
      ReadValue(j[i], *channels[i], channel);
      if (problems.size() == before) CheckLimits(*channels[i], Color::CHANNEL, channel);
    }
  } else {
    ReadRecord(j, out, path);
  }
}

}  // namespace engine
