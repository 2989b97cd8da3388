/*
 * Resolves names against one process-wide content root, reads text below it and turns JSON
 * problems into lines that start with the file's path. ListedFile judges a listed name first by
 * its text alone and goes to the resolved target only when a symbolic link lies on the way. Paths
 * are built from the root at each call, so SetRoot affects only later calls.
 */
#include "engine/json/ContentFile.h"

#include <filesystem>

#include "engine/io/FileReader.h"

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
  // A failed read leaves `text` as it was and adds to `errors`, so one list can gather the
  // failures of many files.
  if (FileReader::ReadWhole(PathOf(relative), text)) return true;
  errors.push_back(PathOf(relative) + ": cannot be opened");
  return false;
}

std::string ContentFile::ListedFile(const std::string& listFile, const std::string& name, std::string& relative) {
  namespace fs = std::filesystem;
  // Normalizing moves any ".." that is left to the front, so testing the first part is enough.
  // From "levels/list.json", "../a.json" becomes "a.json" and passes, while "../../a.json" becomes
  // "../a.json" and is refused.
  const fs::path inContent = (fs::path(listFile).parent_path() / name).lexically_normal();
  if (name.empty() || fs::path(name).is_absolute() || inContent.empty() || *inContent.begin() == "..") {
    return "\"" + name + "\" lies outside the content folder";
  }
  relative = inContent.string();
  std::error_code error;
  // Only a symbolic link on the way can lead out of the folder: a path with
  // none stays below it without resolving it (which, for every listed level,
  // cost as much as reading them).
  bool linked = false;
  fs::path walked = Root();
  for (const fs::path& part : inContent) {
    walked /= part;
    // symlink_status looks at the link itself; status would follow it and hide it.
    const fs::file_status status = fs::symlink_status(walked, error);
    if (status.type() == fs::file_type::not_found) break;  // nothing there: reading it says so
    if (error) break;
    if (fs::is_symlink(status)) {
      linked = true;
      break;
    }
  }
  if (!linked) return "";
  const fs::path root = fs::weakly_canonical(Root(), error);
  if (error) return "";
  const fs::path target = fs::weakly_canonical(PathOf(relative), error);
  if (error) return "";  // nothing there: reading it says so
  // For root "/d/content" and target "/d/other/a" this gives "../other/a", which is refused.
  const fs::path below = target.lexically_relative(root);
  if (!below.empty() && *below.begin() != "..") return "";
  return "\"" + name + "\" leads to " + target.string() + ", outside the content folder";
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
  // One closing line counts the rest, so the result never exceeds MAX_REPORTED + 1 lines.
  if (problems.size() > MAX_REPORTED) {
    const size_t rest = problems.size() - MAX_REPORTED;
    lines.push_back(path + ": and " + std::to_string(rest) + " more problem" + (rest == 1 ? "" : "s"));
  }
  return lines;
}

}  // namespace engine
