#pragma once
// The game's local date and time: the device's clock, shifted by the
// development offset (--clock-offset), so a run can stand for "25 minutes
// later". Everything that reads the wall clock for game rules (the lives)
// reads it here. Tests pin the device clock to a date of their choice.
#include <optional>

#include "core/nrbf/DateTime.h"

namespace Brakmor {

class GameClock {
 public:
  // Local time, kind Local: the device's (or the pinned) clock plus the offset.
  static Nrbf::DateTime Now();

  static void SetOffset(double seconds);
  static double Offset();

  // Stands `local` in for the device's clock (nullopt: the device's again).
  static void Pin(std::optional<Nrbf::DateTime> local);

  // Seconds from `from` to `to` (negative when `to` is earlier).
  static double SecondsBetween(const Nrbf::DateTime& from, const Nrbf::DateTime& to);
  // `date` moved by `seconds`, held inside the range a date can hold.
  static Nrbf::DateTime AddSeconds(const Nrbf::DateTime& date, double seconds);
};

}  // namespace Brakmor
