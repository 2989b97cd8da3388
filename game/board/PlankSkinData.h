#pragma once
// One selectable board skin: its id and name for the skin store, and the
// objects and colours it gives the board.
#include <string>
#include <tuple>

#include "engine/json/Fields.h"
#include "game/board/PlanksSkinData.h"
#include "skins/AbstractSkinData.h"

namespace Brakmor {

class PlankSkinData : public AbstractSkinData {
 public:
  const std::string& DisplayName() const { return displayName; }
  const Brakmor::PlanksSkinData& PlanksSkinData() const { return planksSkinData; }
  Brakmor::PlanksSkinData& PlanksSkinData() { return planksSkinData; }

  static constexpr auto Fields() {
    using engine::Field;
    return std::tuple{Field("id", &PlankSkinData::id), Field("displayName", &PlankSkinData::displayName),
                      Field("planksSkinData", &PlankSkinData::planksSkinData)};
  }

 private:
  std::string displayName;
  Brakmor::PlanksSkinData planksSkinData;
};

}  // namespace Brakmor
