/*
 * Gives a level button its number, look and tap: Init picks one of three hooks that the subclass
 * paints, and a tap goes out through one event shared by all buttons.
 */
#include "ui/map/MapLevelAbstractBehavior.h"

#include <string>

#include "core/audio/AudioController.h"
#include "ui/map/MapLinker.h"

namespace Brakmor {

engine::Event<int>& MapLevelAbstractBehavior::OnLevelClicked() {
  static engine::Event<int> event;
  return event;
}

void MapLevelAbstractBehavior::Init(int id) {
  // Init may run again with another id; `bound` keeps a second listener from being added, which
  // would announce one tap twice.
  if (engine::Button* b = button.Get(); b != nullptr && !bound) {
    bound = true;
    engine::Weak<MapLevelAbstractBehavior> self(this);
    b->onClick.Add([self] {
      if (MapLevelAbstractBehavior* level = self.Get()) level->OnButtonClicked();
    });
  }
  levelId = id;
  if (engine::Label* label = levelNumber.Get()) label->SetText(std::to_string(id + 1));
  const int reached = MapLinker::MaxLevelReached();
  if (id < reached) {
    InitOpen();
  } else if (id == reached) {
    InitCurrent();
  } else {
    InitClose();
  }
}

void MapLevelAbstractBehavior::OnButtonClicked() {
  AudioController::PlaySound(AudioController::AudioClips().buttonSound);
  OnLevelClicked().Invoke(levelId);
}

void MapLevelAbstractBehavior::SetTappable(bool tappable) {
  if (engine::Button* b = button.Get()) b->SetEnabled(tappable);
}

}  // namespace Brakmor
