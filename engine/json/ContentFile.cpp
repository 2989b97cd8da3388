#include "engine/json/ContentFile.h"

#include <fstream>
#include <sstream>

namespace engine {
namespace {
std::string& StoredRoot() {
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
  buffer << in.rdbuf();
  text = buffer.str();
  return true;
}

std::string ContentFile::Describe(const std::string& file, const JsonProblem& problem) {
  const std::string where = PathOf(file);
  return problem.path.empty() ? where + ": " + problem.problem : where + ": " + problem.path + ": " + problem.problem;
}

std::vector<std::string> ContentFile::Describe(const std::string& file, const std::vector<JsonProblem>& problems) {
  std::vector<std::string> lines;
  for (const JsonProblem& p : problems) lines.push_back(Describe(file, p));
  return lines;
}

}  // namespace engine
