/*
 * Reads a format once for two uses: Format writes the text, while Check passes no output and only
 * wants the error. Apply copies the text around each "{0...}" and hands the part inside to Custom,
 * which goes through it letter by letter. Both stop at the first error, so the output may be
 * partly written by then.
 */
#include "economy/lives/TimeSpanText.h"

namespace Brakmor {
namespace {

// `value` with leading zeros up to `width` digits.
std::string Digits(long long value, int width) {
  std::string digits = std::to_string(value);
  // Pads but never cuts: 5 at width 2 gives "05", 123 at width 2 stays "123".
  if (static_cast<int>(digits.size()) < width) digits.insert(0, static_cast<std::size_t>(width) - digits.size(), '0');
  return digits;
}

// Writes the custom part between "{0:" and "}" into `out`; false (with
// `error`) on a letter it does not know or an open quote.
bool Custom(const std::string& pattern, TimeSpan span, std::string* out, std::string& error) {
  const long long ms = span.milliseconds < 0 ? 0 : span.milliseconds;
  const long long days = ms / 86'400'000;
  // Each part is what the next larger unit leaves over, and days are not limited: 93,784,000 ms
  // are 1 day, 2 hours, 3 minutes and 4 seconds. A format without d therefore shows 2 hours here,
  // not 26.
  const long long hours = ms / 3'600'000 % 24;
  const long long minutes = ms / 60'000 % 60;
  const long long seconds = ms / 1000 % 60;
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    const char c = pattern[i];
    if (c == '\\') {
      if (i + 1 >= pattern.size()) {
        error = "ends in a backslash";
        return false;
      }
      ++i;
      if (out) out->push_back(pattern[i]);
    } else if (c == '\'' || c == '"') {
      // Only the same kind of quote closes the text, so the other kind may stand inside it.
      const std::size_t close = pattern.find(c, i + 1);
      if (close == std::string::npos) {
        error = "has an unclosed quote";
        return false;
      }
      if (out) out->append(pattern, i + 1, close - i - 1);
      i = close;
    } else if (c == 'd' || c == 'h' || c == 'm' || c == 's') {
      int width = 1;
      // Takes the whole run of one letter as a single field; its length is the least number of
      // digits.
      while (i + 1 < pattern.size() && pattern[i + 1] == c) {
        ++width;
        ++i;
      }
      // Days may be padded to any width, while the other parts never need more than two digits.
      if (c != 'd' && width > 2) {
        error = std::string("has ") + std::string(static_cast<std::size_t>(width), c) + ", at most two";
        return false;
      }
      const long long value = c == 'd' ? days : c == 'h' ? hours : c == 'm' ? minutes : seconds;
      if (out) out->append(Digits(value, width));
    } else {
      error = std::string("has '") + c + "', which is not d, h, m, s, a quote or a backslash";
      return false;
    }
  }
  return true;
}

bool Apply(const std::string& format, TimeSpan span, std::string* out, std::string& error) {
  std::size_t i = 0;
  while (i < format.size()) {
    const std::size_t open = format.find("{0", i);
    if (open == std::string::npos) {
      if (out) out->append(format, i, std::string::npos);
      break;
    }
    if (out) out->append(format, i, open - i);
    const std::size_t close = format.find('}', open);
    if (close == std::string::npos) {
      error = "has an unclosed {0";
      return false;
    }
    // What follows "{0": empty for "{0}", or a colon and the pattern, as ":mm\:ss" for
    // "{0:mm\:ss}".
    const std::string inside = format.substr(open + 2, close - open - 2);
    if (inside.empty()) {
      // Days appear only from 24 hours on: 90,061 s read 1.01:01:01, 3661 s read 01:01:01.
      if (!Custom(span.milliseconds >= 86'400'000 ? "d\\.hh\\:mm\\:ss" : "hh\\:mm\\:ss", span, out, error)) return false;
    } else if (inside.front() != ':') {
      error = "has \"{0" + inside + "}\"; expected {0} or {0:format}";
      return false;
    } else if (!Custom(inside.substr(1), span, out, error)) {
      return false;
    }
    i = close + 1;
  }
  return true;
}

}  // namespace

std::string TimeSpanText::Format(const std::string& format, TimeSpan span) {
  std::string out;
  std::string error;
  // A format that can't be read is returned as it stands, dropping what was already written.
  if (!Apply(format, span, &out, error)) return format;
  return out;
}

bool TimeSpanText::Check(const std::string& format, std::string& error) {
  // The zero span serves only to walk the format; whether a pattern is accepted doesn't depend on
  // the time.
  return Apply(format, TimeSpan{}, nullptr, error);
}

}  // namespace Brakmor
