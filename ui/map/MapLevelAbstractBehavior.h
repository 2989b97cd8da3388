#pragma once
// A level button on the map. Init(id) shows id + 1 and picks one of three
// looks by the highest level reached, m: completed levels (id < m) and the
// current one (id = m) can be tapped to play them; later levels are shown
// closed and take no tap. A tap plays the button sound and announces the
// level through OnLevelClicked.
#include "engine/events/Event.h"
#include "engine/objects/Component.h"
#include "engine/objects/ObjectId.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

namespace Brakmor {

class MapLevelAbstractBehavior : public engine::Component {
 public:
  engine::Weak<engine::Button> button;
  engine::Weak<engine::Label> levelNumber;

  int LevelId() const { return levelId; }
  // Carries the tapped level's index, 0-based.
  static engine::Event<int>& OnLevelClicked();

  virtual void Init(int id);
  virtual void OnButtonClicked();
  virtual void InitOpen() = 0;
  virtual void InitClose() = 0;
  virtual void InitCurrent() = 0;

 protected:
  // Lets the button take taps, or not.
  void SetTappable(bool tappable);

  int levelId = -1;

 private:
  bool bound = false;
};

}  // namespace Brakmor
