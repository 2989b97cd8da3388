/*
 * Replaces numbered placeholders in one left-to-right pass, copying everything else as it stands.
 */
#include "engine/log/Format.h"

namespace engine::detail {

std::string FormatIndexed(std::string_view pattern, const std::string* args, size_t count) {
  std::string out;
  out.reserve(pattern.size() + 16);
  for (size_t i = 0; i < pattern.size(); ++i) {
    const char c = pattern[i];
    if (c == '{') {
      const size_t close = pattern.find('}', i + 1);
      if (close != std::string_view::npos && close > i + 1) {
        size_t index = 0;
        bool digits = true;
        for (size_t k = i + 1; k < close; ++k) {
          if (pattern[k] < '0' || pattern[k] > '9') {
            digits = false;
            break;
          }
          index = index * 10 + static_cast<size_t>(pattern[k] - '0');
        }
        // With two arguments "{1}" is replaced, but "{2}", "{}" and "{a}" keep their braces.
        if (digits && index < count) {
          out += args[index];
          // The loop's ++i then steps past '}', so braces inside an inserted argument are not
          // expanded.
          i = close;
          continue;
        }
      }
    }
    out += c;
  }
  return out;
}

}  // namespace engine::detail
