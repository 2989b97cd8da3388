#pragma once
// Fills "{0}", "{1}", ... in a message with the given arguments, the way the
// game's quoted messages are written. Arguments are turned into text with
// operator<< so ints, floats, strings and enums with a stream operator work.
#include <array>
#include <sstream>
#include <string>
#include <string_view>

namespace engine {

namespace detail {
std::string FormatIndexed(std::string_view pattern, const std::string* args, size_t count);

template <class T>
std::string ToText(const T& value) {
  if constexpr (std::is_convertible_v<const T&, std::string_view>) {
    return std::string(std::string_view(value));
  } else if constexpr (std::is_enum_v<T>) {
    return std::to_string(static_cast<long long>(value));
  } else {
    std::ostringstream out;
    out << value;
    return out.str();
  }
}
}  // namespace detail

template <class... Args>
std::string Format(std::string_view pattern, const Args&... args) {
  const std::array<std::string, sizeof...(Args)> texts{detail::ToText(args)...};
  return detail::FormatIndexed(pattern, texts.data(), texts.size());
}

}  // namespace engine
