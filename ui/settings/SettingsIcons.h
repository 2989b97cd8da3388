#pragma once
// The settings icons, painted in code as white shapes to be tinted: a music
// note, a speaker, a vibrating phone and the gear of the settings button.
// The "off" form of a switch's icon is crossed out.
#include <memory>

#include "engine/image/Picture.h"

namespace Brakmor {

class SettingsIcons {
 public:
  enum class Kind { Music, Sound, Vibration, Gear };
  static constexpr int SIZE = 160;  // pixels across

  static std::shared_ptr<const engine::Picture> Icon(Kind kind, bool crossedOut);
};

}  // namespace Brakmor
