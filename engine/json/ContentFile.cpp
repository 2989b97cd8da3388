/*
 * Turns paths below a shared root folder into file text, and lists of read problems into lines a
 * person can act on. The root is one process-wide string, so changing it redirects later lookups.
 * Reading reports failure through the caller's error list, while both list forms end in Report,
 * which caps the output.
 */
#include "engine/json/ContentFile.h"

#include <fstream>
#include <sstream>

namespace engine {
namespace {
std::string& StoredRoot() {
  // Built on first use, so it is ready even when static initialisers elsewhere ask for it.
  static std::string root = "content";
  return root;
}
}  // namespace

void ContentFile::SetRoot(std::string folder) { StoredRoot() = std::move(folder); }

const std::string& ContentFile::Root() { return StoredRoot(); }

std::string ContentFile::PathOf(const std::string& relative) { return Root() + "/" + relative; }

bool ContentFile::ReadText(const std::string& relative, std::string& text, std::vector<std::string>& errors) {
  std::ifstream in(PathOf(relative), std::ios::binary);
  if (!in) {
    errors.push_back(PathOf(relative) + ": cannot be opened");
    return false;
  }
  std::stringstream buffer;
  // An empty file sets buffer's failbit here, yet str() still gives "" and the read counts as a
  // success.
  buffer << in.rdbuf();
  text = buffer.str();
  return true;
}

namespace {
std::string Line(const std::string& where, const JsonProblem& problem) {
  return problem.path.empty() ? where + ": " + problem.problem : where + ": " + problem.path + ": " + problem.problem;
}
}  // namespace

std::string ContentFile::Describe(const std::string& file, const JsonProblem& problem) {
  return Line(PathOf(file), problem);
}

std::vector<std::string> ContentFile::Describe(const std::string& file, const std::vector<JsonProblem>& problems) {
  return Report(PathOf(file), problems);
}

std::vector<std::string> ContentFile::Report(const std::string& path, const std::vector<JsonProblem>& problems) {
  std::vector<std::string> lines;
  for (size_t i = 0; i < problems.size() && i < MAX_REPORTED; ++i) lines.push_back(Line(path, problems[i]));
  if (problems.size() > MAX_REPORTED) {
    // With 23 problems, 20 are listed and rest is 3; with 21 the line ends in "1 more problem".
    const size_t rest = problems.size() - MAX_REPORTED;
    lines.push_back(path + ": and " + std::to_string(rest) + " more problem" + (rest == 1 ? "" : "s"));
  }
  return lines;
}

}  // namespace engine
