// The level designer's tool.
//
//   leveltool [--content DIR] validate [FILES]   checks level files (default: every
//                                                level content/levels/database.json lists)
//   leveltool [--content DIR] solve FILE         prints the shortest solution of each stage
//   leveltool [--content DIR] stats [FILES]      a table per level: its size, shortest
//                                                solution, dead ends, solutions, moves left
//                                                to chance, spare time and difficulty
//                                                (columns: content/levels/README.md)
//   leveltool [--content DIR] generate --seed N --difficulty D [--stages K]
//             [--tolerance T] [--out FILE]       designs a level (LevelGenerator) and writes
//                                                it to FILE or prints it
//
// Exit codes: 0 all good, 1 a file has a problem or a stage has no solution
// found, 2 bad arguments.
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <fstream>
#include <map>
#include <thread>
#include <string>
#include <vector>

#include "engine/log/Format.h"
#include "engine/json/ContentFile.h"
#include "game/GameData.h"
#include "game/solver/BoardState.h"
#include "game/solver/StageSolver.h"
#include "tools/leveltool/LevelFile.h"
#include "tools/leveltool/LevelGenerator.h"
#include "tools/leveltool/LevelMeasure.h"

namespace {

using Brakmor::BoardInput;
using Brakmor::BoardMove;
using Brakmor::BoardState;
using Brakmor::SolverResult;
using Brakmor::StageSolver;
using leveltool::LevelFile;

// Goes to stderr, so that stdout carries only results, and returns the exit code for bad
// arguments, so that callers can return the call itself.
int Usage() {
  std::fputs(
      "usage: leveltool [--content DIR] validate [FILES]\n"
      "       leveltool [--content DIR] solve FILE\n"
      "       leveltool [--content DIR] stats [FILES]\n"
      "       leveltool [--content DIR] generate --seed N --difficulty D [--stages K] [--tolerance T] [--traps N] [--layers L] [--out FILE]\n",
      stderr);
  return 2;
}

std::string Point(glm::vec2 p) { return engine::Format("({0}, {1})", p.x, p.y); }

// A move holds two indices into the geometry's hole list, so the board must be one of the stage
// the move was found for.
std::string MoveText(const BoardState& board, BoardMove move) {
  const std::vector<glm::vec2>& holes = board.Geometry().Holes();
  return "screw at " + Point(holes[static_cast<size_t>(move.from)]) + " -> hole " +
         Point(holes[static_cast<size_t>(move.to)]);
}

// For results other than Solved. Giving up says only that the search stopped, so a solution may
// still exist; the other text says that the reachable boards were exhausted.
std::string WhyNot(const SolverResult& result) {
  if (result.outcome == SolverResult::Outcome::GaveUp) {
    return engine::Format("gave up after {0} boards without clearing it", result.boards);
  }
  return engine::Format("no sequence of moves clears it ({0} boards reachable)", result.boards);
}

// The files to work on: those named, else every level of the database.
std::vector<LevelFile> ReadAll(const std::string& content, const std::vector<std::string>& named, bool& ok) {
  // Collects the list's problems and then each file's, so that one emptiness test below covers
  // both.
  std::vector<std::string> problems;
  const std::vector<std::string> paths = named.empty() ? LevelFile::Listed(content, problems)
                                                       : named;
  std::vector<LevelFile> files;
  for (const std::string& path : paths) files.push_back(LevelFile::Read(path));
  for (const LevelFile& file : files) problems.insert(problems.end(), file.problems.begin(), file.problems.end());
  for (const std::string& line : problems) std::fprintf(stderr, "%s\n", line.c_str());
  // Overwrites the caller's value. Files with problems are returned all the same, so callers must
  // look at ok or at each file's own problems before relying on a level.
  ok = problems.empty();
  return files;
}

int Validate(const std::string& content, const std::vector<std::string>& named) {
  bool ok = false;
  const std::vector<LevelFile> files = ReadAll(content, named, ok);
  size_t stages = 0;
  for (const LevelFile& file : files) stages += file.level.Stages().size();
  std::printf("%zu level files, %zu stages: %s\n", files.size(), stages, ok ? "no problems" : "problems found");
  return ok ? 0 : 1;
}

int Solve(const std::string& content, const std::string& path) {
  bool ok = false;
  const std::vector<LevelFile> files = ReadAll(content, {path}, ok);
  // A level that failed its checks is not handed to the solver; its problems are already printed.
  if (!ok) return 1;
  // The way a player can follow: one that leaves nothing to chance where it can.
  const StageSolver solver(StageSolver::DEFAULT_BOARD_CAP, StageSolver::CAUTIOUS_GAMBLE_PENALTY);
  // One path was named, so there is exactly one file here.
  const std::vector<Brakmor::StageData>& stages = files[0].level.Stages();
  for (size_t s = 0; s < stages.size(); ++s) {
    const BoardState start(BoardInput::FromStage(stages[s]));
    const SolverResult result = solver.Solve(start);
    if (result.outcome != SolverResult::Outcome::Solved) {
      std::printf("stage %zu: no solution: %s\n", s + 1, WhyNot(result).c_str());
      // An unsolved stage changes the exit code but does not stop the stages after it.
      ok = false;
      continue;
    }
    std::printf("stage %zu: %zu moves (%zu boards searched)%s\n", s + 1, result.moves.size(), result.boards,
                result.gambles > 0 ? engine::Format(", {0} of them left to chance", result.gambles).c_str() : "");
    // Replays the solution from the start, because the result lists the moves but not the boards
    // between them.
    BoardState board = start;
    for (size_t m = 0; m < result.moves.size(); ++m) {
      const BoardState next = board.Apply(result.moves[m]);
      // The boards carry a running count of gambles, so a rise across one move, say from 0 to 1,
      // marks that move as the one left to chance.
      std::printf("  %zu. %s%s\n", m + 1, MoveText(board, result.moves[m]).c_str(),
                  next.Gambles() > board.Gambles() ? " (lets a plank go upright: it may fall either way)" : "");
      board = next;
    }
  }
  return ok ? 0 : 1;
}

// Filled by a worker thread and printed later by the main one. An empty text means the file was
// not measured.
struct StatsRow {
  std::string text;
  std::vector<std::string> failures;
};

// The stage countdown of the content's game settings, for stages without their own.
float Countdown(const std::string& content) {
  // The root is shared by the whole program, so this has to run before any worker threads start.
  engine::ContentFile::SetRoot(content);
  Brakmor::GameData data;
  // Settings that fail to load and a switched-off timer both fall back to 90 seconds, the same as
  // the default in GenerateOptions.
  if (!Brakmor::GameData::Load(data).empty() || !data.GameplayTimerEnabled()) return 90.0f;
  return data.GameplayTimerValue();
}

// The member pointer chooses the column. Stages of 12 and 9 moves give "12+9"; if the second is
// unsolved, the shortest column reads "12+none", while other columns still print their numbers.
std::string Joined(const std::vector<Brakmor::StageMeasure>& stages, int Brakmor::StageMeasure::*field) {
  std::string text;
  for (const Brakmor::StageMeasure& s : stages) {
    if (!text.empty()) text += "+";
    text += s.outcome == SolverResult::Outcome::Solved || field != &Brakmor::StageMeasure::shortest
                ? std::to_string(s.*field)
                : "none";
  }
  return text;
}

// One table row: the level's totals and its stages' shortest solutions
// joined by "+" (see the level folder's README for the columns).
StatsRow LevelStats(const LevelFile& file, float countdown) {
  StatsRow row;
  const leveltool::LevelMeasure m = leveltool::LevelMeasure::Of(file.level, countdown);
  const std::vector<Brakmor::StageData>& stages = file.level.Stages();
  for (size_t s = 0; s < m.stages.size(); ++s) {
    // Of adds one measure per stage in order, so the same index fits both lists.
    if (m.stages[s].outcome == SolverResult::Outcome::Solved) continue;
    const BoardState start(BoardInput::FromStage(stages[s]));
    // WhyNot needs a full solver result, so the failed stage is searched again just for its
    // message.
    row.failures.push_back(file.path + ": stage " + std::to_string(s + 1) + ": " +
                           WhyNot(StageSolver().Solve(start)));
  }
  // Only the part after the last slash is shown; a path without one is shown whole.
  const size_t slash = file.path.rfind('/');
  const std::string name = slash == std::string::npos ? file.path : file.path.substr(slash + 1);
  const std::string first = std::to_string(m.FirstDeadEnds()) + " of " + std::to_string(m.FirstMoves());
  const std::string path = std::to_string(m.PathDeadEnds()) + " of " + std::to_string(m.PathMoves());
  // At the cap the count is a lower bound, which the plus sign tells the reader.
  const std::string solutions = m.Solutions() >= Brakmor::StageMeasure::SOLUTION_CAP
                                    ? std::to_string(Brakmor::StageMeasure::SOLUTION_CAP) + "+"
                                    : std::to_string(m.Solutions());
  char line[320];
  // The widths are minimums, so a longer name pushes its row out of line instead of being cut;
  // only the buffer's size limits the row. The share is scaled to percent: 3 dead ends of 12 moves
  // print as 25%.
  std::snprintf(line, sizeof line,
                "| %-15s | %6zu | %6d | %6d | %5d | %6d | %10s | %9s | %10s | %4.0f%% | %9s | %6s | %5.0f | %10.1f |",
                name.c_str(), stages.size(), m.planks, m.screws, m.freeHoles, m.layers,
                Joined(m.stages, &Brakmor::StageMeasure::shortest).c_str(), first.c_str(), path.c_str(),
                100.0f * m.PathDeadEndShare(), solutions.c_str(),
                Joined(m.stages, &Brakmor::StageMeasure::gambles).c_str(), m.spareSeconds, m.Difficulty());
  row.text = line;
  return row;
}

int Stats(const std::string& content, const std::vector<std::string>& named) {
  bool ok = false;
  const std::vector<LevelFile> files = ReadAll(content, named, ok);
  const float countdown = Countdown(content);
  // Levels are independent searches: run them side by side, print in order.
  std::vector<StatsRow> rows(files.size());
  // Hands each index to exactly one worker. Together with the rows being sized beforehand, this
  // lets the threads write their results without a lock.
  std::atomic<size_t> next{0};
  const auto work = [&] {
    for (size_t i = next++; i < files.size(); i = next++) {
      // A file with problems keeps its empty row; ReadAll has already reported it.
      if (files[i].problems.empty()) rows[i] = LevelStats(files[i], countdown);
    }
  };
  std::vector<std::thread> workers;
  // hardware_concurrency may return 0 when the count is unknown, and the lower bound still gives
  // one worker.
  const unsigned threads = std::clamp(std::thread::hardware_concurrency(), 1u, 6u);
  for (unsigned t = 0; t < threads; ++t) workers.emplace_back(work);
  // The workers use this function's locals by reference, and the rows are complete only once all
  // have ended.
  for (std::thread& worker : workers) worker.join();

  std::printf("| %-15s | stages | planks | screws | free holes | layers | shortest | dead-end 1st moves | "
              "dead ends on path | path share | solutions | chance moves | spare s | difficulty |\n",
              "level");
  std::printf("|---|---|---|---|---|---|---|---|---|---|---|---|---|---|\n");
  for (const StatsRow& row : rows) {
    if (row.text.empty()) continue;
    std::printf("%s\n", row.text.c_str());
    for (const std::string& failure : row.failures) std::fprintf(stderr, "%s\n", failure.c_str());
    // Adds to what ReadAll found: a bad file or an unsolved stage is enough for exit code 1.
    if (!row.failures.empty()) ok = false;
  }
  return ok ? 0 : 1;
}

// `generate` takes its options as NAME VALUE pairs.
int Generate(const std::string& content, const std::vector<std::string>& args) {
  std::map<std::string, std::string> given;
  // Stops before an unpaired last argument, which the size test below then refuses. When a name is
  // repeated, its last value wins.
  for (size_t i = 0; i + 1 < args.size(); i += 2) given[args[i]] = args[i + 1];
  if (args.size() % 2 != 0 || !given.contains("--seed") || !given.contains("--difficulty")) return Usage();
  leveltool::GenerateOptions options;
  try {
    for (const auto& [name, value] : given) {
      // Receives how many characters the number took, which exposes trailing text: "12x" reads as
      // 12 with 2 of 3 characters used.
      size_t used = 0;
      if (name == "--seed") options.seed = std::stoull(value, &used);
      else if (name == "--difficulty") options.difficulty = std::stof(value, &used);
      else if (name == "--stages") options.stages = std::stoi(value, &used);
      else if (name == "--tolerance") options.tolerance = std::stof(value, &used);
      else if (name == "--traps") options.traps = std::stoi(value, &used);
      else if (name == "--layers") options.layers = std::stoi(value, &used);
      else if (name != "--out") return Usage();
      // The value of --out is a path and is never parsed, so its count stays 0 and must not be
      // compared.
      if (name != "--out" && used != value.size()) return Usage();
    }
  } catch (const std::exception&) {
    // The conversions throw both for text that is no number and for one out of the type's range.
    return Usage();
  }
  // The generator has four corners for traps, so a fifth would find no place. Zero layers is
  // allowed and leaves the number to the generator.
  if (options.difficulty <= 0.0f || options.stages < 1 || options.stages > 5 || options.tolerance <= 0.0f ||
      options.traps < 0 || options.traps > 4 || options.layers < 0 || options.layers > 5) {
    return Usage();
  }
  // Comes from the content folder, so the same seed can give another level when that setting
  // differs.
  options.countdown = Countdown(content);
  const std::optional<std::string> text = leveltool::LevelGenerator::Generate(options);
  if (!text) {
    std::fprintf(stderr, "no board met difficulty %g within %g in %d attempts a stage\n",
                 static_cast<double>(options.difficulty), static_cast<double>(options.tolerance), options.attempts);
    return 1;
  }
  if (!given.contains("--out")) {
    std::fputs(text->c_str(), stdout);
    return 0;
  }
  // Binary mode keeps the line ends as generated on every platform.
  std::ofstream out(given["--out"], std::ios::binary | std::ios::trunc);
  out << *text;
  // Closing flushes the buffer, so the single test after it catches a failed open, write or flush.
  out.close();
  if (!out) {
    std::fprintf(stderr, "%s: cannot be written\n", given["--out"].c_str());
    return 1;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  std::string content = "content";
  // Recognised only in front of the command, and only with a value after it. Both are then
  // removed, so the command is always the first argument left.
  if (args.size() >= 2 && args[0] == "--content") {
    content = args[1];
    args.erase(args.begin(), args.begin() + 2);
  }
  if (args.empty()) return Usage();
  const std::string command = args[0];
  const std::vector<std::string> rest(args.begin() + 1, args.end());
  // Handled before the loop below, which refuses the dashed names that this command needs.
  if (command == "generate") return Generate(content, rest);
  for (const std::string& arg : rest) {
    // The remaining commands take only file names, so a mistyped option gets the usage text
    // instead of being read as a file.
    if (arg.rfind("-", 0) == 0) return Usage();
  }
  if (command == "validate") return Validate(content, rest);
  if (command == "stats") return Stats(content, rest);
  // With no file or several, solve falls through to the usage text, as an unknown command does.
  if (command == "solve" && rest.size() == 1) return Solve(content, rest[0]);
  return Usage();
}
