#pragma once
// The channel volumes, saved under the name "audio". The controller keeps
// the live volumes; Flush writes one entry per channel (music, then sound)
// just before the record is stored. A new record has no entries.
#include <tuple>
#include <vector>

#include "core/audio/AudioType.h"
#include "core/save/ISaveObject.h"
#include "engine/json/Fields.h"

namespace Brakmor {

struct AudioSave : ISaveObject {
  static constexpr const char* SAVE_NAME = "audio";

  struct VolumeData {
    Brakmor::AudioType AudioType = Brakmor::AudioType::Music;
    float Volume = 1.0f;

    static constexpr auto Fields() {
      return std::tuple{engine::Field("AudioType", &VolumeData::AudioType), engine::Field("Volume", &VolumeData::Volume)};
    }
  };

  std::vector<VolumeData> VolumeDatas;

  void Flush() override;

  static constexpr auto Fields() { return std::tuple{engine::Field("VolumeDatas", &AudioSave::VolumeDatas)}; }
};

}  // namespace Brakmor
