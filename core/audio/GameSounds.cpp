/*
 * Builds the game's sounds and music from code instead of loading recordings. Each builder passes
 * Made a length, a peak and a score, a function that adds notes and noise bursts to a synth; Made
 * wraps them in a clip that runs the score later. Clips gathers the effects into one record, while
 * MenuMusic and LevelMusic turn a LoopStyle into a looping clip through Loop and LoopNotes. All
 * three build their clips on the first call and return the same ones from then on.
 */
#include "core/audio/GameSounds.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/Synth.h"

namespace Brakmor {
namespace {
using engine::Note;
using engine::NoiseBurst;
using engine::Synth;
using engine::Waveform;

constexpr int RATE = 44100;

// Takes fractions of a semitone too, which LevelFailed uses to let its last note sag.
float Hz(float midi) { return Synth::MidiToFrequency(midi); }

// A clip made when first heard: `score` writes its notes into a synth
// `seconds` long, whose sum is then brought to `peak`.
engine::AudioClipRef Made(const char* name, float seconds, bool looping, float peak,
                          std::function<void(Synth&)> score) {
  // The score runs after Made has returned, so everything it needs is held by value, and builders
  // must not capture references to their own locals. The frame count is fixed here from the same
  // rate and seconds that the synth gets later, so the two must stay equal.
  return std::make_shared<engine::AudioClip>(
      name, RATE, Synth::FramesFor(RATE, seconds), [seconds, looping, peak, score = std::move(score)] {
        Synth s(RATE, seconds, looping);
        score(s);
        // Since the sum is scaled to the peak, amplitudes in a score only balance its notes
        // against each other. To make a whole clip louder, change its peak.
        s.Normalize(peak);
        return engine::AudioClip::Encode(s.Take());
      });
}

// A struck note with a fixed 3 ms attack and 40 ms release; callers vary the pitch, strength,
// decay and length.
Note Bell(float start, float midi, float amplitude, float decay, float duration) {
  return {.start = start, .duration = duration, .frequency = Hz(midi), .amplitude = amplitude,
          .waveform = Waveform::Bell, .attack = 0.003f, .decay = decay, .release = 0.04f};
}

// A short wooden knock: a low thump under a burst of dark noise.
void Knock(Synth& s, float start, float pitch, float amplitude) {
  // The pitch drops to 60% as it sounds, so a knock at 160 Hz ends at 96 Hz.
  s.Add(Note{.start = start, .duration = 0.09f, .frequency = pitch, .endFrequency = pitch * 0.6f,
             .amplitude = amplitude, .attack = 0.002f, .decay = 0.03f, .release = 0.02f});
  // The fixed seed gives every knock the same noise, so they differ in pitch and strength alone.
  s.Add(NoiseBurst{.start = start, .duration = 0.06f, .amplitude = amplitude * 0.8f, .cutoff = 1800.0f,
                   .endCutoff = 600.0f, .attack = 0.002f, .decay = 0.015f, .release = 0.015f, .seed = 7});
}

// A quick slide down five semitones, 84 to 79, with 20 ms of bright noise at the front as the
// click.
engine::AudioClipRef Button() {
  return Made("buttonSound", 0.09f, false, 0.45f, [](Synth& s) {
    s.Add(Note{.duration = 0.08f, .frequency = Hz(84), .endFrequency = Hz(79), .amplitude = 0.5f,
               .attack = 0.003f, .decay = 0.025f, .release = 0.02f});
    s.Add(NoiseBurst{.duration = 0.02f, .amplitude = 0.15f, .cutoff = 5000.0f, .attack = 0.002f, .decay = 0.006f,
                     .release = 0.008f, .seed = 3});
  });
}

engine::AudioClipRef ScrewPick() {
  return Made("screwPick", 0.2f, false, 0.55f, [](Synth& s) {
    for (int i = 0; i < 3; ++i) {  // the thread turning out
      // The bursts start at 0, 0.035 and 0.07 s and last 0.03 s each, which leaves 5 ms gaps that
      // keep them apart as separate clicks. Each has its own seed, 11 to 13, so they are not exact
      // repeats.
      s.Add(NoiseBurst{.start = 0.035f * i, .duration = 0.03f, .amplitude = 0.25f, .cutoff = 3500.0f,
                       .attack = 0.002f, .decay = 0.008f, .release = 0.01f, .seed = 11u + i});
    }
    // Rises seven semitones for a screw coming out; ScrewPlace slides down between the same two
    // notes.
    s.Add(Note{.start = 0.06f, .duration = 0.13f, .frequency = Hz(72), .endFrequency = Hz(79), .amplitude = 0.35f,
               .waveform = Waveform::Triangle, .attack = 0.004f, .decay = 0.06f, .release = 0.03f});
  });
}

engine::AudioClipRef ScrewPlace() {
  return Made("screwPlace", 0.2f, false, 0.55f, [](Synth& s) {
    s.Add(Note{.duration = 0.1f, .frequency = Hz(79), .endFrequency = Hz(72), .amplitude = 0.3f,
               .waveform = Waveform::Triangle, .attack = 0.003f, .decay = 0.04f, .release = 0.03f});
    // Lands 0.02 s before the slide ends, so the two join without a gap.
    Knock(s, 0.08f, 160.0f, 0.5f);
  });
}

engine::AudioClipRef PlankComplete() {
  return Made("plankComplete", 0.45f, false, 0.55f, [](Synth& s) {
    Knock(s, 0.0f, 120.0f, 0.5f);
    // The two bells are seven semitones apart and start 0.05 s after one another, but both end at
    // 0.43 s, inside the 0.45 s clip.
    s.Add(Bell(0.03f, 84, 0.3f, 0.12f, 0.4f));
    s.Add(Bell(0.08f, 91, 0.18f, 0.1f, 0.35f));
  });
}

engine::AudioClipRef Arpeggio(const char* name, const std::vector<float>& midi, float gap, float tail, float peak) {
  // One gap a note plus a tail for the last to ring in: four notes at 0.08 with a 0.45 tail make
  // 0.77 s.
  const float length = gap * static_cast<float>(midi.size()) + tail;
  // Copies the note list as well, since the caller's vector is gone by the time the score runs.
  return Made(name, length, false, peak, [=](Synth& s) {
    for (size_t i = 0; i < midi.size(); ++i) {
      const float start = gap * static_cast<float>(i);
      const bool last = i + 1 == midi.size();
      // Each note rings to the end of the clip, and the last is louder and fades more slowly so
      // that the run settles on it. With four notes 0.08 s apart, the last starts at 0.24 and has
      // 0.53 s left.
      s.Add(Bell(start, midi[i], last ? 0.35f : 0.28f, last ? 0.35f : 0.18f, length - start));
    }
  });
}

engine::AudioClipRef LevelComplete() {
  return Made("levelComplete", 1.4f, false, 0.75f, [](Synth& s) {
    const std::array<float, 5> melody{72, 76, 79, 84, 88};
    for (size_t i = 0; i < melody.size(); ++i) {
      const float start = 0.09f * static_cast<float>(i);
      // The duration shrinks as the start moves on, so no note passes the 1.4 s end; a change of
      // clip length must be made here too.
      s.Add(Bell(start, melody[i], 0.3f, i + 1 == melody.size() ? 0.45f : 0.2f, 1.4f - start));
    }
    // A soft chord underneath holds the win.
    for (float midi : {60.0f, 64.0f, 67.0f}) {
      // Enters at 0.36 s together with the fifth melody note (4 × 0.09) and ends at 1.36, just
      // inside the clip.
      s.Add(Note{.start = 0.36f, .duration = 1.0f, .frequency = Hz(midi), .amplitude = 0.12f,
                 .waveform = Waveform::Triangle, .attack = 0.05f, .decay = 0.5f, .release = 0.3f});
    }
  });
}

engine::AudioClipRef LevelFailed() {
  return Made("levelFailed", 1.1f, false, 0.6f, [](Synth& s) {
    const std::array<float, 3> melody{67, 63, 60};
    for (size_t i = 0; i < melody.size(); ++i) {
      const float start = 0.22f * static_cast<float>(i);
      const bool last = i + 1 == melody.size();
      // The first two notes last 0.3 s but start 0.22 s apart, so each overlaps the next by 0.08
      // s. The last starts at 0.44, holds for the remaining 0.66 s, and is given vibrato and an
      // end pitch 0.6 of a semitone lower.
      s.Add(Note{.start = start, .duration = last ? 1.1f - start : 0.3f, .frequency = Hz(melody[i]),
                 .endFrequency = last ? Hz(melody[i] - 0.6f) : 0.0f, .amplitude = 0.3f, .waveform = Waveform::Soft,
                 .attack = 0.01f, .decay = last ? 0.35f : 0.15f, .release = 0.08f, .vibratoDepth = last ? 0.006f : 0.0f});
    }
  });
}

engine::AudioClipRef CoinsAppear() {
  return Made("coinsAppear", 0.5f, false, 0.45f, [](Synth& s) {
    const std::array<float, 5> sparkle{91, 96, 93, 98, 100};
    for (size_t i = 0; i < sparkle.size(); ++i) {
      const float start = 0.045f * static_cast<float>(i);
      // Starts run from 0 to 0.18 s, and the short decay keeps the five bells distinct although
      // all are held to 0.5 s.
      s.Add(Bell(start, sparkle[i], 0.2f, 0.08f, 0.5f - start));
    }
  });
}

engine::AudioClipRef CoinCollect() {
  return Made("coinCollect", 0.22f, false, 0.45f, [](Synth& s) {
    s.Add(Bell(0.0f, 88, 0.3f, 0.06f, 0.22f));
    // 0.035 + 0.185 is exactly the clip's 0.22 s, so a later start needs a shorter note or a
    // longer clip.
    s.Add(Bell(0.035f, 95, 0.22f, 0.07f, 0.185f));
  });
}

engine::AudioClipRef BoosterDestroyPlank() {
  return Made("boosterDestroyPlank", 0.55f, false, 0.65f, [](Synth& s) {
    // The cutoff falls from 4000 to 300 Hz, so the crash starts bright and ends as a rumble under
    // the knock and the bell.
    s.Add(NoiseBurst{.duration = 0.4f, .amplitude = 0.5f, .cutoff = 4000.0f, .endCutoff = 300.0f, .attack = 0.003f,
                     .decay = 0.12f, .release = 0.08f, .seed = 21});
    Knock(s, 0.0f, 90.0f, 0.6f);
    s.Add(Bell(0.12f, 79, 0.18f, 0.12f, 0.4f));
  });
}

engine::AudioClipRef BoosterExtraHole() {
  return Made("boosterExtraHole", 0.4f, false, 0.6f, [](Synth& s) {
    s.Add(Note{.duration = 0.22f, .frequency = Hz(60), .endFrequency = Hz(84), .amplitude = 0.35f,
               .waveform = Waveform::Triangle, .attack = 0.005f, .decay = 0.12f, .release = 0.05f});
    // Struck on 84, the note the two-octave slide is heading for, and 0.04 s before that slide
    // ends.
    s.Add(Bell(0.18f, 84, 0.28f, 0.12f, 0.22f));
  });
}

engine::AudioClipRef BoosterRemoveScrew() {
  return Made("boosterRemoveScrew", 0.45f, false, 0.6f, [](Synth& s) {
    // Falls two octaves, where BoosterExtraHole climbs two, with a fast vibrato that makes it
    // wobble on the way down.
    s.Add(Note{.duration = 0.3f, .frequency = Hz(91), .endFrequency = Hz(67), .amplitude = 0.3f,
               .waveform = Waveform::Soft, .attack = 0.004f, .decay = 0.15f, .release = 0.06f, .vibratoDepth = 0.02f,
               .vibratoRate = 18.0f});
    s.Add(Bell(0.22f, 79, 0.25f, 0.1f, 0.23f));
  });
}

engine::AudioClipRef BoosterTimer() {
  return Made("boosterTimer", 0.8f, false, 0.5f, [](Synth& s) {
    const std::array<float, 4> frost{96, 100, 103, 108};
    for (size_t i = 0; i < frost.size(); ++i) {
      const float start = 0.06f * static_cast<float>(i);
      // The four notes enter 0.06 s apart and all last to 0.8 s, so they pile up into one held
      // chord.
      s.Add(Note{.start = start, .duration = 0.8f - start, .frequency = Hz(frost[i]), .amplitude = 0.15f,
                 .waveform = Waveform::Bell, .attack = 0.01f, .decay = 0.25f, .release = 0.15f,
                 .vibratoDepth = 0.004f, .vibratoRate = 7.0f});
    }
    s.Add(NoiseBurst{.duration = 0.5f, .amplitude = 0.08f, .cutoff = 9000.0f, .attack = 0.05f, .decay = 0.2f,
                     .release = 0.15f, .seed = 31});
  });
}

engine::AudioClipRef NoMoreMoves() {
  return Made("noMoreMoves", 0.55f, false, 0.5f, [](Synth& s) {
    s.Add(Note{.duration = 0.22f, .frequency = Hz(76), .amplitude = 0.3f, .waveform = Waveform::Triangle,
               .attack = 0.008f, .decay = 0.15f, .release = 0.05f});
    // Starts 0.02 s before the first note ends, four semitones below it, and sinks one more.
    s.Add(Note{.start = 0.2f, .duration = 0.35f, .frequency = Hz(72), .endFrequency = Hz(71), .amplitude = 0.3f,
               .waveform = Waveform::Triangle, .attack = 0.008f, .decay = 0.2f, .release = 0.08f});
  });
}

// A loop of `bars` bars of four beats over `chords` (one a bar, MIDI notes
// from the root up), with a pad, a bass and a plucked eighth-note pattern.
struct LoopStyle {
  float bpm;
  // In each chord, entry 0 feeds the bass and entries 1 to 3 the pad; the plucked pattern can use
  // all four.
  std::vector<std::array<float, 4>> chords;
  std::array<int, 8> pattern;  // chord tone per eighth note, -1 a rest
  bool drums;
};

// Must count beats as LoopNotes does, or the notes and the clip's length drift apart. Eight chords
// at 84 bpm give 4 × 0.714 × 8, about 22.9 s.
float LoopSeconds(const LoopStyle& style) {
  const float beat = 60.0f / style.bpm;
  return 4.0f * beat * static_cast<float>(style.chords.size());
}

void LoopNotes(Synth& s, const LoopStyle& style) {
  const float beat = 60.0f / style.bpm;
  const float bar = 4.0f * beat;
  const int bars = static_cast<int>(style.chords.size());
  for (int b = 0; b < bars; ++b) {
    const std::array<float, 4>& chord = style.chords[static_cast<size_t>(b)];
    const float at = bar * static_cast<float>(b);
    for (int i = 1; i < 4; ++i) {  // pad, overlapping into the next bar
      // The vibrato rates come out as 5, 6 and 7, so the three voices do not waver in step. In the
      // last bar the extra 0.4 s reaches past the loop's length.
      s.Add(Note{.start = at, .duration = bar + 0.4f, .frequency = Hz(chord[static_cast<size_t>(i)]), .amplitude = 0.06f,
                 .waveform = Waveform::Triangle, .attack = 0.35f, .release = 0.5f, .vibratoDepth = 0.002f,
                 .vibratoRate = 4.0f + i});
    }
    for (int k = 0; k < 4; k += 2) {  // bass on beats one and three
      // One octave below the chord's root, and two beats long so that the pair fills the bar.
      s.Add(Note{.start = at + beat * k, .duration = beat * 2.0f, .frequency = Hz(chord[0] - 12.0f),
                 .amplitude = 0.16f, .attack = 0.01f, .decay = beat * 1.2f, .release = 0.1f});
    }
    for (int e = 0; e < 8; ++e) {
      const int tone = style.pattern[static_cast<size_t>(e)];
      // Rests must be skipped before the lookup below: -1 % 4 is -1 in C++, which is no valid
      // index.
      if (tone < 0) continue;
      // Tones 0 to 3 play an octave above the chord and 4 to 7 two octaves above. Over {48, 64,
      // 67, 71}, tone 1 gives 64 + 12 = 76 and tone 4 wraps to the root, 48 + 24 = 72.
      const float midi = chord[static_cast<size_t>(tone % 4)] + 12.0f * (1 + tone / 4);
      // Steps are half a beat apart but ring for one and a half, so neighbours overlap; even steps
      // fall on the beat and are a little louder.
      s.Add(Note{.start = at + beat * 0.5f * e, .duration = beat * 1.5f, .frequency = Hz(midi),
                 .amplitude = e % 2 == 0 ? 0.07f : 0.05f, .waveform = Waveform::Bell, .attack = 0.004f,
                 .decay = beat * 0.5f, .release = 0.08f});
    }
    if (style.drums) {
      for (int k = 0; k < 4; ++k) {
        if (k % 2 == 0) {  // soft kick
          s.Add(Note{.start = at + beat * k, .duration = 0.16f, .frequency = 110.0f, .endFrequency = 45.0f,
                     .amplitude = 0.22f, .attack = 0.002f, .decay = 0.07f, .release = 0.04f});
        }
        // Sits half a beat after each beat, between the kicks. The seed depends on k alone, so
        // every bar repeats the same four noises.
        s.Add(NoiseBurst{.start = at + beat * (k + 0.5f), .duration = 0.05f, .amplitude = 0.05f, .cutoff = 8000.0f,
                         .attack = 0.002f, .decay = 0.015f, .release = 0.02f, .seed = 41u + k});
      }
    }
  }
}

// A soft clock tick: a small, high wooden click, well under the buttons, so
// that ten of them hurry the player without nagging.
engine::AudioClipRef CountdownTick() {
  // The peak of 0.32, the lowest in the palette, sets how quiet this is; with a single knock, the
  // 0.6 has no bearing on loudness.
  return Made("countdownTick", 0.1f, false, 0.32f, [](Synth& s) { Knock(s, 0.0f, Hz(86), 0.6f); });
}

// Captures the style by value, because the one passed in is a temporary that is gone when the
// score runs.
engine::AudioClipRef Loop(const char* name, const LoopStyle& style) {
  return Made(name, LoopSeconds(style), true, 0.4f, [style](Synth& s) { LoopNotes(s, style); });
}

}  // namespace

const AudioClips& GameSounds::Clips() {
  static const AudioClips clips = [] {
    // Every field has to be set, because AudioInitModule dereferences each entry of All(). The
    // clip names match the field names, and AudioClips::Find looks clips up by them.
    AudioClips c;
    c.screwPick = ScrewPick();
    c.screwPlace = ScrewPlace();
    c.plankComplete = PlankComplete();
    c.tutorialComplete = Arpeggio("tutorialComplete", {72, 76, 79, 84}, 0.08f, 0.45f, 0.6f);
    c.levelComplete = LevelComplete();
    c.stageComplete = Arpeggio("stageComplete", {79, 84}, 0.1f, 0.4f, 0.6f);
    c.levelFailed = LevelFailed();
    c.buttonSound = Button();
    c.coinsAppear = CoinsAppear();
    c.coinCollect = CoinCollect();
    c.boosterDestroyPlank = BoosterDestroyPlank();
    c.boosterExtraHole = BoosterExtraHole();
    c.boosterRemoveScrew = BoosterRemoveScrew();
    c.boosterTimer = BoosterTimer();
    c.noMoreMoves = NoMoreMoves();
    c.countdownTick = CountdownTick();
    return c;
  }();
  return clips;
}

// The music is not part of AudioClips, so neither Find nor the start-up pass over All() reaches
// it.
const engine::AudioClipRef& GameSounds::MenuMusic() {
  // Cmaj7, Am7, Fmaj7, G6, twice, the second time with a higher pattern.
  static const engine::AudioClipRef music = Loop(
      "menuMusic", {.bpm = 84.0f,
                    .chords = {{48, 64, 67, 71}, {45, 60, 64, 67}, {41, 57, 60, 64}, {43, 59, 62, 64},
                               {48, 64, 67, 71}, {45, 60, 64, 67}, {41, 57, 60, 64}, {43, 59, 62, 67}},
                    .pattern = {1, -1, 2, 3, -1, 2, 4, -1},
                    .drums = false});
  return music;
}

// Eight bars at 108 bpm last about 17.8 s. Tone 5 in the pattern is the peak of each bar: over the
// first chord it gives 57 + 24 = 81.
const engine::AudioClipRef& GameSounds::LevelMusic() {
  // Am, F, C, G with a light beat.
  static const engine::AudioClipRef music = Loop(
      "levelMusic", {.bpm = 108.0f,
                     .chords = {{45, 57, 60, 64}, {41, 57, 60, 65}, {48, 60, 64, 67}, {43, 59, 62, 67},
                                {45, 57, 60, 64}, {41, 57, 60, 65}, {48, 60, 64, 67}, {43, 55, 62, 67}},
                     .pattern = {1, 2, 3, 2, 5, 3, 2, 3},
                     .drums = true});
  return music;
}

}  // namespace Brakmor
