#pragma once
// The board skins in display order, read from content/skins/database.json,
// which names one file per skin. Loading checks every skin and builds its
// object templates, at once or, for the game's start-up, when the game
// scene is built (BuildTemplates), while the loading screen shows.
#include <string>
#include <vector>

#include "game/board/PlankSkinData.h"
#include "skins/GenericSkinsDatabase.h"

namespace Brakmor {

class PlanksSkinsDatabase : public GenericSkinsDatabase<PlankSkinData> {
 public:
  static constexpr const char* FILE_NAME = "skins/database.json";

  using GenericSkinsDatabase::GenericSkinsDatabase;

  enum class Templates { Now, Later };

  // Reads the database file (below the content folder) and every skin it
  // lists; answers every problem as "FILE: FIELD: PROBLEM". `out` is replaced
  // (with templates built, unless Later) only when there is none.
  static std::vector<std::string> Load(PlanksSkinsDatabase& out, const std::string& databaseFile = FILE_NAME,
                                       Templates templates = Templates::Now);
  // Builds the templates of every skin that has none yet.
  void BuildTemplates();
};

}  // namespace Brakmor
