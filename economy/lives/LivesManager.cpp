/*
 * Runs the lives on one shared state: the current manager, its settings, the save record and the
 * registered displays. Start brings the record up to date and then starts the infinite-lives
 * routine, the restoration routine or neither. Both routines read the clock each tick and push
 * times to the displays, while count changes go through SetLifes, which stores, asks for a save
 * and refreshes. The record's `date` means something different to each routine, so they must not
 * run side by side.
 */
#include "economy/lives/LivesManager.h"

#include <algorithm>

#include "core/common/GameClock.h"
#include "core/save/SaveController.h"
#include "core/tween/Tween.h"
#include "economy/lives/ILivesPanel.h"
#include "economy/lives/LivesIndicator.h"
#include "engine/log/Log.h"

namespace Brakmor {
namespace {

// Outlives any single manager, so displays can register before one has started. The pointers are
// borrowed; counters and panels have to take themselves out of the lists.
struct State {
  LivesManager* instance = nullptr;
  const LivesData* data = nullptr;
  LivesSave* save = nullptr;
  engine::RoutineHandle livesRoutine;
  engine::RoutineHandle infiniteRoutine;
  std::vector<LivesIndicator*> indicators;
  std::vector<ILivesPanel*> panels;
};

State& S() {
  static State state;
  return state;
}

// Guards access to `save` and `data`, which are null without a running manager.
bool Ready() { return S().instance != nullptr && S().save != nullptr; }

double Duration() { return static_cast<double>(S().data->oneLifeRestorationDuration); }

// Seconds into the running restoration interval: negative while the clock
// stands before its start (it was set back).
double Elapsed(const Nrbf::DateTime& now) { return GameClock::SecondsBetween(S().save->date, now); }

// A clock set back makes the wait longer than one interval.
TimeSpan Remaining(double elapsed) { return TimeSpan::FromSeconds(std::max(Duration() - elapsed, 0.0)); }

void Stop(engine::RoutineHandle& handle) {
  if (handle) Tween::StopCustomCoroutine(handle);
  handle = {};
}

// Init has to come first, since a counter ignores counts until it has its settings. The time to
// the next life is left to the running routine, which writes it at its next tick.
void UpdateIndicator(LivesIndicator& indicator) {
  indicator.Init(*S().data);
  indicator.SetLivesCount(LivesManager::Lives());
  indicator.SetInfinite(S().save->infiniteLives);
  if (LivesManager::IsMaxLives() && !S().save->infiniteLives) indicator.FullText();
}

}  // namespace

int LivesManager::Lives() { return Ready() ? S().save->livesCount : 0; }

Nrbf::DateTime LivesManager::LivesDate() { return Ready() ? S().save->date : Nrbf::DateTime{}; }

void LivesManager::SetLivesDate(const Nrbf::DateTime& date) {
  if (!Ready()) return;
  S().save->date = date;
  MarkChanged();
}

bool LivesManager::IsMaxLives() { return Ready() && Lives() == S().data->maxLivesCount; }

bool LivesManager::IsInfinite() { return Ready() && S().save->infiniteLives; }

const LivesData* LivesManager::Data() { return Ready() ? S().data : nullptr; }

bool LivesManager::IsRestoring() { return static_cast<bool>(S().livesRoutine); }

void LivesManager::Start() {
  State& s = S();
  s.instance = this;
  s.data = data;
  s.save = SaveController::GetSaveObject<LivesSave>(LivesSave::SAVE_NAME);
  if (s.save == nullptr) {
    engine::Log::Error("[Lives]: The lives record can't be read: the save isn't loaded.");
    // Makes Ready false again, so the static operations do nothing without a record.
    s.instance = nullptr;
    return;
  }
  // Comes before the choice of routine below: it may give lives back or end an infinite period
  // that ran out while the game was closed.
  s.save->Init(*data, GameClock::Now());
  MarkChanged();
  SetLifes(Lives());
  if (s.save->infiniteLives) {
    s.infiniteRoutine = Tween::InvokeCoroutine(InfiniteLivesRoutine());
  } else if (Lives() < data->maxLivesCount) {
    s.livesRoutine = Tween::InvokeCoroutine(RestorationRoutine());
  } else {
    ShowFull();
  }
}

void LivesManager::OnDestroy() {
  State& s = S();
  // A newer manager may have taken over the state; destroying the old one must not stop it.
  if (s.instance != this) return;
  Stop(s.livesRoutine);
  Stop(s.infiniteRoutine);
  s.instance = nullptr;
  s.save = nullptr;
  s.data = nullptr;
}

void LivesManager::AddLife() {
  if (Ready() && Lives() < S().data->maxLivesCount) SetLifes(Lives() + 1);
}

void LivesManager::RemoveLife() {
  if (!Ready() || S().save->infiniteLives) return;
  SetLifes(std::max(Lives() - 1, 0));
  // Only the first life spent starts an interval; later ones leave `date` alone, so the wait in
  // progress isn't lost. With 1200 s, lives spent at 12:00 and 12:10 come back at 12:20 and 12:40.
  if (!S().livesRoutine) {
    SetLivesDate(GameClock::Now());
    S().livesRoutine = Tween::InvokeCoroutine(RestorationRoutine());
  }
}

// Starts no restoration when it lowers the count; RemoveLife does that.
void LivesManager::SetLifes(int value) {
  State& s = S();
  if (!Ready()) return;
  s.save->livesCount = value;
  MarkChanged();
  for (LivesIndicator* indicator : s.indicators) {
    indicator->SetLivesCount(Lives());
    indicator->SetInfinite(s.save->infiniteLives);
  }
  for (ILivesPanel* panel : s.panels) panel->SetLivesCount(value);
}

void LivesManager::StartInfiniteLives(float durationSeconds) {
  if (S().instance != nullptr) S().instance->InfiniteLives(durationSeconds);
}

void LivesManager::InfiniteLives(float durationSeconds) {
  State& s = S();
  if (!Ready()) return;
  // Set before SetLifes, which passes the flag on to the counters.
  s.save->infiniteLives = true;
  s.save->infiniteLivesDuration = durationSeconds;
  // From here `date` is the period's end. A new grant replaces a running one rather than adding to
  // it: 60 minutes granted with 40 left end 60 minutes from now.
  s.save->date = GameClock::AddSeconds(GameClock::Now(), durationSeconds);
  SetLifes(s.data->maxLivesCount);
  // The restoration would read the new `date` as the start of an interval.
  Stop(s.livesRoutine);
  Stop(s.infiniteRoutine);
  s.infiniteRoutine = Tween::InvokeCoroutine(InfiniteLivesRoutine());
}

// Lives come from the clock, not from counted ticks, so a late tick delays a life on screen but
// doesn't shift the schedule.
engine::Routine LivesManager::RestorationRoutine() {
  while (Ready()) {
    State& s = S();
    if (Lives() >= s.data->maxLivesCount) {
      ShowFull();
      // RemoveLife and IsRestoring take a set handle for a running wait, so it is cleared before
      // the routine ends.
      s.livesRoutine = {};
      co_return;
    }
    const Nrbf::DateTime now = GameClock::Now();
    // A restoration keeps its place in the schedule (the next interval
    // begins where the last one ended), so a clock moved forward and back
    // again finds the lives where the schedule has them.
    if (s.save->CatchUp(*s.data, now)) {
      SetLifes(Lives());
      // Goes back to the full branch above, which shows the full text and ends the routine.
      if (Lives() >= s.data->maxLivesCount) continue;
    }
    // With 1200 s, 300 s into the interval leave 900 s (15:00); a clock standing 600 s before its
    // start leaves 1800 s (30:00).
    const TimeSpan remaining = Remaining(Elapsed(now));
    for (LivesIndicator* indicator : s.indicators) indicator->SetDuration(remaining);
    for (ILivesPanel* panel : s.panels) panel->SetTime(s.data->DurationText(remaining));
    co_await engine::WaitSeconds{TICK};
  }
}

engine::Routine LivesManager::InfiniteLivesRoutine() {
  while (Ready()) {
    State& s = S();
    const Nrbf::DateTime now = GameClock::Now();
    s.save->HoldInfiniteEnd(now);
    if (now.ticks >= s.save->date.ticks) break;
    const TimeSpan left = TimeSpan::FromSeconds(GameClock::SecondsBetween(now, s.save->date));
    for (LivesIndicator* indicator : s.indicators) indicator->SetDuration(left);
    co_await engine::WaitSeconds{TICK};
  }
  // The loop also ends when the manager is gone, and then there is no record to write to.
  if (!Ready()) co_return;
  State& s = S();
  // Cleared before SetLifes, so the counters swap the infinity sign for the count.
  s.save->infiniteLives = false;
  s.infiniteRoutine = {};
  SetLifes(s.data->maxLivesCount);
  // The restoration has nothing to do at a full count: it ends at once.
  ShowFull();
  // With no handle set, the next RemoveLife moves `date`, which still holds the period's end, to
  // now and starts a new wait.
  s.livesRoutine = {};
}

void LivesManager::ShowFull() {
  State& s = S();
  for (LivesIndicator* indicator : s.indicators) indicator->FullText();
  for (ILivesPanel* panel : s.panels) panel->SetTime(s.data->fullText);
}

void LivesManager::MarkChanged() { SaveController::MarkAsSaveIsRequired(); }

void LivesManager::AddIndicator(LivesIndicator& indicator) {
  State& s = S();
  if (std::find(s.indicators.begin(), s.indicators.end(), &indicator) != s.indicators.end()) return;
  s.indicators.push_back(&indicator);
  if (Ready()) {
    UpdateIndicator(indicator);
    return;
  }
  // The counter may be destroyed before the next frame, so it is held weakly.
  engine::Weak<LivesIndicator> weak(&indicator);
  Tween::NextFrame([weak] {
    if (LivesIndicator* later = weak.Get(); later != nullptr && Ready()) UpdateIndicator(*later);
  });
}

// A counter that is disabled and then destroyed calls this twice; the second call finds nothing to
// erase.
void LivesManager::RemoveIndicator(LivesIndicator& indicator) { std::erase(S().indicators, &indicator); }

void LivesManager::AddPanel(ILivesPanel& panel) {
  State& s = S();
  if (std::find(s.panels.begin(), s.panels.end(), &panel) != s.panels.end()) return;
  s.panels.push_back(&panel);
  if (Ready()) {
    panel.SetLivesCount(Lives());
    return;
  }
  // A panel cannot be watched for destruction: it removes itself when disabled.
  Tween::NextFrame([&panel] {
    const auto& panels = S().panels;
    // Only the address is compared until the panel is found still registered.
    if (Ready() && std::find(panels.begin(), panels.end(), &panel) != panels.end()) panel.SetLivesCount(Lives());
  });
}

void LivesManager::RemovePanel(ILivesPanel& panel) { std::erase(S().panels, &panel); }

TimeSpan LivesManager::TimeLeft() {
  if (!Ready()) return {};
  const Nrbf::DateTime now = GameClock::Now();
  // Asked before IsMaxLives, because a period also holds the count at the maximum and would
  // otherwise read as zero time left.
  if (S().save->infiniteLives) {
    S().save->HoldInfiniteEnd(now);
    return TimeSpan::FromSeconds(std::max(0.0, GameClock::SecondsBetween(now, S().save->date)));
  }
  if (IsMaxLives()) return {};
  return Remaining(Elapsed(now));
}

std::string LivesManager::DurationText() {
  if (!Ready()) return "";
  if (!S().save->infiniteLives && IsMaxLives()) return S().data->fullText;
  return S().data->DurationText(TimeLeft());
}

}  // namespace Brakmor
