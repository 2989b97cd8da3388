// soundtool: writes every sound and music loop of the game as a WAV file,
// so they can be listened to and measured outside the game.
//   soundtool DIR     writes DIR/<clip name>.wav, one line per file
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "core/audio/GameSounds.h"
#include "engine/audio/WavFile.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: soundtool DIR\n");
    return 2;
  }
  const std::filesystem::path dir = argv[1];
  std::error_code error;
  std::filesystem::create_directories(dir, error);
  std::vector<engine::AudioClipRef> clips = Brakmor::GameSounds::Clips().All();
  clips.push_back(Brakmor::GameSounds::MenuMusic());
  clips.push_back(Brakmor::GameSounds::LevelMusic());
  int status = 0;
  for (const engine::AudioClipRef& clip : clips) {
    const std::string path = (dir / (clip->name + ".wav")).string();
    if (engine::WavFile::Write(path, *clip)) {
      std::printf("%s  %.2f s\n", path.c_str(), clip->Length());
    } else {
      std::fprintf(stderr, "soundtool: cannot write %s\n", path.c_str());
      status = 1;
    }
  }
  return status;
}
