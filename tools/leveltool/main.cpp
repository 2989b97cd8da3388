// The level designer's tool.
//
//   leveltool [--content DIR] validate [FILES]   checks level files (default: every
//                                                level content/levels/database.json lists)
//   leveltool [--content DIR] solve FILE         prints the shortest solution of each stage
//   leveltool [--content DIR] stats [FILES]      a table per level: stages, planks, screws,
//                                                free holes, shortest solution, first moves
//                                                that lead to a dead end
//
// Exit codes: 0 all good, 1 a file has a problem or a stage has no solution
// found, 2 bad arguments.
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <thread>
#include <string>
#include <vector>

#include "engine/log/Format.h"
#include "game/solver/BoardState.h"
#include "game/solver/StageSolver.h"
#include "tools/leveltool/LevelFile.h"

namespace {

using Brakmor::BoardInput;
using Brakmor::BoardMove;
using Brakmor::BoardState;
using Brakmor::SolverResult;
using Brakmor::StageSolver;
using leveltool::LevelFile;

int Usage() {
  std::fputs(
      "usage: leveltool [--content DIR] validate [FILES]\n"
      "       leveltool [--content DIR] solve FILE\n"
      "       leveltool [--content DIR] stats [FILES]\n",
      stderr);
  return 2;
}

std::string Point(glm::vec2 p) { return engine::Format("({0}, {1})", p.x, p.y); }

// board must be the position the move is made from. A move holds only indices into the geometry's
// hole list, and the coordinates are looked up here.
std::string MoveText(const BoardState& board, BoardMove move) {
  const std::vector<glm::vec2>& holes = board.Geometry().Holes();
  return "screw at " + Point(holes[static_cast<size_t>(move.from)]) + " -> hole " +
         Point(holes[static_cast<size_t>(move.to)]);
}

// Call this only for a result that is not Solved, since anything but GaveUp gets the second
// message. GaveUp means the search stopped early, so a solution may still exist; the other text
// claims that every reachable board was tried.
std::string WhyNot(const SolverResult& result) {
  if (result.outcome == SolverResult::Outcome::GaveUp) {
    return engine::Format("gave up after {0} boards without clearing it", result.boards);
  }
  return engine::Format("no sequence of moves clears it ({0} boards reachable)", result.boards);
}

// The files to work on: those named, else every level of the database.
std::vector<LevelFile> ReadAll(const std::string& content, const std::vector<std::string>& named, bool& ok) {
  std::vector<std::string> problems;
  // Only Listed uses content, so the folder plays no part when files are named.
  const std::vector<std::string> paths = named.empty() ? LevelFile::Listed(content, problems)
                                                       : named;
  std::vector<LevelFile> files;
  for (const std::string& path : paths) files.push_back(LevelFile::Read(path));
  // Problems of the list and of the files end up in one vector, so ok turns false even when every
  // listed file is fine but the list itself is not. They go to stderr, which keeps stdout for
  // results.
  for (const LevelFile& file : files) problems.insert(problems.end(), file.problems.begin(), file.problems.end());
  for (const std::string& line : problems) std::fprintf(stderr, "%s\n", line.c_str());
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
  // ReadAll has already printed the problems, so nothing more is said here. Past this point files
  // holds exactly one entry, because one path was named, and files[0] below is valid.
  if (!ok) return 1;
  // The way a player can follow: one that leaves nothing to chance where it can.
  const StageSolver solver(StageSolver::DEFAULT_BOARD_CAP, StageSolver::CAUTIOUS_GAMBLE_PENALTY);
  const std::vector<Brakmor::StageData>& stages = files[0].level.Stages();
  for (size_t s = 0; s < stages.size(); ++s) {
    const BoardState start(BoardInput::FromStage(stages[s]));
    const SolverResult result = solver.Solve(start);
    if (result.outcome != SolverResult::Outcome::Solved) {
      std::printf("stage %zu: no solution: %s\n", s + 1, WhyNot(result).c_str());
      // Marks the run as failed but goes on, so the later stages still get their solutions
      // printed.
      ok = false;
      continue;
    }
    std::printf("stage %zu: %zu moves (%zu boards searched)%s\n", s + 1, result.moves.size(), result.boards,
                result.gambles > 0 ? engine::Format(", {0} of them left to chance", result.gambles).c_str() : "");
    // The result carries moves but no boards, so the solution is replayed from the start to have
    // the board before and after each move.
    BoardState board = start;
    for (size_t m = 0; m < result.moves.size(); ++m) {
      // A move is flagged when it raises the running count of gambles: with counts 0, 0, 1 on
      // three successive boards, only the second move gets the note.
      const BoardState next = board.Apply(result.moves[m]);
      std::printf("  %zu. %s%s\n", m + 1, MoveText(board, result.moves[m]).c_str(),
                  next.Gambles() > board.Gambles() ? " (lets a plank go upright: it may fall either way)" : "");
      board = next;
    }
  }
  return ok ? 0 : 1;
}

// An empty text marks a level that was not evaluated. Failures are stored rather than printed
// because rows are filled on worker threads, and Stats prints them later in file order.
struct StatsRow {
  std::string text;
  std::vector<std::string> failures;
};

// One table row: the level's totals, its stages' shortest solutions joined
// by "+", and how many legal first moves (over all stages) make it unsolvable.
StatsRow LevelStats(const LevelFile& file) {
  // Takes the constructor's defaults, whereas Solve passes its own board cap and gamble penalty,
  // so the lengths here need not match the moves Solve prints.
  const StageSolver solver;
  StatsRow row;
  size_t planks = 0, screws = 0, free = 0, firstMoves = 0, deadEnds = 0;
  std::string shortest;
  const std::vector<Brakmor::StageData>& stages = file.level.Stages();
  for (size_t s = 0; s < stages.size(); ++s) {
    const BoardState start(BoardInput::FromStage(stages[s]));
    planks += stages[s].PlanksData().size();
    // The conditional picks one of the two counters itself, not a copy, so each hole adds to
    // exactly one: occupied, occupied, empty gives 2 screws and 1 free hole.
    for (bool occupied : start.Occupied()) (occupied ? screws : free) += 1;
    const SolverResult result = solver.Solve(start);
    // Stages without a solution keep their place in the list: 5 moves, none found, then 7 moves
    // reads "5+none+7".
    if (!shortest.empty()) shortest += "+";
    if (result.outcome == SolverResult::Outcome::Solved) {
      shortest += std::to_string(result.moves.size());
    } else {
      shortest += "none";
      row.failures.push_back(file.path + ": stage " + std::to_string(s + 1) + ": " + WhyNot(result));
    }
    for (const BoardMove& move : start.LegalMoves()) {
      ++firstMoves;
      // Runs a further search for each legal first move, which makes this the costly part of the
      // table. Only a proven Unsolvable counts; a search that gave up does not, so the number is a
      // lower bound.
      if (solver.Solve(start.Apply(move)).outcome == SolverResult::Outcome::Unsolvable) ++deadEnds;
    }
  }
  const size_t slash = file.path.rfind('/');
  const std::string name = slash == std::string::npos ? file.path : file.path.substr(slash + 1);
  const std::string dead = std::to_string(deadEnds) + " of " + std::to_string(firstMoves);
  char line[256];
  // The column widths are minimums, so a name over 15 characters pushes its row out of line.
  // snprintf cuts the row at 255 characters rather than overrunning the buffer.
  std::snprintf(line, sizeof line, "| %-15s | %6zu | %6zu | %6zu | %10zu | %8s | %20s |", name.c_str(), stages.size(),
                planks, screws, free, shortest.c_str(), dead.c_str());
  row.text = line;
  return row;
}

int Stats(const std::string& content, const std::vector<std::string>& named) {
  bool ok = false;
  const std::vector<LevelFile> files = ReadAll(content, named, ok);
  // Levels are independent searches: run them side by side, print in order.
  std::vector<StatsRow> rows(files.size());
  // Hands out file indices. Each fetch-and-increment gives an index to one worker only, so no
  // level is done twice, and since rows already has its full size, workers write to separate
  // elements without a lock.
  std::atomic<size_t> next{0};
  const auto work = [&] {
    for (size_t i = next++; i < files.size(); i = next++) {
      // A file with problems leaves its row empty and is skipped when printing; ReadAll has
      // already reported it and set ok to false.
      if (files[i].problems.empty()) rows[i] = LevelStats(files[i]);
    }
  };
  std::vector<std::thread> workers;
  // hardware_concurrency may return 0 when the count is unknown, hence the lower bound: 0 gives 1
  // thread, 4 gives 4, and 16 gives 6.
  const unsigned threads = std::clamp(std::thread::hardware_concurrency(), 1u, 6u);
  for (unsigned t = 0; t < threads; ++t) workers.emplace_back(work);
  // All workers must have ended before rows is read below; joining also makes their writes visible
  // to this thread.
  for (std::thread& worker : workers) worker.join();

  std::printf("| %-15s | stages | planks | screws | free holes | shortest | dead-end first moves |\n", "level");
  std::printf("|-----------------|--------|--------|--------|------------|----------|----------------------|\n");
  for (const StatsRow& row : rows) {
    if (row.text.empty()) continue;
    std::printf("%s\n", row.text.c_str());
    for (const std::string& failure : row.failures) std::fprintf(stderr, "%s\n", failure.c_str());
    if (!row.failures.empty()) ok = false;
  }
  return ok ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  std::string content = "content";
  // The option is recognised only in first place and with a value after it. A lone "--content"
  // stays in args, is taken as the command and ends in the usage text.
  if (args.size() >= 2 && args[0] == "--content") {
    content = args[1];
    args.erase(args.begin(), args.begin() + 2);
  }
  if (args.empty()) return Usage();
  const std::string command = args[0];
  const std::vector<std::string> rest(args.begin() + 1, args.end());
  for (const std::string& arg : rest) {
    // rfind with position 0 tests just the start of the argument. An option placed after the
    // command is thus refused instead of being opened as a file; a file whose name begins with a
    // dash can be given as "./-name".
    if (arg.rfind("-", 0) == 0) return Usage();
  }
  if (command == "validate") return Validate(content, rest);
  if (command == "stats") return Stats(content, rest);
  if (command == "solve" && rest.size() == 1) return Solve(content, rest[0]);
  return Usage();
}
