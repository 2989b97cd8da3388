#pragma once
// The save file's encoding: the container as a .NET binary object stream,
// exactly as a standard binary formatter writes these classes (so that .NET
// tools read it and files they write load here):
//
//   header, the library record of the game's classes, the Brakmor.GlobalSave
//   root (buildId, levelId, saveObjects, saveObjectsList, gameTime,
//   lastExitTime, lastFlushTime, <Time>k__BackingField), the entry array,
//   the list (System.Collections.Generic.List`1 of entries, as its members
//   _items, _size and _version), the entries (Brakmor.SavedDataContainer:
//   hash, json, <Restored>k__BackingField), the list's item array, message end.
//
// Every entry is one object referenced from both arrays.
#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "core/save/GlobalSave.h"

namespace Brakmor {

class SaveFileCodec {
 public:
  // The library the game's classes are stored under. A .NET program reads
  // them from an assembly of the simple name "Screwboard".
  static constexpr const char* LIBRARY_NAME = "Screwboard, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
  static constexpr const char* GLOBAL_SAVE_CLASS = "Brakmor.GlobalSave";
  static constexpr const char* ENTRY_CLASS = "Brakmor.SavedDataContainer";

  static std::string Encode(const GlobalSave& save);

  // The container, or nullptr with `error` saying what is wrong. Only the
  // entry array is read back (the list is rebuilt from it by Init); null
  // elements of the array are skipped.
  static std::unique_ptr<GlobalSave> Decode(std::span<const std::uint8_t> bytes, std::string& error);
};

}  // namespace Brakmor
