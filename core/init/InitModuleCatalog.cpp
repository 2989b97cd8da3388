/*
 * Registers the core start-up modules and answers lookups by path, with one shared filter and sort
 * behind both path lists.
 */
#include "core/init/InitModuleCatalog.h"

#include <algorithm>

#include "core/audio/AudioInitModule.h"
#include "core/haptic/HapticInitModule.h"
#include "core/init/InitializerInitModule.h"
#include "core/init/ScreenSettings.h"
#include "core/save/SaveInitModule.h"
#include "core/tween/TweenInitModule.h"

namespace Brakmor {

InitModuleCatalog InitModuleCatalog::Core() {
  InitModuleCatalog catalog;
  // The order of these calls matters only between modules of equal `order`.
  catalog.Add<InitializerInitModule>();
  catalog.Add<SaveInitModule>();
  catalog.Add<TweenInitModule>();
  catalog.Add<AudioInitModule>();
  catalog.Add<HapticInitModule>();
  catalog.Add<ScreenSettings>();
  return catalog;
}

const InitModuleCatalog::Entry* InitModuleCatalog::Find(std::string_view path) const {
  for (const Entry& entry : entries) {
    // Compares the text, not the pointers. The first match wins, as Add does not refuse a repeated
    // path, and the returned pointer holds only until another entry is added.
    if (path == entry.registration.path) return &entry;
  }
  return nullptr;
}

std::vector<std::string> InitModuleCatalog::KnownPaths() const { return PathsOf(false); }

std::vector<std::string> InitModuleCatalog::CorePaths() const { return PathsOf(true); }

std::vector<std::string> InitModuleCatalog::PathsOf(bool coreOnly) const {
  std::vector<const Entry*> sorted;
  for (const Entry& entry : entries) {
    if (entry.registration.core || !coreOnly) sorted.push_back(&entry);
  }
  // Sorts pointers, leaving the entries in the order added. "Initializer Settings" with 999 comes
  // before "Haptic" with 0, and the stable sort keeps ties as they were.
  std::stable_sort(sorted.begin(), sorted.end(),
                   [](const Entry* a, const Entry* b) { return a->registration.order > b->registration.order; });
  std::vector<std::string> paths;
  for (const Entry* entry : sorted) paths.emplace_back(entry->registration.path);
  return paths;
}

}  // namespace Brakmor
