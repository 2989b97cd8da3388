#pragma once
// The booster icons, drawn in code once and shared: "extraHole" (a board
// hole with a plus), "removeScrew" (a screw head lifted by an arrow),
// "destroyPlank" (a plank broken in two) and "timerFreeze" (a frosted
// stopwatch). The booster database names its icon by one of these.
#include <memory>
#include <string>

#include "engine/image/Picture.h"
#include "engine/ui/Image.h"

namespace Brakmor {

class PUIcons {
 public:
  static constexpr int SIZE = 160;  // pixels

  // The icon of that name; an unknown name gets a plain disc, so a button
  // never shows empty.
  static std::shared_ptr<const engine::Picture> Get(const std::string& name);
  static bool Exists(const std::string& name);
  // Shows the icon of that name on an image in its own colours (the image's
  // tint back to opaque white). Every place that shows a booster uses this.
  static void Show(engine::Image* image, const std::string& name);
};

}  // namespace Brakmor
