/*
 * Turns a name into a 32-bit key; UTF-8 names are first converted to UTF-16, so both overloads
 * give the same key for the same valid text.
 */
#include "core/common/NameHash.h"

#include <string>

namespace Brakmor {
namespace {

std::u16string ToUtf16(std::string_view utf8) {
  std::u16string out;
  out.reserve(utf8.size());
  for (size_t i = 0; i < utf8.size();) {
    const auto c = static_cast<unsigned char>(utf8[i]);
    char32_t code = 0xFFFD;
    size_t length = 1;
    if (c < 0x80) {
      code = c;
    } else if ((c >> 5) == 0x6) {
      length = 2;
    } else if ((c >> 4) == 0xE) {
      length = 3;
    } else if ((c >> 3) == 0x1E) {
      length = 4;
    }
    if (length > 1) {
      if (i + length > utf8.size()) {
        length = 1;
      } else {
        // Keeps the lead byte's payload bits. For E2 82 AC the mask is 0x0F, and the code grows
        // from 0x2 to 0x82 to 0x20AC.
        code = c & (0x7F >> length);
        for (size_t k = 1; k < length; ++k) {
          const auto cc = static_cast<unsigned char>(utf8[i + k]);
          if ((cc >> 6) != 0x2) {
            code = 0xFFFD;
            // Consumes only the bytes before the bad one, which is then read as a new lead byte:
            // E2 41 42 gives U+FFFD, 'A', 'B'.
            length = k;
            break;
          }
          code = (code << 6) | (cc & 0x3F);
        }
      }
    }
    if (code >= 0x10000 && code <= 0x10FFFF) {
      code -= 0x10000;
      // U+1F600 leaves 0xF600 after the subtraction and becomes the pair D83D DE00.
      out.push_back(static_cast<char16_t>(0xD800 + (code >> 10)));
      out.push_back(static_cast<char16_t>(0xDC00 + (code & 0x3FF)));
    } else {
      out.push_back(static_cast<char16_t>(code > 0x10FFFF ? 0xFFFD : code));
    }
    i += length;
  }
  return out;
}

}  // namespace

std::int32_t NameHash(std::u16string_view name) {
  // Unsigned, so that overflow wraps modulo 2^32; in signed arithmetic it would be undefined.
  std::uint32_t h1 = 5381;
  std::uint32_t h2 = 5381;
  size_t i = 0;
  while (i < name.size() && name[i] != 0) {
    h1 = (h1 * 33u) ^ name[i];
    ++i;
    if (i >= name.size() || name[i] == 0) break;
    h2 = (h2 * 33u) ^ name[i];
    ++i;
  }
  return static_cast<std::int32_t>(h1 + h2 * 1566083941u);
}

std::int32_t NameHash(std::string_view utf8Name) { return NameHash(ToUtf16(utf8Name)); }

}  // namespace Brakmor
