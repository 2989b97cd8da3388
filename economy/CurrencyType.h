#pragma once
// The game's currencies. The numeric value is part of a currency's save name
// ("currency:0") and the name ("Coins") names its coin-fly effect and its
// inline icon in rich text.
#include <array>
#include <cstdint>
#include <string>

#include "engine/json/EnumNames.h"

namespace Brakmor {

enum class CurrencyType : std::int32_t { Coins = 0 };

// "Coins"; the decimal value for a number the enumeration has no name for.
std::string CurrencyTypeName(CurrencyType type);

}  // namespace Brakmor

template <>
struct engine::EnumNames<Brakmor::CurrencyType> {
  static constexpr std::array names{"Coins"};
};
