/*
 * Hands loading, storing and deleting straight to Serializer and keeps no state.
 */
#include "core/save/DefaultSaveWrapper.h"

#include "core/save/Serializer.h"

namespace Brakmor {

std::unique_ptr<GlobalSave> DefaultSaveWrapper::Load(const std::string& fileName) {
  return Serializer::Deserialize(fileName, false);
}

// Callers may pass inBackground as true because UseThreads answers true here.
void DefaultSaveWrapper::Save(const GlobalSave& globalSave, const std::string& fileName, bool inBackground) {
  Serializer::Serialize(globalSave, fileName, inBackground);
}

void DefaultSaveWrapper::Delete(const std::string& fileName) { Serializer::Delete(fileName); }

}  // namespace Brakmor
