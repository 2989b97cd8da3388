/*
 * Plays moves on a stage by rules instead of by a running physics simulation. CoversOf decides
 * whether a free hole takes a screw, and LegalMoves, CanMove and Apply all rest on it. Apply works
 * on a copy: it rewrites the pins, then Settle drops or swings the planks whose pins changed and
 * those they were holding up. Copies share one constant geometry, so a board owns just its
 * occupancy, planks, pins and gamble count. Key, LiesLike and Pack serve to recognise, compare and
 * store boards.
 */
#include "game/solver/BoardState.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include <glm/gtc/constants.hpp>

#include "game/solver/PlankSwing.h"

namespace Brakmor {
namespace {

// The game's alignment turn leaves a hole this close to the screw untouched.
constexpr float ALIGNED_ENOUGH = 0.05f;
// A swing smaller than this (radians) frees nothing it rested against.
constexpr float MOVED_ANGLE = 0.01f;
// Bounds the work when planks of a layer keep waking one another; a plank still marked after the
// last pass stays as it lies.
constexpr int MAX_SETTLE_PASSES = 4;

// Folds one value into a running hash. The shifted copies of h make the result depend on order, so
// the same words in another sequence hash differently. For a given h, the steps can be undone
// (xor-shifts and odd multipliers), so two different values never give the same result in one
// step.
std::uint64_t Mix(std::uint64_t h, std::int64_t value) {
  std::uint64_t x = h ^ (static_cast<std::uint64_t>(value) + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2));
  x ^= x >> 30;
  x *= 0xBF58476D1CE4E5B9ull;
  x ^= x >> 27;
  x *= 0x94D049BB133111EBull;
  return x ^ (x >> 31);
}

}  // namespace

BoardState::BoardState(const BoardInput& input)
    : geometry(std::make_shared<StageGeometry>(input)), occupied(input.occupied) {
  // Holes the input gives no occupancy for count as free.
  occupied.resize(input.holes.size(), false);
  pins.assign(static_cast<size_t>(geometry->PlankHoleCount()), NO_PIN);
  const SolverRadii& radii = input.radii;
  for (size_t p = 0; p < input.planks.size(); ++p) {
    Plank plank;
    plank.pose = PlankPose::Of(input.planks[p]);
    planks.push_back(plank);
    const std::span<int> held = PinsOf(static_cast<int>(p));
    // The list is taken over only when it has one entry per plank hole; with any other length the
    // pins are worked out by distance below.
    if (input.planks[p].pins.size() == held.size()) {
      std::copy(input.planks[p].pins.begin(), input.planks[p].pins.end(), held.begin());
      continue;
    }
    for (size_t h = 0; h < input.holes.size(); ++h) {
      if (!occupied[h]) continue;
      // A screw takes at most one hole of a plank, and a hole already held keeps its earlier
      // screw. With the default binding of 0.1, a hole 0.08 from the screw is pinned and one 0.12
      // away is not.
      for (size_t i = 0; i < held.size(); ++i) {
        if (held[i] == NO_PIN &&
            glm::distance(plank.pose.ToWorld(input.planks[p].holeOffsets[i]), input.holes[h]) <= radii.binding) {
          held[i] = static_cast<int>(h);
          break;
        }
      }
    }
  }
  if (input.atRest) {
    for (size_t p = 0; p < planks.size(); ++p) {
      const int plank = static_cast<int>(p);
      if (PinCount(plank) == 0) planks[p].onBoard = false;  // on its way down
      if (PinCount(plank) != 1) continue;
      const glm::vec2 pivot = geometry->Holes()[static_cast<size_t>(PivotOf(plank))];
      // Nothing swings here. A plank with some turn left is just marked blocked, so that Settle
      // can wake it once something near it leaves.
      planks[p].blocked = PlankSwing::TurnToHang(*geometry, plank, planks[p].pose, pivot) != 0.0f;
    }
    return;
  }
  // All planks count as just changed, so the first pass looks at them all; -1 says that no screw
  // left a hole.
  std::vector<bool> dirty(planks.size(), true);
  Settle(dirty, -1);
  // Settling the board as given is no move of anyone's.
  gambles = 0;
}

