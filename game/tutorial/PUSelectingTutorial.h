#pragma once
// The script of the boosters that are selected first and then applied to
// the board (remove a plank, add a hole, remove a screw). The countdown is
// held from the start. Tapping the lit button selects the booster: the
// dimming goes and a second instruction says where to tap on the board;
// unselecting it brings the lit button back. Using it ends the tutorial.
#include <string>

#include "game/tutorial/BoosterTutorial.h"

namespace Brakmor {

class PUSelectingTutorial : public BoosterTutorial {
 public:
  // The board height the second instruction stands at when nothing of the
  // stage lies there.
  static constexpr float SECOND_MESSAGE_HEIGHT = 5.2f;

  std::string secondMessage;

  void StartTutorial() override;
  bool IsPUUsed() const { return isPUUsed; }

 protected:
  PUSelectingTutorial(TutorialID id, PUType type, std::string firstMessage, std::string secondMessage)
      : BoosterTutorial(id, type, std::move(firstMessage)), secondMessage(std::move(secondMessage)) {}

  void OnPUUsed(PUType type) override;
  void Unsubscribe() override;

 private:
  void OnSelectStateChanged(bool selected);
  // The board height for the second instruction: the nearest to the designed
  // one where the box hides no screw, hole or plank, between the page's top
  // bar and the booster bar.
  float SecondMessageHeight() const;

  bool isPUUsed = false;
  engine::Weak<engine::Component> selectedBehavior;  // whose SelectStateChanged is heard
  engine::EventToken selectToken = 0;
};

}  // namespace Brakmor
