#pragma once
// What a player would see as a fault on the screen as it is now, one line
// each naming the elements and their screen rectangles:
//   a text cut, wrapped beyond its box, broken inside a word or partly off
//   screen, and a button's caption wrapped beyond the lines it is written on;
//   a text lying on another text, an icon or a button that is not its own
//   ground; an icon lying on a button that is not its own;
//   a button partly off screen, partly under something else, or a tap target
//   smaller than 7 mm;
//   anything of the interface over a screw, a hole or a plank while the
//   board is in play.
// Texts and icons keep a few pixels apart: touching is a fault too. What a
// page or panel covers is not checked, nor what of scrolled content (the
// level map, the store's grid) is not wholly in view.
#include <string>
#include <vector>

namespace layout_check {

// Two elements the design lays one on the other, by their paths (an
// object's name after its parent's and grandparent's: "Panel/Card/Title")
// in either order; '*' in a pattern stands for any run of characters.
struct IntendedOverlap {
  const char* first;
  const char* second;
};

struct LayoutRules {
  std::vector<IntendedOverlap> intended;
  // Paths (patterns as above) of what the design lays on the board's pieces.
  std::vector<const char*> onTheBoard;
  // How wide the device's screen is, for the tap targets' size.
  float screenWidthMm = 65.0f;
};

std::vector<std::string> LayoutFaults(const LayoutRules& rules);

}  // namespace layout_check
