#pragma once
// The game's sounds and music, synthesised from code and shared for the rest
// of the run. Each is made when first heard (engine::AudioClip): where there
// is sound output, the effects as the audio start-up module runs and the
// music loops (the larger part, under a second) while the game scene is
// built behind the loading screen; a run without sound output makes none.
// One palette throughout: soft bells and plucks on a C major pentatonic
// scale, wooden knocks made of filtered noise, every note with a short rise
// and a smooth end.
#include "core/audio/AudioClips.h"
#include "engine/audio/AudioClip.h"

namespace Brakmor {

class GameSounds {
 public:
  static const AudioClips& Clips();
  // Seamless loops: the menu's calm one and the levels' livelier one.
  static const engine::AudioClipRef& MenuMusic();
  static const engine::AudioClipRef& LevelMusic();
};

}  // namespace Brakmor
