/*
 * Uses the enum value as an index into the name table; a negative value wraps to a huge index and
 * so falls back to decimal text.
 */
#include "economy/CurrencyType.h"

namespace Brakmor {

std::string CurrencyTypeName(CurrencyType type) {
  const auto value = static_cast<std::size_t>(type);
  const auto& names = engine::EnumNames<CurrencyType>::names;
  if (value < names.size()) return names[value];
  return std::to_string(static_cast<std::int32_t>(type));
}

}  // namespace Brakmor