int BoardState::PlanksLeft() const {
  int left = 0;
  for (const Plank& p : planks) left += p.onBoard ? 1 : 0;
  return left;
}

// All pins lie in one flat array, and a plank owns the slice that starts at its firstHole: with
// firstHole 3 and two holes, entries 3 and 4. The span points into this board, so it must not
// outlive it.
std::span<const int> BoardState::Pins(int plank) const {
  const StageGeometry::Plank& p = geometry->Planks()[static_cast<size_t>(plank)];
  return std::span<const int>(pins).subspan(static_cast<size_t>(p.firstHole), p.holeOffsets.size());
}

std::span<int> BoardState::PinsOf(int plank) {
  const StageGeometry::Plank& p = geometry->Planks()[static_cast<size_t>(plank)];
  return std::span<int>(pins).subspan(static_cast<size_t>(p.firstHole), p.holeOffsets.size());
}

int BoardState::PinCount(int plank) const {
  int n = 0;
  for (int pin : Pins(plank)) n += pin != NO_PIN ? 1 : 0;
  return n;
}

// Marks screws rather than counting pins, so a screw through two planks counts once and a screw
// that holds nothing counts zero.
int BoardState::ScrewsStillPinning() const {
  std::vector<bool> pinning(occupied.size(), false);
  for (size_t p = 0; p < planks.size(); ++p) {
    if (!planks[p].onBoard) continue;
    for (int pin : Pins(static_cast<int>(p))) {
      if (pin != NO_PIN) pinning[static_cast<size_t>(pin)] = true;
    }
  }
  return static_cast<int>(std::count(pinning.begin(), pinning.end(), true));
}

// Gives the first pinned hole's screw, which is the pivot only when the plank has exactly one pin.
// Callers use the result as an index, so the plank must have a pin.
int BoardState::PivotOf(int plank) const {
  for (int pin : Pins(plank)) {
    if (pin != NO_PIN) return pin;
  }
  return NO_PIN;
}

// Does not check that the target itself is free; callers do. After false the list may be half
// filled, so it is to be read only after true.
bool BoardState::CoversOf(int target, std::vector<Cover>& covers) const {
  covers.clear();
  const SolverRadii& radii = geometry->Radii();
  if (geometry->TakesNoScrew(target)) return false;
  const glm::vec2 at = geometry->Holes()[static_cast<size_t>(target)];
  // A screw this close is what a tap there would reach.
  for (int h : geometry->TapReach(target)) {
    if (occupied[static_cast<size_t>(h)]) return false;
  }
  // Starting below layer 0 lets the first covering plank become the front. With no cover the board
  // hole is its own front and the last test passes.
  int frontLayer = -1;
  glm::vec2 front = at;
  std::vector<glm::vec2> holes{at};
  for (size_t p = 0; p < planks.size(); ++p) {
    if (!planks[p].onBoard) continue;
    const int plank = static_cast<int>(p);
    // Holes lie inside the outline, within the plank's reach of its centre.
    if (glm::distance(planks[p].pose.position, at) > geometry->Planks()[p].reach + radii.boardHole + radii.plankHole) {
      continue;
    }
    // The tap's query finds a plank hole overlapping the disc even where the
    // plank's area around it stays clear of the disc.
    int found = -1;
    const PoseFrame frame(planks[p].pose);
    const std::vector<glm::vec2>& offsets = geometry->Planks()[p].holeOffsets;
    for (size_t i = 0; i < offsets.size(); ++i) {
      const glm::vec2 hole = frame.ToWorld(offsets[i]);
      // With the default radii the limit is 0.252 + 0.2 = 0.452: a hole centred 0.45 away overlaps
      // the disc, one at 0.46 does not.
      if (glm::distance(hole, at) >= radii.boardHole + radii.plankHole) continue;
      if (found >= 0) return false;  // two holes of one plank over the disc: the counts differ
      found = static_cast<int>(i);
      holes.push_back(hole);
      const int layer = geometry->Planks()[p].layer;
      if (layer > frontLayer) {
        frontLayer = layer;
        front = hole;
      }
    }
    if (found < 0) {
      if (geometry->DiscTouches(plank, planks[p].pose, at, radii.boardHole)) return false;  // covered without a hole there
      continue;
    }
    covers.push_back({plank, found});
  }
  // Distances are taken from the front hole, not from the board hole. With a binding of 0.1, a
  // front hole 0.09 to the right and a lower one 0.09 to the left both lie near the board hole but
  // 0.18 apart, so the move fails.
  for (const glm::vec2& hole : holes) {
    if (glm::distance(hole, front) > radii.binding) return false;
  }
  return true;
}

