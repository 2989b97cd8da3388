#pragma once
// The game's particle effects, made in code and handed to the particles
// controller of the game scene: the confetti of a plank leaving the board,
// the confetti over the level-complete page, the three tap boosters'
// bursts and the tutorial-complete sparkle.
namespace Brakmor {

class ParticlesController;

class GameParticles {
 public:
  static constexpr const char* CONFETTI = "Confetti";
  static constexpr const char* LEVEL_COMPLETE = "Level Complete";
  static constexpr const char* DESTROY_PLANK = "Destroy Plank";
  static constexpr const char* EXTRA_HOLE = "Extra Hole";
  static constexpr const char* REMOVE_SCREW = "Remove Screw";
  static constexpr const char* TUTORIAL_COMPLETE = "Tutorial Complete";

  static void AddTo(ParticlesController& controller);
};

}  // namespace Brakmor
