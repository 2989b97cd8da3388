#pragma once
// The base of every selectable skin: its id, as content names it, the name
// hash of that id, its unlock record and the database that holds it.
// Concrete skins (board skins) derive from this.
#include <cstdint>
#include <string>

#include "core/common/NameHash.h"
#include "skins/ISkinData.h"
#include "skins/SkinSave.h"

namespace Brakmor {

class AbstractSkinData : public ISkinData {
 public:
  const std::string& ID() const override { return id; }
  // Computed from the id each time: the id may be set after construction by
  // the content reader.
  std::int32_t Hash() const override { return NameHash(id); }
  bool IsUnlocked() const override { return save != nullptr ? save->IsUnlocked : unlockedWithoutSave; }
  AbstractSkinsDatabase* SkinsProvider() const override { return provider; }
  // Without a loaded save the unlock is kept for the run only.
  void Initialise(AbstractSkinsDatabase& owner) override;
  void Unlock() override;

 protected:
  std::string id;

 private:
  AbstractSkinsDatabase* provider = nullptr;
  SkinSave* save = nullptr;
  bool unlockedWithoutSave = false;
};

}  // namespace Brakmor
