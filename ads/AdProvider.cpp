/*
 * Turns provider and ad type values into printable names.
 */
#include "ads/AdProvider.h"

namespace Brakmor {
namespace {

template <class E>
std::string NameOf(E value) {
  // A negative value wraps to a huge index, fails the range check and comes out as its number,
  // such as "-1".
  const auto index = static_cast<std::size_t>(value);
  const auto& names = engine::EnumNames<E>::names;
  if (index < names.size()) return names[index];
  return std::to_string(static_cast<std::int32_t>(value));
}

}  // namespace

std::string AdProviderName(AdProvider provider) { return NameOf(provider); }
std::string AdTypeName(AdType type) { return NameOf(type); }

}  // namespace Brakmor
