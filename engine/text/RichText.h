#pragma once
// Rich text: plain UTF-8 with a few tags.
//   <color=#rrggbb>…</color>, <color=#rrggbbaa>…</color>, <color=red>…</color>
//   <b>…</b>                 bold
//   <sprite name=coin>       an inline icon (also name="coin")
//   <br>                     line break (as is "\n")
// Tags nest. A tag that is not one of these, or is malformed, stays in the
// text as written, so a stray '<' never swallows words.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"

namespace engine {

struct RichSpan {
  // Text of the span, or empty for an inline sprite.
  std::u32string text;
  // The sprite's name when this span is an inline icon.
  std::string sprite;
  // Colour from a <color> tag; none means the label's own colour.
  std::optional<Color> color;
  bool bold = false;
};

class RichText {
 public:
  static std::vector<RichSpan> Parse(std::string_view utf8, bool richText = true);
  // "#rgb", "#rrggbb", "#rrggbbaa" or a few colour names.
  static std::optional<Color> ParseColor(std::string_view text);
  static std::u32string DecodeUtf8(std::string_view utf8);
};

}  // namespace engine
