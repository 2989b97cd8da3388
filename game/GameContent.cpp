/*
 * Loads the records and gathers their problems in one list, with the skin store last because it is
 * checked against the loaded skins.
 */
#include "game/GameContent.h"

namespace Brakmor {

std::vector<std::string> GameContent::Load(const std::string& cacheFolder, PlanksSkinsDatabase::Templates templates) {
  std::vector<std::string> problems = GameData::Load(data);
  const LevelCache levelCache(cacheFolder);
  // The braced list runs all five loads before the loop starts, so a problem in one does not hide
  // those of the others.
  for (const std::vector<std::string>& more : {LevelDatabase::Load(levels, LevelDatabase::FILE_NAME, &levelCache),
                                                    PlanksSkinsDatabase::Load(skins, PlanksSkinsDatabase::FILE_NAME, templates),
                                                    LivesData::Load(lives),
                                                    PUDatabase::Load(powerUps), MapData::Load(map)}) {
    problems.insert(problems.end(), more.begin(), more.end());
  }
  if (problems.empty() && skins.SkinsCount() == 0) problems.push_back("skins: no board skin to play on");
  // An empty skin list has just added a problem, so it skips the store too.
  if (problems.empty()) {
    const std::vector<std::string> more = SkinStoreDatabase::Load(store, skins);
    problems.insert(problems.end(), more.begin(), more.end());
  }
  return problems;
}

}  // namespace Brakmor
