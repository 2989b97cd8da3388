#pragma once
// The selected skin of every database, as the hashes of their ids in the
// order of the databases; saved as "Skin Controller Save".
#include <cstdint>
#include <tuple>
#include <vector>

#include "core/save/ISaveObject.h"
#include "engine/json/Fields.h"

namespace Brakmor {

struct SkinControllerSave : ISaveObject {
  static constexpr const char* SAVE_NAME = "Skin Controller Save";

  std::vector<std::int32_t> selectedSkins;

  int SelectedSkinsCount() const { return static_cast<int>(selectedSkins.size()); }
  std::int32_t GetSelectedSkin(int index) const { return selectedSkins[static_cast<size_t>(index)]; }
  void Update(std::vector<std::int32_t> hashes) { selectedSkins = std::move(hashes); }

  static constexpr auto Fields() {
    return std::tuple{engine::Field("selectedSkins", &SkinControllerSave::selectedSkins)};
  }
};

}  // namespace Brakmor