bool BoardState::CanMove(BoardMove move) const {
  const int holes = static_cast<int>(occupied.size());
  if (move.from < 0 || move.from >= holes || move.to < 0 || move.to >= holes) return false;
  // This also refuses from == to, since one hole cannot be both filled and free.
  if (!occupied[static_cast<size_t>(move.from)] || occupied[static_cast<size_t>(move.to)]) return false;
  std::vector<Cover> covers;
  return CoversOf(move.to, covers);
}

std::vector<BoardMove> BoardState::LegalMoves() const {
  std::vector<BoardMove> moves;
  std::vector<Cover> covers;
  for (size_t to = 0; to < occupied.size(); ++to) {
    // Whether a target is open does not depend on which screw comes, so it is tested once and then
    // paired with all screws: 3 open targets and 5 screws give 15 moves. The screw to be moved is
    // still in place for the test.
    if (occupied[to] || !CoversOf(static_cast<int>(to), covers)) continue;
    for (size_t from = 0; from < occupied.size(); ++from) {
      if (occupied[from]) moves.push_back({static_cast<int>(from), static_cast<int>(to)});
    }
  }
  return moves;
}

BoardState BoardState::Apply(BoardMove move) const {
  BoardState next = *this;
  std::vector<Cover> covers;
  // Must run on the board before the move, as the target would count as filled afterwards. The
  // result is not looked at, which is why the move has to be legal.
  CoversOf(move.to, covers);
  std::vector<bool> dirty(planks.size(), false);
  next.occupied[static_cast<size_t>(move.from)] = false;
  next.occupied[static_cast<size_t>(move.to)] = true;
  for (size_t p = 0; p < next.planks.size(); ++p) {
    for (int& pin : next.PinsOf(static_cast<int>(p))) {
      if (pin == move.from) {
        pin = NO_PIN;
        dirty[p] = true;
      }
    }
  }
  const glm::vec2 at = geometry->Holes()[static_cast<size_t>(move.to)];
  for (const Cover& cover : covers) {
    Plank& plank = next.planks[static_cast<size_t>(cover.plank)];
    // Counted after the old pins are released, so a plank held by the moved screw and one other
    // can turn now. With no pin left there is no pivot, and with two or more it cannot turn; both
    // take the new pin as they lie.
    if (next.PinCount(cover.plank) == 1) {
      // Turn about the one screw it hangs on until the new hole lies under the target.
      const glm::vec2 pivot = geometry->Holes()[static_cast<size_t>(next.PivotOf(cover.plank))];
      const glm::vec2 hole = geometry->HoleWorld(cover.plank, cover.hole, plank.pose);
      if (glm::distance(hole, at) >= ALIGNED_ENOUGH) {
        const glm::vec2 a = hole - pivot, b = at - pivot;
        // The cross and dot products give the signed angle from a to b: a = (1, 0) and b = (0, 1)
        // give atan2(1, 0), a quarter turn counter-clockwise.
        plank.pose = plank.pose.TurnedAbout(pivot, std::atan2(a.x * b.y - a.y * b.x, glm::dot(a, b)));
      }
    }
    next.PinsOf(cover.plank)[static_cast<size_t>(cover.hole)] = move.to;
    dirty[static_cast<size_t>(cover.plank)] = true;
  }
  next.Settle(dirty, move.from);
  return next;
}

