#pragma once
// The game's sound clips. The first eight are the ones the game plays by
// role; the coin, booster, hint and countdown sounds are kept here too and
// handed to the currency and booster settings and to the game page, so that
// the whole palette is made (and tuned) in one place.
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace Brakmor {

struct AudioClips {
  engine::AudioClipRef screwPick;         // a screw is lifted out of its holes
  engine::AudioClipRef screwPlace;        // a screw goes into new holes
  engine::AudioClipRef plankComplete;     // a caught plank is taken away
  engine::AudioClipRef tutorialComplete;  // a tutorial step is done
  engine::AudioClipRef levelComplete;     // a stage or the level is done
  engine::AudioClipRef stageComplete;     // kept for designers; nothing plays it
  engine::AudioClipRef levelFailed;       // the countdown ran out
  engine::AudioClipRef buttonSound;       // any button on a screen

  engine::AudioClipRef coinsAppear;  // a coin cloud sets off
  engine::AudioClipRef coinCollect;  // each coin lands (played at a rising pitch)
  engine::AudioClipRef boosterDestroyPlank;
  engine::AudioClipRef boosterExtraHole;
  engine::AudioClipRef boosterRemoveScrew;
  engine::AudioClipRef boosterTimer;
  engine::AudioClipRef noMoreMoves;  // the no-more-moves hint appears
  engine::AudioClipRef countdownTick;  // each of the countdown's last seconds

  // The clip of that name (content names clips, such as a coin cloud's
  // "coinsAppear"), or nullptr.
  engine::AudioClipRef Find(const std::string& name) const {
    for (const engine::AudioClipRef& clip : All()) {
      if (clip != nullptr && clip->name == name) return clip;
    }
    return nullptr;
  }

  // Every clip above, in the order of the fields.
  std::vector<engine::AudioClipRef> All() const {
    return {screwPick,   screwPlace,          plankComplete,    tutorialComplete,   levelComplete,
            stageComplete, levelFailed,       buttonSound,      coinsAppear,        coinCollect,
            boosterDestroyPlank, boosterExtraHole, boosterRemoveScrew, boosterTimer, noMoreMoves,
            countdownTick};
  }
};

}  // namespace Brakmor
