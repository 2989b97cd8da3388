#pragma once
// A small board for development until the real game scene takes over: a
// camera, the board with its holes, four overlapping planks of different
// layers (their holes show what lies beneath) and the screws pinning them.
// One plank hangs on a single screw and swings.
namespace Brakmor {

class DemoBoardScene {
 public:
  // Builds the board into the active scene.
  static void Build();
};

}  // namespace Brakmor