void BoardState::Settle(std::vector<bool>& dirty, int freedHole) {
  // Copied before anything is woken, so only planks whose own pins changed can count as gambles;
  // woken ones merely swing on.
  std::vector<bool> letGo = dirty;
  for (size_t p = 0; p < planks.size(); ++p) {
    const int plank = static_cast<int>(p);
    // Falls come before all swings, so that a plank on its way down is no obstacle to the others.
    if (planks[p].onBoard && dirty[p] && PinCount(plank) == 0) {
      planks[p].onBoard = false;
      WakeBlockedBeside(plank, dirty);
    }
  }
  if (freedHole >= 0) {
    const glm::vec2 freed = geometry->Holes()[static_cast<size_t>(freedHole)];
    for (size_t p = 0; p < planks.size(); ++p) {
      if (!planks[p].onBoard || !planks[p].blocked) continue;
      const glm::vec2 pivot = geometry->Holes()[static_cast<size_t>(PivotOf(static_cast<int>(p)))];
      // The farthest the plank can reach while turning about its pivot. With the centre 1.0 from
      // the pivot, a plank reach of 1.5 and a screw radius of 0.18, a freed hole nearer than 2.68
      // wakes it.
      const float reach = glm::distance(planks[p].pose.position, pivot) + geometry->Planks()[p].reach;
      if (glm::distance(freed, pivot) < reach + geometry->Radii().screw) dirty[p] = true;
    }
  }
  // Each pass settles planks in order; one that moves may free a blocked
  // plank before it, which the next pass lets swing on.
  for (int pass = 0; pass < MAX_SETTLE_PASSES; ++pass) {
    bool any = false;
    for (size_t p = 0; p < planks.size(); ++p) {
      if (!dirty[p]) continue;
      // Cleared before the swing, so that a plank moving later in this pass can mark it again for
      // the next one.
      dirty[p] = false;
      const int plank = static_cast<int>(p);
      if (!planks[p].onBoard || PinCount(plank) != 1) {
        planks[p].blocked = false;
        continue;
      }
      const PlankPose before = planks[p].pose;
      SwingToRest(plank, letGo[p]);
      // A second swing in a later pass must not count the same gamble again.
      letGo[p] = false;
      if (std::abs(planks[p].pose.angle - before.angle) > MOVED_ANGLE) {
        WakeBlockedBeside(plank, dirty);
        any = true;
      }
    }
    if (!any) break;
  }
}

// Only planks of the same layer are marked, matching the obstacles SwingToRest gathers: planks of
// other layers do not stop each other.
void BoardState::WakeBlockedBeside(int moved, std::vector<bool>& dirty) const {
  const int layer = geometry->Planks()[static_cast<size_t>(moved)].layer;
  for (size_t p = 0; p < planks.size(); ++p) {
    if (static_cast<int>(p) != moved && planks[p].onBoard && planks[p].blocked &&
        geometry->Planks()[p].layer == layer) {
      dirty[p] = true;
    }
  }
}

void BoardState::SwingToRest(int plank, bool letGo) {
  const int pivotHole = PivotOf(plank);
  const glm::vec2 pivot = geometry->Holes()[static_cast<size_t>(pivotHole)];
  Plank& hanging = planks[static_cast<size_t>(plank)];
  hanging.blocked = false;
  // The model keeps it where it is; the game's push may turn it anywhere.
  if (letGo && PlankSwing::SpinsFreely(*geometry, plank, hanging.pose, pivot)) ++gambles;
  // Already hanging straight: it stays unblocked and the obstacles need not be gathered.
  if (PlankSwing::TurnToHang(*geometry, plank, hanging.pose, pivot) == 0.0f) return;
  PlankSwing::Obstacles obstacles;
  // Screws stop a plank whatever its layer. Its own pivot is left out, because the plank lies over
  // that screw from the start.
  for (size_t h = 0; h < occupied.size(); ++h) {
    if (occupied[h] && static_cast<int>(h) != pivotHole) obstacles.screws.push_back(geometry->Holes()[h]);
  }
  const int layer = geometry->Planks()[static_cast<size_t>(plank)].layer;
  for (size_t p = 0; p < planks.size(); ++p) {
    if (static_cast<int>(p) != plank && planks[p].onBoard && geometry->Planks()[p].layer == layer) {
      obstacles.planks.emplace_back(static_cast<int>(p), planks[p].pose);
    }
  }
  // Both ways round must start from the same pose, and hanging.pose is overwritten next.
  const PlankPose from = hanging.pose;
  hanging.pose = PlankSwing::RestPose(*geometry, plank, from, pivot, obstacles);
  if (letGo && PlankSwing::Balanced(*geometry, plank, from, pivot)) {
    const PlankPose other = PlankSwing::RestPose(*geometry, plank, from, pivot, obstacles, PlankSwing::Way::LongWayRound);
    // The remainder folds the difference into half a turn either way, so rest angles of 3.1 and
    // -3.1 count as about 0.08 apart, not 6.2.
    const float apart = std::remainder(other.angle - hanging.pose.angle, 2 * glm::pi<float>());
    if (std::abs(apart) > MOVED_ANGLE) ++gambles;
  }
  // Turn still left after the swing means an obstacle stopped it; Settle looks for this flag when
  // something leaves or moves.
  hanging.blocked = PlankSwing::TurnToHang(*geometry, plank, hanging.pose, pivot) != 0.0f;
}

