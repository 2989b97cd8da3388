/*
 * Linear scans over the handler's ordered list of databases; a lookup that finds nothing answers
 * nullptr or false.
 */
#include "skins/SkinsHandler.h"

#include <algorithm>
#include <typeinfo>

namespace Brakmor {

AbstractSkinsDatabase* SkinsHandler::GetSkinsProvider(int index) const {
  return index >= 0 && index < ProvidersCount() ? skinProviders[static_cast<size_t>(index)] : nullptr;
}

AbstractSkinsDatabase* SkinsHandler::GetSkinsProvider(std::type_index type) const {
  for (AbstractSkinsDatabase* database : skinProviders) {
    // Null entries are skipped because typeid on one would throw; a class derived from the
    // requested one does not match.
    if (database != nullptr && std::type_index(typeid(*database)) == type) return database;
  }
  return nullptr;
}

bool SkinsHandler::HasSkinsProvider(const AbstractSkinsDatabase& database) const {
  return std::find(skinProviders.begin(), skinProviders.end(), &database) != skinProviders.end();
}

}  // namespace Brakmor
