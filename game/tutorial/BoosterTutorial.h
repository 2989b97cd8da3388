#pragma once
// What the four booster tutorials share. Each waits, from the moment it
// initialises itself, for its booster to be unlocked for the first time;
// then it gives the player exactly one of that booster, dims the screen
// around the booster's button and points at it with an instruction above.
// Once the booster has been used the player's amount becomes the booster's
// default amount. Leaving the level while a tutorial runs ends it for good,
// and so does the level ending (completed or lost) before the booster was
// used, so that the dimming never covers the page that follows; so does
// closing the game during the lesson, found at the next start. A lesson
// that ends unused gives back what the player owned before it (at least
// the one booster it gave). A finished tutorial does not even listen.
#include <string>

#include "core/save/SimpleSave.h"
#include "engine/events/Event.h"
#include "engine/math/Color.h"
#include "engine/objects/ObjectId.h"
#include "game/powerups/PUType.h"
#include "game/tutorial/BaseTutorial.h"

namespace Brakmor {

class PUUIBehavior;
class UIGame;

class BoosterTutorial : public BaseTutorial {
 public:
  static constexpr int FONT_SIZE = 52;
  // Board units: the instruction above the button, the hand above it.
  static constexpr float MESSAGE_OFFSET = 6.0f;
  static constexpr float POINTER_OFFSET = 2.8f;

  // Steps: 0 waiting for the unlock, 1 pointing at the button, 2 the
  // booster selected (selecting tutorials), 3 done.
  static constexpr int STEP_HIGHLIGHT = 1;
  static constexpr int STEP_SELECTED = 2;
  static constexpr int STEP_DONE = 3;

  engine::Color textHighlightColor{1.0f, 0.0f, 0.0f, 1.0f};
  std::string firstMessage;

  PUType PowerUpType() const { return powerUpType; }
  // Fetches the record; unless finished, starts listening for the unlock.
  void Init() override;
  int Step() const override { return step; }

 protected:
  BoosterTutorial(TutorialID id, PUType type, std::string firstMessage);

  void OnDestroy() override;

  virtual void OnPUUnlocked(PUType type);
  virtual void OnPUUsed(PUType type) = 0;
  // Drops the handlers of a running tutorial.
  virtual void Unsubscribe();
  // Takes the button, leaves the player exactly one booster and redraws it.
  void GiveOneBooster();
  // The message above the button (lifted over the dimming), the button
  // lifted with the dimming around it, the hand over it.
  void HighlightPU();
  // The booster's default amount, replacing what is left; the celebration.
  void CompleteWithDefaultAmount();
  void OnLevelLeft();
  // What the player owned before the lesson, at least the booster it gave;
  // the lesson is over.
  void GiveBackTheStock();
  // Subscribes OnLevelLeft to the level being left or ending; drops both.
  void SubscribeLevelLeft();
  void UnsubscribeLevelLeft();
  void SubscribeUsed();
  void UnsubscribeUsed();
  UIGame* GameUI() const;
  PUUIBehavior* PowerUpPanel() const;

  int step = 0;

 private:
  PUType powerUpType;
  // The player's amount before the lesson, kept while it runs (the record's
  // isActive): a lesson cut short by closing the game gives it back.
  SimpleIntSave* stockBefore = nullptr;
  engine::Weak<UIGame> gameUI;
  engine::Weak<PUUIBehavior> powerUpPanel;
  engine::EventToken unlockedToken = 0;
  engine::EventToken usedToken = 0;
  engine::EventToken levelLeftToken = 0;
  engine::EventToken pageClosedToken = 0;
};

}  // namespace Brakmor
