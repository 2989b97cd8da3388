/*
 * Turns UTF-8 text with simple tags into spans that carry either text or a sprite name, with
 * colour and boldness. Parse decodes the input, then walks from one '<' to the next: ApplyTag
 * changes the Builder's state or adds to its spans, and the text between tags goes through Append.
 * Whatever ApplyTag rejects stays in the text as written.
 */
#include "engine/text/RichText.h"

#include "engine/math/HexColor.h"

#include <array>
#include <cctype>
#include <utility>

namespace engine {
namespace {


std::string Lower(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

std::string_view Trim(std::string_view s) {
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return s;
}

// Takes off one matching pair of quotes; a lone or mismatched quote stays. Spaces inside the
// quotes are kept.
std::string_view Unquote(std::string_view s) {
  s = Trim(s);
  if (s.size() >= 2 && (s.front() == '"' || s.front() == '\'') && s.back() == s.front()) {
    s = s.substr(1, s.size() - 2);
  }
  return s;
}

// Colours nest as a stack and bold as a depth, so in <b><b>x</b>y</b> the y is still bold.
struct Builder {
  std::vector<RichSpan> spans;
  std::vector<Color> colors;
  int bold = 0;

  // Gives the span that text goes into: the last one if it holds text of the same style, otherwise
  // a new one. Style is compared here and not when a tag is read, so <b></b> around nothing leaves
  // no empty span.
  RichSpan& Current() {
    const std::optional<Color> color = colors.empty() ? std::nullopt : std::optional<Color>(colors.back());
    const bool isBold = bold > 0;
    if (spans.empty() || !spans.back().sprite.empty() || spans.back().color != color || spans.back().bold != isBold) {
      spans.push_back(RichSpan{{}, {}, color, isBold});
    }
    return spans.back();
  }
  void Append(std::u32string_view text) {
    if (!text.empty()) Current().text.append(text);
  }
  void Sprite(std::string name) {
    RichSpan span;
    span.sprite = std::move(name);
    span.color = colors.empty() ? std::nullopt : std::optional<Color>(colors.back());
    span.bold = bold > 0;
    spans.push_back(std::move(span));
  }
};

// Applies one tag body (between '<' and '>'); false when it is not a tag we know.
bool ApplyTag(std::string_view body, Builder& b) {
  // The lowered copy serves for matching only. Values are cut from body, so a sprite name keeps
  // its case.
  const std::string tag = Lower(Trim(body));
  if (tag == "b") {
    ++b.bold;
    return true;
  }
  if (tag == "/b") {
    // An end tag with nothing open is refused, which also keeps the depth from going below zero.
    if (b.bold == 0) return false;
    --b.bold;
    return true;
  }
  if (tag == "/color") {
    if (b.colors.empty()) return false;
    b.colors.pop_back();
    return true;
  }
  if (tag == "br") {
    b.Append(U"\n");
    return true;
  }
  if (tag.rfind("color=", 0) == 0) {
    const auto color = RichText::ParseColor(Unquote(std::string_view(body).substr(body.find('=') + 1)));
    if (!color) return false;
    b.colors.push_back(*color);
    return true;
  }
  if (tag.rfind("sprite", 0) == 0) {
    const size_t at = tag.find("name=");
    if (at == std::string::npos) return false;
    const std::string_view raw = Trim(body);
    const std::string_view name = Unquote(raw.substr(raw.find('=', 0) + 1));
    // A span with an empty sprite name would be taken for a text span by Current.
    if (name.empty()) return false;
    b.Sprite(std::string(name));
    return true;
  }
  return false;
}

}  // namespace

// The lead byte gives the count of following bytes and the top bits; each following byte adds six
// more. E2 82 AC runs through 0x2 and 0x82 to 0x20AC, the euro sign.
std::u32string RichText::DecodeUtf8(std::string_view s) {
  std::u32string out;
  out.reserve(s.size());
  size_t i = 0;
  while (i < s.size()) {
    const auto c = static_cast<unsigned char>(s[i]);
    int extra = 0;
    char32_t cp = 0;
    if (c < 0x80) {
      cp = c;
    } else if ((c & 0xe0) == 0xc0) {
      cp = c & 0x1f;
      extra = 1;
    } else if ((c & 0xf0) == 0xe0) {
      cp = c & 0x0f;
      extra = 2;
    } else if ((c & 0xf8) == 0xf0) {
      cp = c & 0x07;
      extra = 3;
    } else {
      out.push_back(U'\uFFFD');
      ++i;
      continue;
    }
    // Tests that the last byte needed is inside the text, so a sequence cut off at the end is not
    // read past it.
    bool ok = i + static_cast<size_t>(extra) < s.size();
    for (int k = 1; ok && k <= extra; ++k) {
      const auto cc = static_cast<unsigned char>(s[i + static_cast<size_t>(k)]);
      if ((cc & 0xc0) != 0x80) {
        ok = false;
      } else {
        cp = (cp << 6) | (cc & 0x3f);
      }
    }
    // Steps over the lead byte alone, so a good character right after a broken one is kept: C3 41
    // gives U+FFFD and then 'A'.
    if (!ok || cp > 0x10ffff) {
      out.push_back(U'\uFFFD');
      ++i;
      continue;
    }
    out.push_back(cp);
    i += static_cast<size_t>(extra) + 1;
  }
  return out;
}

std::optional<Color> RichText::ParseColor(std::string_view text) {
  static const std::array<std::pair<const char*, Color>, 8> kNames{{
      {"white", Color::White()},
      {"black", Color::Black()},
      {"red", {1, 0, 0, 1}},
      {"green", {0, 1, 0, 1}},
      {"blue", {0, 0, 1, 1}},
      {"yellow", {1, 0.92f, 0.016f, 1}},
      {"orange", {1, 0.5f, 0, 1}},
      {"grey", {0.5f, 0.5f, 0.5f, 1}},
  }};
  if (text.empty()) return std::nullopt;
  // Names match in any case. Text that starts with '#' is passed on whole, the '#' included.
  if (text.front() != '#') {
    const std::string name = Lower(text);
    for (const auto& [n, c] : kNames) {
      if (name == n) return c;
    }
    return std::nullopt;
  }
  return ParseHexColor(text);
}

std::vector<RichSpan> RichText::Parse(std::string_view utf8, bool richText) {
  Builder b;
  const std::u32string text = DecodeUtf8(utf8);
  if (!richText) {
    b.Append(text);
    // A member is not moved implicitly on return, so without std::move the spans would be copied.
    return std::move(b.spans);
  }
  size_t i = 0;
  while (i < text.size()) {
    const size_t open = text.find(U'<', i);
    if (open == std::u32string::npos) {
      b.Append(std::u32string_view(text).substr(i));
      break;
    }
    b.Append(std::u32string_view(text).substr(i, open - i));
    const size_t close = text.find(U'>', open + 1);
    const size_t nextOpen = text.find(U'<', open + 1);
    // Another '<' before the '>' means this one opens no tag: in "a < b <b>c" the first '<'
    // becomes text and the search goes on right behind it.
    if (close == std::u32string::npos || (nextOpen != std::u32string::npos && nextOpen < close)) {
      b.Append(U"<");
      i = open + 1;
      continue;
    }
    // Tag bodies are ASCII; anything else makes it plain text.
    std::string body;
    bool ascii = true;
    for (size_t k = open + 1; k < close; ++k) {
      if (text[k] > 0x7f) ascii = false;
      body.push_back(static_cast<char>(text[k]));
    }
    if (ascii && ApplyTag(body, b)) {
      i = close + 1;
    } else {
      b.Append(U"<");
      // Only the '<' has been added so far; the rest of the refused tag is scanned again as
      // ordinary text, so "<x>" comes out whole.
      i = open + 1;
    }
  }
  return std::move(b.spans);
}

}  // namespace engine
