#include "tools/leveltool/LevelGenerator.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <random>
#include <set>
#include <utility>
#include <vector>

#include "game/level/LevelChecks.h"
#include "game/solver/BoardInput.h"
#include "game/solver/StageMeasure.h"
#include "game/solver/StageSurvey.h"
#include "tools/leveltool/LevelMeasure.h"

namespace leveltool {
namespace {

using Brakmor::BoardInput;
using Brakmor::BoardState;
using Brakmor::SolverResult;
using Brakmor::StageMeasure;
using Spot = std::pair<int, int>;  // grid x, y

// The grid of board holes: well inside the visible board, so that a plank
// over its edge spots still lies on it.
constexpr int GRID_X = 3;
constexpr int GRID_Y = 5;
constexpr int LONGEST_PLANK = 4;
// The share of a plank's spots without a screw that still get a hole.
constexpr int EXTRA_HOLE_PERCENT = 25;
// A trap: an upright bar of TRAP_SIZE held by screws at its two lowest spots,
// in a corner column of the grid. Pulled from above first, it turns over its
// lowest screw and hangs below it; pulled from below, it turns over the
// upper screw and comes to lie across the hole the screw just left, with no
// hole of its own there: with no other free hole the board is stuck. Both
// turns sweep a disc round the screw they turn about, which no other screw
// and no free hole may reach, so that nothing ever stops them.
constexpr int TRAP_SIZE = 3;
constexpr float TRAP_CLEARANCE = 0.25f;
// The traps stand a column outside the grid, still on the visible board.
constexpr int TRAP_X = GRID_X + 1;

// Draws from the generator's own formulas: std::mt19937_64's numbers are
// the same everywhere, the standard distributions' are not.
class Dice {
 public:
  explicit Dice(std::uint64_t seed) : engine(seed) {}
  int Between(int low, int high) { return low + static_cast<int>(engine() % static_cast<std::uint64_t>(high - low + 1)); }
  bool Chance(int percent) { return Between(1, 100) <= percent; }

