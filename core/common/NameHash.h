#pragma once
// The hash that keys save entries, skins, pools, coin-fly effects and custom
// easings by name. It is stored in the save file, so it must never change:
// two 33-multiply-xor chains over the name's UTF-16 code units (alternating
// between them), stopping at the end or at a code unit 0, then combined as
// h1 + h2 * 1566083941 and read as a signed 32-bit integer.
#include <cstdint>
#include <string_view>

namespace Brakmor {

std::int32_t NameHash(std::u16string_view name);
// The UTF-8 name is taken as its UTF-16 code units (invalid bytes count as U+FFFD).
std::int32_t NameHash(std::string_view utf8Name);

}  // namespace Brakmor