// The gamble count and the blocked flags are left out, so boards that differ only in those share a
// key.
std::uint64_t BoardState::Key() const {
  std::uint64_t h = 0;
  // The occupancy 64 holes at a time.
  for (size_t i = 0; i < occupied.size(); i += 64) {
    std::uint64_t bits = 0;
    for (size_t b = 0; b < 64 && i + b < occupied.size(); ++b) bits |= static_cast<std::uint64_t>(occupied[i + b]) << b;
    h = Mix(h, static_cast<std::int64_t>(bits));
  }
  // Per plank one word for where it lies and one per four pins: whether it is
  // on the board (bit 0), its turn in quarter degrees (11 bits) and its place
  // in hundredths (24 bits a coordinate, ample for any board); pins 16 bits
  // each. A plank gone from the board is a 0.
  constexpr float QUARTER_DEGREES = 720.0f / glm::pi<float>();
  constexpr std::uint64_t COORDINATE = (1u << 24) - 1;
  for (size_t i = 0; i < planks.size(); ++i) {
    const Plank& p = planks[i];
    if (!p.onBoard) {
      h = Mix(h, 0);
      continue;
    }
    // Brings equal directions to one number: minus a quarter turn gives -360, then 1080, the same
    // as three quarters of a turn.
    long turn = std::lround(p.pose.angle * QUARTER_DEGREES) % 1440;
    if (turn < 0) turn += 1440;
    // The mask keeps negative places within their 24 bits: -1.5 becomes -150, stored as 16777066.
    // Unmasked, its high bits would spill over the neighbouring fields.
    const auto x = static_cast<std::uint64_t>(std::lround(p.pose.position.x * 100.0f)) & COORDINATE;
    const auto y = static_cast<std::uint64_t>(std::lround(p.pose.position.y * 100.0f)) & COORDINATE;
    h = Mix(h, static_cast<std::int64_t>(1u | static_cast<std::uint64_t>(turn) << 1 | x << 12 | y << 36));
    const std::span<const int> held = Pins(static_cast<int>(i));
    for (size_t k = 0; k < held.size(); k += 4) {
      std::uint64_t word = 0;
      for (size_t b = 0; b < 4 && k + b < held.size(); ++b) {
        // Narrowing to 16 bits first turns NO_PIN into 65535; widened straight from -1 it would
        // set the bits of the pins after it too.
        word |= static_cast<std::uint64_t>(static_cast<std::uint16_t>(held[k + b])) << (16 * b);
      }
      h = Mix(h, static_cast<std::int64_t>(word));
    }
  }
  return h;
}

