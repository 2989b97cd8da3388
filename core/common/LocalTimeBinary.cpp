#include "core/common/LocalTimeBinary.h"

#include <ctime>

namespace Brakmor::LocalTimeBinary {
namespace {

using Nrbf::DateTime;

constexpr std::uint64_t LOCAL_MASK = 0x8000000000000000ull;
constexpr std::uint64_t UTC_MASK = 0x4000000000000000ull;
constexpr std::uint64_t TICKS_MASK = 0x3FFFFFFFFFFFFFFFull;
constexpr std::int64_t TICKS_CEILING = 0x4000000000000000ll;
constexpr std::int64_t TICKS_PER_DAY = 864000000000ll;

// The device's offset from UTC, in ticks, at the UTC instant `utcTicks`.
std::int64_t OffsetAtUtc(std::int64_t utcTicks) {
  const std::time_t seconds =
      static_cast<std::time_t>((utcTicks - DateTime::UNIX_EPOCH_TICKS) / DateTime::TICKS_PER_SECOND);
  std::tm local{};
  if (localtime_r(&seconds, &local) == nullptr) return 0;
  return static_cast<std::int64_t>(local.tm_gmtoff) * DateTime::TICKS_PER_SECOND;
}

// The offset in effect at the local reading `localTicks`: the offset at the
// instant it would be in UTC, corrected once with the offset found there.
std::int64_t OffsetAtLocal(std::int64_t localTicks) {
  const std::int64_t guess = OffsetAtUtc(localTicks);
  return OffsetAtUtc(localTicks - guess);
}

}  // namespace

std::int64_t Encode(const DateTime& local) {
  std::int64_t utc = local.ticks - OffsetAtLocal(local.ticks);
  if (utc < 0) utc += TICKS_CEILING;
  return static_cast<std::int64_t>(static_cast<std::uint64_t>(utc) | LOCAL_MASK);
}

std::optional<DateTime> Decode(std::int64_t binary) {
  const auto bits = static_cast<std::uint64_t>(binary);
  std::int64_t ticks = static_cast<std::int64_t>(bits & TICKS_MASK);
  if ((bits & LOCAL_MASK) != 0) {
    if (ticks > TICKS_CEILING - TICKS_PER_DAY) ticks -= TICKS_CEILING;
    ticks += OffsetAtUtc(ticks);
  } else if ((bits & UTC_MASK) != 0) {
    if (ticks > DateTime::MAX_TICKS) return std::nullopt;
    ticks += OffsetAtUtc(ticks);
  }
  if (ticks < 0 || ticks > DateTime::MAX_TICKS) return std::nullopt;
  return DateTime{ticks, DateTime::Kind::Local};
}

}  // namespace Brakmor::LocalTimeBinary
