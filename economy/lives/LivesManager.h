#pragma once
// The lives: how many the player holds (at most maxLivesCount), the clock
// that gives a spent one back after oneLifeRestorationDuration, also while
// the game is closed, and infinite-lives periods. Keeps every registered
// lives counter and add-lives panel up to date.
//
// One component in the game scene; its operations are static. Dates are the
// game's local time (GameClock). Every change of the record asks for a save.
#include <string>
#include <vector>

#include "core/common/TimeSpan.h"
#include "economy/lives/LivesData.h"
#include "economy/lives/LivesSave.h"
#include "engine/objects/Component.h"
#include "engine/routines/Routine.h"

namespace Brakmor {

class ILivesPanel;
class LivesIndicator;

class LivesManager final : public engine::Component {
 public:
  // Seconds of game time between two looks at the clock.
  static constexpr float TICK = 0.25f;

  // `data` must outlive the component.
  explicit LivesManager(const LivesData& data) : data(&data) {}

  static int Lives();
  static Nrbf::DateTime LivesDate();
  static void SetLivesDate(const Nrbf::DateTime& date);
  static bool IsMaxLives();
  static bool IsInfinite();
  // The settings of the running manager; nullptr before it starts.
  static const LivesData* Data();

  static void AddLife();
  static void RemoveLife();
  // Sets the count as given (no clamping) and refreshes every display.
  static void SetLifes(int value);
  static void StartInfiniteLives(float durationSeconds);
  void InfiniteLives(float durationSeconds);

  static void AddLifeDev() { AddLife(); }
  static void RemoveLifeDev() { RemoveLife(); }

  static void AddIndicator(LivesIndicator& indicator);
  static void RemoveIndicator(LivesIndicator& indicator);
  static void AddPanel(ILivesPanel& panel);
  static void RemovePanel(ILivesPanel& panel);

  // Until the next life (restoring) or the end of the period (infinite);
  // zero when the lives are full. Read from the clock now.
  static TimeSpan TimeLeft();
  // The text a counter's time label shows now: the full text, or TimeLeft
  // in the short or the long format.
  static std::string DurationText();
  static bool IsRestoring();

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  static engine::Routine RestorationRoutine();
  static engine::Routine InfiniteLivesRoutine();
  static void ShowFull();
  static void MarkChanged();

  const LivesData* data;
};

}  // namespace Brakmor