 private:
  std::mt19937_64 engine;
};

struct Plank {
  int size = 1;
  bool upright = false;
  int layer = 0;
  std::vector<Spot> spots;  // from one end to the other
  std::vector<bool> holed;  // per spot: the plank has a hole there
};

// Where a trap's turns sweep: no screw but its own and no free hole inside.
struct Disc {
  Spot centre;
  float radius;
  bool Holds(const Spot& s) const {
    return std::hypot(static_cast<float>(s.first - centre.first), static_cast<float>(s.second - centre.second)) < radius;
  }
};

struct Layout {
  std::vector<Plank> planks;
  std::set<Spot> screws;
  std::set<Spot> free;
  std::vector<Disc> sweeps;
  bool Swept(const Spot& s) const {
    return std::any_of(sweeps.begin(), sweeps.end(), [&](const Disc& d) { return d.Holds(s); });
  }
};

// How big a board to try for a stage difficulty: about two moves a plank,
// more layers for harder boards.
// A board with traps has a single free hole: a second one would let a
// stuck board go on.
struct Size {
  int planks, layers, freeHoles, traps;
};

Size SizeFor(float target, int traps, int askedLayers, Dice& dice) {
  const int planks = std::clamp(static_cast<int>(std::lround(target / 2.2f)) + dice.Between(-1, 1), 2, 12);
  const int drawn = std::clamp(1 + static_cast<int>(target / 5.0f) + dice.Between(-1, 0), 1, 5);
  const int layers = askedLayers > 0 ? askedLayers : drawn;
  return {std::max(planks, traps), layers, traps > 0 ? 1 : dice.Between(1, target < 8.0f ? 3 : 2), traps};
}

// The traps in distinct corners: columns x = +-TRAP_X, the bar's foot at the
// grid's bottom or a little above its middle (the top corner's bar turned
// over its lowest screw then hangs down to the middle of the board).
void LayTraps(Layout& layout, const Size& size, Dice& dice) {
  std::vector<Spot> corners{{-TRAP_X, -GRID_Y}, {TRAP_X, -GRID_Y}, {-TRAP_X, 2}, {TRAP_X, 2}};
  for (int t = 0; t < size.traps && !corners.empty(); ++t) {
    const size_t pick = static_cast<size_t>(dice.Between(0, static_cast<int>(corners.size()) - 1));
    const Spot foot = corners[pick];
    corners.erase(corners.begin() + static_cast<std::ptrdiff_t>(pick));
    Plank bar;
    bar.size = TRAP_SIZE;
    bar.upright = true;
    // Each trap on a layer of its own from the top down, so that no plank of
    // its layer stands in its way.
    bar.layer = std::max(0, size.layers - 1 - t);
    for (int k = 0; k <= TRAP_SIZE; ++k) {
      bar.spots.push_back({foot.first, foot.second + k});
      bar.holed.push_back(k < 2);
    }
    layout.screws.insert(bar.spots[0]);
    layout.screws.insert(bar.spots[1]);
    // The reach of each turn: from the screw it turns about to the bar's far
    // end, and half the bar's width, and a screw's breadth to spare.
    const float width = 0.36f + TRAP_CLEARANCE;
    layout.sweeps.push_back({bar.spots[0], static_cast<float>(TRAP_SIZE) + width});
    layout.sweeps.push_back({bar.spots[1], static_cast<float>(TRAP_SIZE - 1) + width});
    layout.planks.push_back(std::move(bar));
  }
}

std::optional<Plank> PlacePlank(const Layout& layout, int layer, Dice& dice) {
  Plank plank;
  plank.size = dice.Between(1, LONGEST_PLANK);
  plank.upright = dice.Chance(50);
  plank.layer = layer;
  const int alongMax = plank.upright ? GRID_Y : GRID_X;
  const int acrossMax = plank.upright ? GRID_X : GRID_Y;
  if (2 * alongMax < plank.size) return std::nullopt;
  const int start = dice.Between(-alongMax, alongMax - plank.size);
  const int across = dice.Between(-acrossMax, acrossMax);
  for (int k = 0; k <= plank.size; ++k) {
    plank.spots.push_back(plank.upright ? Spot{across, start + k} : Spot{start + k, across});
  }
  // Planks of one layer collide: spots one unit apart leave a gap between
  // two planks 0.72 wide, a shared spot does not.
  for (const Plank& other : layout.planks) {
    if (other.layer != layer) continue;
    for (const Spot& s : plank.spots) {
      if (std::find(other.spots.begin(), other.spots.end(), s) != other.spots.end()) return std::nullopt;
    }
  }
  return plank;
}

// Two screws a plank, at spots no trap sweeps: a plank on one screw would
// swing as the stage starts. False when fewer than two spots are left.
bool ScrewDown(Layout& layout, const Plank& plank, Dice& dice) {
  std::vector<size_t> open;
  for (size_t k = 0; k < plank.spots.size(); ++k) {
    if (layout.screws.contains(plank.spots[k]) || !layout.Swept(plank.spots[k])) open.push_back(k);
  }
  if (open.size() < 2) return false;
  const int a = dice.Between(0, static_cast<int>(open.size()) - 1);
  int b = dice.Between(0, static_cast<int>(open.size()) - 2);
  if (b >= a) ++b;
  layout.screws.insert(plank.spots[open[static_cast<size_t>(a)]]);
  layout.screws.insert(plank.spots[open[static_cast<size_t>(b)]]);
  return true;
}

std::optional<Layout> Lay(const Size& size, Dice& dice) {
  Layout layout;
  LayTraps(layout, size, dice);
  const size_t traps = layout.planks.size();
  for (int tries = 0; static_cast<int>(layout.planks.size()) < size.planks; ++tries) {
    if (tries > 200) return std::nullopt;
    // Every layer up to the highest holds a plank, lower layers first.
    const int placed = static_cast<int>(layout.planks.size() - traps);
    const int layer = placed < size.layers ? placed : dice.Between(0, size.layers - 1);
    const std::optional<Plank> plank = PlacePlank(layout, layer, dice);
    if (plank && ScrewDown(layout, *plank, dice)) layout.planks.push_back(*plank);
  }
  for (int tries = 0; static_cast<int>(layout.free.size()) < size.freeHoles; ++tries) {
    if (tries > 200) return std::nullopt;
    const Spot s{dice.Between(-GRID_X, GRID_X), dice.Between(-GRID_Y, GRID_Y)};
    if (!layout.screws.contains(s) && !layout.Swept(s)) layout.free.insert(s);
  }
  // A plank has a hole under every screw it lies over (a screw never runs
  // through a plank's body), and a few more; a free hole under a spot
  // without one is blocked until that plank has gone, which is where the
  // order of the moves starts to matter. A trap is holed at its screws only.
  for (size_t p = 0; p < layout.planks.size(); ++p) {
    Plank& plank = layout.planks[p];
    if (p < traps) {
      for (size_t k = 0; k < plank.spots.size(); ++k) {
        if (layout.screws.contains(plank.spots[k]) && !plank.holed[k]) return std::nullopt;
      }
      continue;
    }
    for (const Spot& s : plank.spots) plank.holed.push_back(layout.screws.contains(s) || dice.Chance(EXTRA_HOLE_PERCENT));
  }
  return layout;
}

// Grid positions are whole or half units: "%g" writes them exactly.
std::string Number(float v) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", static_cast<double>(v));
  return text;
}

std::string StageText(const Layout& layout) {
  std::string text = "    {\n      \"holePositions\": [\n";
  std::map<Spot, bool> holes;
  for (const Spot& s : layout.screws) holes[s] = true;
  for (const Spot& s : layout.free) holes[s] = false;
  bool first = true;
  for (const auto& [spot, screw] : holes) {
    text += first ? "" : ",\n";
    first = false;
    text += "        {\"position\": [" + std::to_string(spot.first) + ", " + std::to_string(spot.second) + ", 0]" +
            (screw ? ", \"hasScrew\": true}" : "}");
  }
  text += "\n      ],\n      \"planksData\": [\n";
  for (size_t p = 0; p < layout.planks.size(); ++p) {
    const Plank& plank = layout.planks[p];
    const Spot& a = plank.spots.front();
    const Spot& b = plank.spots.back();
    const float cx = static_cast<float>(a.first + b.first) / 2.0f;
    const float cy = static_cast<float>(a.second + b.second) / 2.0f;
    std::string holesText;
    for (int k = 0; k <= plank.size; ++k) {
      if (!plank.holed[static_cast<size_t>(k)]) continue;
      holesText += (holesText.empty() ? "[" : ", [") + Number(static_cast<float>(k) - static_cast<float>(plank.size) / 2.0f) +
                   ", 0, 0]";
    }
    text += "        {\"plankType\": \"Normal_size_" + std::to_string(plank.size) + "\", \"plankLayer\": " +
            std::to_string(plank.layer) + ", \"position\": [" + Number(cx) + ", " + Number(cy) +
            ", 0], \"rotation\": [0, 0, " + (plank.upright ? "90" : "0") + "], \"screwsPositions\": [" +
            holesText + "]}" + (p + 1 < layout.planks.size() ? ",\n" : "\n");
  }
  text += "      ]\n    }";
  return text;
}

std::string LevelText(const std::vector<std::string>& stages) {
  std::string text = "{\n  \"stages\": [\n";
  for (size_t s = 0; s < stages.size(); ++s) text += stages[s] + (s + 1 < stages.size() ? ",\n" : "\n");
  return text + "  ]\n}\n";
}

// A stage text that meets the target within the tolerance, or nothing.
std::optional<std::string> TryStage(const GenerateOptions& options, float target, float tolerance, Dice& dice) {
  const std::optional<Layout> layout = Lay(SizeFor(target, options.traps, options.layers, dice), dice);
  if (!layout) return std::nullopt;
  std::string stage = StageText(*layout);
  Brakmor::LevelData level;
  if (!Brakmor::LevelChecks::Check(LevelText({stage}), level).empty()) return std::nullopt;
  const BoardState start(BoardInput::FromStage(level.Stages()[0]));
  // The cheap refusals first: a board with no way through, or one too long
  // to be near the target or to fit the countdown.
  // Boards past the survey's cap are refused anyway, so the search stops there too.
  const SolverResult solved = Brakmor::StageSolver(Brakmor::StageSurvey::DEFAULT_BOARD_CAP).Solve(start);
  if (solved.outcome != SolverResult::Outcome::Solved) return std::nullopt;
  const float moves = static_cast<float>(solved.moves.size());
  if (moves > target + tolerance || moves * LevelMeasure::HUMAN_SECONDS_PER_MOVE > options.countdown) {
    return std::nullopt;
  }
  const Brakmor::SurveyResult survey = Brakmor::StageSurvey::Survey(start);
  if (!survey.complete) return std::nullopt;
  const StageMeasure measure = StageMeasure::Of(start);
  if (std::abs(measure.Difficulty() - target) > tolerance) return std::nullopt;
  return stage;
}

}  // namespace

std::optional<std::string> LevelGenerator::Generate(const GenerateOptions& options) {
  Dice dice(options.seed);
  const int stageCount = std::max(1, options.stages);
  const float share = options.difficulty / static_cast<float>(stageCount);
  const float tolerance = options.tolerance / static_cast<float>(stageCount);
  std::vector<std::string> stages;
  for (int s = 0; s < stageCount; ++s) {
    std::optional<std::string> stage;
    for (int attempt = 0; attempt < options.attempts && !stage; ++attempt) {
      stage = TryStage(options, share, tolerance, dice);
    }
    if (!stage) return std::nullopt;
    stages.push_back(*stage);
  }
  return LevelText(stages);
}

}  // namespace leveltool
