/*
 * Holds the skins by value in a vector and hands out pointers into it, so those pointers last only
 * while the vector is not resized or replaced.
 */
#pragma once
// A list of skins of one kind in display order, looked up by index or id.
#include <string_view>
#include <vector>

#include "skins/AbstractSkinsDatabase.h"

namespace Brakmor {

template <class T>
class GenericSkinsDatabase : public AbstractSkinsDatabase {
 public:
  GenericSkinsDatabase() = default;
  explicit GenericSkinsDatabase(std::vector<T> skins) : skins(std::move(skins)) {}

  const std::vector<T>& Skins() const { return skins; }
  int SkinsCount() const override { return static_cast<int>(skins.size()); }

  // The const overload does the lookup; the cast gives back the mutability this object already
  // has.
  T* GetSkinData(int index) override { return const_cast<T*>(std::as_const(*this).GetSkinData(index)); }
  T* GetSkinData(std::string_view skinId) override {
    return const_cast<T*>(std::as_const(*this).GetSkinData(skinId));
  }
  const T* GetSkinData(int index) const {
    // With 3 skins, indexes 0 to 2 give a skin, while -1 and 3 give nullptr.
    return index >= 0 && index < SkinsCount() ? &skins[static_cast<size_t>(index)] : nullptr;
  }
  const T* GetSkinData(std::string_view skinId) const {
    for (const T& skin : skins) {
      if (skin.ID() == skinId) return &skin;
    }
    return nullptr;
  }

  void Init() override {
    // The skins receive a reference to this database, so it should stay at its address afterwards.
    for (T& skin : skins) skin.Initialise(*this);
  }

 protected:
  std::vector<T> skins;
};

}  // namespace Brakmor
