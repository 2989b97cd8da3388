#pragma once
// The two audio channels, each with its own volume. Stored as an integer.
namespace Brakmor {

enum class AudioType { Music = 0, Sound = 1 };

inline constexpr AudioType AUDIO_TYPES[] = {AudioType::Music, AudioType::Sound};

}  // namespace Brakmor
