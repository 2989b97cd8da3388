/*
 * Refreshes an entry's stored text from its live object, and reports text that was only partly
 * readable.
 */
#include "core/save/SavedDataContainer.h"

namespace Brakmor {

void SavedDataContainer::Flush() {
  // writeJson is set only along with saveObject, so this check also covers the call below.
  if (saveObject == nullptr) return;
  saveObject->Flush();
  if (restored) json = writeJson(*saveObject);
}

void SavedDataContainer::LogUnreadable(const std::vector<engine::JsonProblem>& problems) const {
  std::string text;
  for (const engine::JsonProblem& problem : problems) {
    if (!text.empty()) text += "; ";
    text += (problem.path.empty() ? "" : problem.path + ": ") + problem.problem;
  }
  engine::Log::Warning("[Save Controller]: Save object " + std::to_string(hash) +
                       " could not be read in full, unread fields keep their defaults: " + text);
}

}  // namespace Brakmor