bool BoardState::LiesLike(const BoardState& other, float poseSlack, float angleSlack) const {
  if (occupied != other.occupied) return false;
  // A reading of the live board leaves out the planks that are gone, so
  // planks pair up in order among those still on the board.
  size_t j = 0;
  // Here planks 0 and 2 still on the board pair with planks 0 and 1 of a reading that lists just
  // those two.
  for (size_t i = 0; i < planks.size(); ++i) {
    if (!planks[i].onBoard) continue;
    while (j < other.planks.size() && !other.planks[j].onBoard) ++j;
    if (j == other.planks.size()) return false;
    const StageGeometry::Plank& a = geometry->Planks()[i];
    const StageGeometry::Plank& b = other.geometry->Planks()[j];
    const std::span<const int> pinsA = Pins(static_cast<int>(i)), pinsB = other.Pins(static_cast<int>(j));
    // This form of std::equal also compares the lengths, so planks with different hole counts do
    // not match.
    if (a.type != b.type || a.layer != b.layer || !std::equal(pinsA.begin(), pinsA.end(), pinsB.begin(), pinsB.end())) {
      return false;
    }
    const PlankPose& poseA = planks[i].pose;
    const PlankPose& poseB = other.planks[j].pose;
    if (glm::distance(poseA.position, poseB.position) > poseSlack ||
        std::abs(std::remainder(poseA.angle - poseB.angle, 2 * glm::pi<float>())) > angleSlack) {
      return false;
    }
    ++j;
  }
  while (j < other.planks.size() && !other.planks[j].onBoard) ++j;
  // A plank left over in the other board has no partner here, so the boards differ.
  return j == other.planks.size();
}

// Packed: the gambles, then per plank its flags and pose, then every pin as
// 16 bits, then the occupancy as bits.
size_t BoardState::PackedSize() const {
  // Five planks with 12 holes in all on a stage of 10 board holes take 4 + 5 × 13 + 24 + 2 = 95
  // bytes.
  return sizeof(std::int32_t) + planks.size() * (1 + 3 * sizeof(float)) + pins.size() * sizeof(std::int16_t) +
         (occupied.size() + 7) / 8;
}

// Copies bytes with memcpy because the one-byte flags leave the floats after them unaligned. The
// order written here must match Unpack, and board hole indexes must fit 16 signed bits.
void BoardState::Pack(std::uint8_t* out) const {
  const auto put = [&out](const void* value, size_t size) {
    std::memcpy(out, value, size);
    out += size;
  };
  const std::int32_t g = gambles;
  put(&g, sizeof g);
  for (const Plank& p : planks) {
    const std::uint8_t flags = static_cast<std::uint8_t>((p.onBoard ? 1 : 0) | (p.blocked ? 2 : 0));
    put(&flags, 1);
    put(&p.pose.position.x, sizeof(float));
    put(&p.pose.position.y, sizeof(float));
    put(&p.pose.angle, sizeof(float));
  }
  for (int pin : pins) {
    const std::int16_t small = static_cast<std::int16_t>(pin);
    put(&small, sizeof small);
  }
  for (size_t i = 0; i < occupied.size(); i += 8) {
    std::uint8_t bits = 0;
    for (size_t b = 0; b < 8 && i + b < occupied.size(); ++b) bits |= static_cast<std::uint8_t>(occupied[i + b] ? 1u << b : 0u);
    put(&bits, 1);
  }
}

// The counts come from this board's own vectors and not from the bytes, and the geometry stays as
// it is. The input must hold PackedSize() bytes.
void BoardState::Unpack(const std::uint8_t* in) {
  const auto get = [&in](void* value, size_t size) {
    std::memcpy(value, in, size);
    in += size;
  };
  std::int32_t g = 0;
  get(&g, sizeof g);
  gambles = g;
  for (Plank& p : planks) {
    std::uint8_t flags = 0;
    get(&flags, 1);
    p.onBoard = (flags & 1) != 0;
    p.blocked = (flags & 2) != 0;
    get(&p.pose.position.x, sizeof(float));
    get(&p.pose.position.y, sizeof(float));
    get(&p.pose.angle, sizeof(float));
  }
  for (int& pin : pins) {
    // Read back as a signed value, so that NO_PIN returns as -1.
    std::int16_t small = 0;
    get(&small, sizeof small);
    pin = small;
  }
  for (size_t i = 0; i < occupied.size(); i += 8) {
    std::uint8_t bits = 0;
    get(&bits, 1);
    // Bit b of byte i / 8 is hole i + b, so hole 10 is bit 2 of the second byte; spare bits in the
    // last byte are skipped.
    for (size_t b = 0; b < 8 && i + b < occupied.size(); ++b) occupied[i + b] = (bits >> b & 1u) != 0;
  }
}

}  // namespace Brakmor
