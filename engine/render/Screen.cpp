#include "engine/render/Screen.h"

#include <algorithm>

namespace engine {
namespace {
// A phone in portrait until told otherwise.
int width = 540;
int height = 960;
}  // namespace

int Screen::Width() { return width; }
int Screen::Height() { return height; }

void Screen::SetSize(int w, int h) {
  width = std::max(w, 1);
  height = std::max(h, 1);
}

}  // namespace engine
