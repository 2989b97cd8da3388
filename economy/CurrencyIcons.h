#pragma once
// The currency icons, drawn in code: "coin", a gold disc with a darker rim
// and a raised inner ring. Each is also registered for rich text under its
// currency's name, so "<sprite name=Coins>300" shows the coin before 300.
#include <memory>
#include <string>

#include "engine/image/Picture.h"

namespace Brakmor {

class CurrencyIcons {
 public:
  static constexpr int SIZE = 128;  // pixels

  // nullptr for a name that is not one of the icons.
  static std::shared_ptr<const engine::Picture> Draw(const std::string& name);
  static bool Exists(const std::string& name);
};

}  // namespace Brakmor
