#include "game/solver/BoardState.h"

#include <cmath>

#include "game/solver/PlankSwing.h"

namespace Brakmor {
namespace {

constexpr float PI = 3.14159265358979f;
// The game's alignment turn leaves a hole this close to the screw untouched.
constexpr float ALIGNED_ENOUGH = 0.05f;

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
  occupied.resize(input.holes.size(), false);
  const SolverRadii& radii = input.radii;
  for (size_t p = 0; p < input.planks.size(); ++p) {
    Plank plank;
    plank.pose = {input.planks[p].position, input.planks[p].rotationDegrees * PI / 180.0f};
    plank.pins.assign(input.planks[p].holeOffsets.size(), NO_PIN);
    for (size_t h = 0; h < input.holes.size(); ++h) {
      if (!occupied[h]) continue;
      for (size_t i = 0; i < plank.pins.size(); ++i) {
        if (plank.pins[i] == NO_PIN &&
            glm::distance(plank.pose.ToWorld(input.planks[p].holeOffsets[i]), input.holes[h]) <= radii.binding) {
          plank.pins[i] = static_cast<int>(h);
          break;
        }
      }
    }
    planks.push_back(std::move(plank));
  }
  Settle(std::vector<bool>(planks.size(), true));
}

int BoardState::PlanksLeft() const {
  int left = 0;
  for (const Plank& p : planks) left += p.onBoard ? 1 : 0;
  return left;
}

int BoardState::PinCount(int plank) const {
  int n = 0;
  for (int pin : planks[static_cast<size_t>(plank)].pins) n += pin != NO_PIN ? 1 : 0;
  return n;
}

int BoardState::PivotOf(int plank) const {
  for (int pin : planks[static_cast<size_t>(plank)].pins) {
    if (pin != NO_PIN) return pin;
  }
  return NO_PIN;
}

bool BoardState::CoversOf(int target, std::vector<Cover>& covers) const {
  covers.clear();
  const SolverRadii& radii = geometry->Radii();
  const glm::vec2 at = geometry->Holes()[static_cast<size_t>(target)];
  for (size_t h = 0; h < occupied.size(); ++h) {
    // A screw this close is what a tap there would reach.
    if (occupied[h] && glm::distance(geometry->Holes()[h], at) < radii.boardHole + radii.screw) return false;
  }
  int frontLayer = -1;
  glm::vec2 front = at;
  std::vector<glm::vec2> holes{at};
  for (size_t p = 0; p < planks.size(); ++p) {
    if (!planks[p].onBoard) continue;
    const int plank = static_cast<int>(p);
    if (!geometry->DiscTouches(plank, planks[p].pose, at, radii.boardHole)) continue;
    int found = -1;
    for (size_t i = 0; i < planks[p].pins.size(); ++i) {
      const glm::vec2 hole = geometry->HoleWorld(plank, static_cast<int>(i), planks[p].pose);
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
    if (found < 0) return false;  // a plank covers the disc without a hole there
    covers.push_back({plank, found});
  }
  for (const glm::vec2& hole : holes) {
    if (glm::distance(hole, front) > radii.binding) return false;
  }
  return true;
}

bool BoardState::CanMove(BoardMove move) const {
  const int holes = static_cast<int>(occupied.size());
  if (move.from < 0 || move.from >= holes || move.to < 0 || move.to >= holes) return false;
  if (!occupied[static_cast<size_t>(move.from)] || occupied[static_cast<size_t>(move.to)]) return false;
  std::vector<Cover> covers;
  return CoversOf(move.to, covers);
}

std::vector<BoardMove> BoardState::LegalMoves() const {
  std::vector<BoardMove> moves;
  std::vector<Cover> covers;
  for (size_t to = 0; to < occupied.size(); ++to) {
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
  CoversOf(move.to, covers);
  std::vector<bool> touched(planks.size(), false);
  next.occupied[static_cast<size_t>(move.from)] = false;
  next.occupied[static_cast<size_t>(move.to)] = true;
  for (size_t p = 0; p < next.planks.size(); ++p) {
    for (int& pin : next.planks[p].pins) {
      if (pin == move.from) {
        pin = NO_PIN;
        touched[p] = true;
      }
    }
  }
  const glm::vec2 at = geometry->Holes()[static_cast<size_t>(move.to)];
  for (const Cover& cover : covers) {
    Plank& plank = next.planks[static_cast<size_t>(cover.plank)];
    if (next.PinCount(cover.plank) == 1) {
      // Turn about the one screw it hangs on until the new hole lies under the target.
      const glm::vec2 pivot = geometry->Holes()[static_cast<size_t>(next.PivotOf(cover.plank))];
      const glm::vec2 hole = geometry->HoleWorld(cover.plank, cover.hole, plank.pose);
      if (glm::distance(hole, at) >= ALIGNED_ENOUGH) {
        const glm::vec2 a = hole - pivot, b = at - pivot;
        plank.pose = plank.pose.TurnedAbout(pivot, std::atan2(a.x * b.y - a.y * b.x, glm::dot(a, b)));
      }
    }
    plank.pins[static_cast<size_t>(cover.hole)] = move.to;
    touched[static_cast<size_t>(cover.plank)] = true;
  }
  next.Settle(touched);
  return next;
}

void BoardState::Settle(const std::vector<bool>& touched) {
  for (size_t p = 0; p < planks.size(); ++p) {
    if (planks[p].onBoard && touched[p] && PinCount(static_cast<int>(p)) == 0) planks[p].onBoard = false;
  }
  // Every hanging plank, not only the touched ones: one that rested against
  // a screw or plank that has just gone swings on.
  for (size_t p = 0; p < planks.size(); ++p) {
    if (planks[p].onBoard && PinCount(static_cast<int>(p)) == 1) SwingToRest(static_cast<int>(p));
  }
}

void BoardState::SwingToRest(int plank) {
  const int pivotHole = PivotOf(plank);
  const glm::vec2 pivot = geometry->Holes()[static_cast<size_t>(pivotHole)];
  PlankSwing::Obstacles obstacles;
  for (size_t h = 0; h < occupied.size(); ++h) {
    if (occupied[h] && static_cast<int>(h) != pivotHole) obstacles.screws.push_back(geometry->Holes()[h]);
  }
  const int layer = geometry->Planks()[static_cast<size_t>(plank)].layer;
  for (size_t p = 0; p < planks.size(); ++p) {
    if (static_cast<int>(p) != plank && planks[p].onBoard && geometry->Planks()[p].layer == layer) {
      obstacles.planks.emplace_back(static_cast<int>(p), planks[p].pose);
    }
  }
  Plank& hanging = planks[static_cast<size_t>(plank)];
  hanging.pose = PlankSwing::RestPose(*geometry, plank, hanging.pose, pivot, obstacles);
}

std::uint64_t BoardState::Key() const {
  std::uint64_t h = 0;
  for (size_t i = 0; i < occupied.size(); ++i) h = Mix(h, occupied[i] ? static_cast<std::int64_t>(i) : -1);
  for (const Plank& p : planks) {
    h = Mix(h, p.onBoard ? 1 : 0);
    if (!p.onBoard) continue;
    for (int pin : p.pins) h = Mix(h, pin);
    float degrees = std::fmod(p.pose.angle * 180.0f / PI, 360.0f);
    if (degrees < 0) degrees += 360.0f;
    h = Mix(h, std::lround(degrees * 4.0f) % 1440);
    h = Mix(h, std::lround(p.pose.position.x * 100.0f));
    h = Mix(h, std::lround(p.pose.position.y * 100.0f));
  }
  return h;
}

}  // namespace Brakmor
