/*
 * Hands the record and its file name to the shared content loader.
 */
#include "game/GameData.h"

#include "engine/json/ContentFile.h"

namespace Brakmor {

std::vector<std::string> GameData::Load(GameData& out) { return engine::ContentFile::Load(FILE_NAME, out); }

}  // namespace Brakmor
