#pragma once
// Names for the values of an enumeration, for content and saves that name
// them instead of giving numbers.

namespace engine {

// Specialise with `static constexpr std::array names{...}` (index = value)
// to let content name enumeration values. An empty name marks a number the
// enumeration has no value for: it is refused by name and by number alike.
template <class E>
struct EnumNames;

template <class E>
concept HasEnumNames = requires { EnumNames<E>::names; };

}  // namespace engine
