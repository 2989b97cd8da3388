#pragma once
// Writes a clip as a 16-bit mono PCM WAV file, for listening to the game's
// sounds outside the game.
#include <string>

#include "engine/audio/AudioClip.h"

namespace engine {

class WavFile {
 public:
  // False when the file cannot be written.
  static bool Write(const std::string& path, const AudioClip& clip);
};

}  // namespace engine
