#pragma once
// Designer-made data: JSON files below the content folder, read into
// records. Problems are reported as "FILE: FIELD: PROBLEM" lines, so a
// designer sees which file and which field to fix; the caller refuses to go
// on with a record that has any.
#include <string>
#include <vector>

#include "engine/json/JsonReader.h"

namespace engine {

class ContentFile {
 public:
  static void SetRoot(std::string folder);
  static const std::string& Root();
  // Root() + "/" + relative.
  static std::string PathOf(const std::string& relative);

  // Reads the file at `relative` (below Root()) into `out`; answers the
  // problems, none when the record is good.
  template <class T>
  static std::vector<std::string> Load(const std::string& relative, T& out) {
    std::string text;
    std::vector<std::string> errors;
    if (!ReadText(relative, text, errors)) return errors;
    JsonReader reader(true);
    reader.ReadText(text, out);
    return Describe(relative, reader.Problems());
  }

  // A file's problems past this many are counted, not listed.
  static constexpr size_t MAX_REPORTED = 20;

  // "FILE: FIELD: PROBLEM" (or "FILE: PROBLEM" at the root), FILE below Root().
  static std::string Describe(const std::string& file, const JsonProblem& problem);
  // The first MAX_REPORTED problems, then "FILE: and N more problems".
  static std::vector<std::string> Describe(const std::string& file, const std::vector<JsonProblem>& problems);
  // The same for a file named by its own path.
  static std::vector<std::string> Report(const std::string& path, const std::vector<JsonProblem>& problems);

  static bool ReadText(const std::string& relative, std::string& text, std::vector<std::string>& errors);

  // A file the content list `listFile` names (`name`, relative to the
  // list's folder): sets `relative` to its normalised path below Root() and
  // answers "", or answers why it is refused: the name climbs out of Root()
  // or is absolute, or it is a link (or lies in a linked folder) leading out.
  // A link that stays inside reads as its target does.
  static std::string ListedFile(const std::string& listFile, const std::string& name, std::string& relative);
};

}  // namespace engine
