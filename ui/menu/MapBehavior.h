#pragma once
// The level map under the main menu, as the game flow shows and hides it.
// A thin stand-in until the map lands: the menu page draws without one.

namespace Brakmor {

class MapBehavior {
 public:
  static void Show() {}
  static void Hide() {}
};

}  // namespace Brakmor
