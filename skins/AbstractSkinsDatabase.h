#pragma once
// A database of skins of one kind (board skins), in display order.
#include <string_view>

#include "skins/ISkinData.h"

namespace Brakmor {

class AbstractSkinsDatabase {
 public:
  virtual ~AbstractSkinsDatabase() = default;

  virtual int SkinsCount() const = 0;
  // nullptr for an index outside the list.
  virtual ISkinData* GetSkinData(int index) = 0;
  // The first skin with that id, or nullptr.
  virtual ISkinData* GetSkinData(std::string_view id) = 0;
  // Every skin records this database, its hash and its unlock record.
  virtual void Init() = 0;
};

}  // namespace Brakmor
