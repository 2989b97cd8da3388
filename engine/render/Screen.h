#pragma once
// The pixel size of what is drawn to: the window's drawable area, or the
// off-screen surface of a headless run. The renderer keeps it current;
// cameras take their aspect from it.
namespace engine {

class Screen {
 public:
  static int Width();
  static int Height();
  static void SetSize(int width, int height);
};

}  // namespace engine
