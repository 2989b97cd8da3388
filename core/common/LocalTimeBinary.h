#pragma once
// A local date and time in the 64-bit form .NET's DateTime.ToBinary gives a
// local time: bit 63 set, the low 62 bits the same instant in UTC as ticks
// (negative UTC ticks, just after 0001-01-01 local east of Greenwich, wrap
// below 2^62). Decoding converts back to the device's local time, so a file
// read in another time zone keeps the instant, not the wall-clock reading.
#include <cstdint>
#include <optional>

#include "core/nrbf/DateTime.h"

namespace Brakmor::LocalTimeBinary {

std::int64_t Encode(const Nrbf::DateTime& local);
// The local time the value stands for: local values as above, UTC values
// (bit 62) converted to local, unspecified values taken as they are; nothing
// when the ticks are outside the range a date can hold.
std::optional<Nrbf::DateTime> Decode(std::int64_t binary);

}  // namespace Brakmor::LocalTimeBinary
