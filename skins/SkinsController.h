#pragma once
// The skins as the level controller asks for them. A thin stand-in until
// the skin store lands: one board-skin database, the selected board skin
// (the first, unless another is selected) and the selection event; nothing
// is unlocked, bought or saved.
#include <string_view>

#include "core/common/SimpleCallback.h"
#include "engine/events/Event.h"
#include "game/board/PlanksSkinsDatabase.h"

namespace Brakmor {

class SkinsController {
 public:
  using SkinCallback = engine::Event<const AbstractSkinData&>;

  // `database` must outlive its use; the first skin is selected.
  static void Init(const PlanksSkinsDatabase& database);
  // The selected board skin, nullptr before Init or with an empty database.
  static const PlankSkinData* GetSelectedSkin();
  // Selects the skin with that id and raises SkinSelected; false (nothing
  // changes) when the database has no such skin.
  static bool SelectSkin(std::string_view id);
  static SkinCallback& SkinSelected();
};

}  // namespace Brakmor
