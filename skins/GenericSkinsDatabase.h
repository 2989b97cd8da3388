#pragma once
// A list of skins of one kind in display order, looked up by index or id.
#include <string_view>
#include <vector>

namespace Brakmor {

template <class T>
class GenericSkinsDatabase {
 public:
  GenericSkinsDatabase() = default;
  explicit GenericSkinsDatabase(std::vector<T> skins) : skins(std::move(skins)) {}

  const std::vector<T>& Skins() const { return skins; }
  int SkinsCount() const { return static_cast<int>(skins.size()); }
  // Nothing (nullptr) for an index outside the list.
  const T* GetSkinData(int index) const {
    return index >= 0 && index < SkinsCount() ? &skins[static_cast<size_t>(index)] : nullptr;
  }
  // The first skin with that id, or nothing.
  const T* GetSkinData(std::string_view skinId) const {
    for (const T& skin : skins) {
      if (skin.ID() == skinId) return &skin;
    }
    return nullptr;
  }

 protected:
  std::vector<T> skins;
};

}  // namespace Brakmor
