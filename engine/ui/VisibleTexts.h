#pragma once
// The texts a player sees right now: every label with text drawn on a
// canvas that is switched on, not faded out, in drawing order. The state
// dump lists them, and the layout check looks for texts that are cut or
// lie on something else.
#include <string>
#include <vector>

#include "engine/math/Rect.h"

namespace engine {

class Label;

struct VisibleText {
  Label* label = nullptr;
  std::string name;  // the label object's name
  std::string text;
  Rect screenRect;   // the box the glyphs take, screen pixels, origin top-left
  bool fits = false;     // see Label::Fits
  // Whether something the pointer would hit is drawn over the middle of
  // the text: a page or panel open above it.
  bool covered = false;
};

std::vector<VisibleText> VisibleTexts();

}  // namespace engine
