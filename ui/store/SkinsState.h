#pragma once
// The skins and the skin store as JSON, for the state dump: per skin
// database the selected id and the unlocked ids in order; the board skin the
// level controller builds stages in ("boardSkin"); whether the store
// is open, its open tab, whether its tiles scroll, the scrollbar's steps and
// step, and per tile of the open tab its product, whether it is owned,
// selected and tappable, and its price text.
#include <nlohmann/json.hpp>

namespace Brakmor {

class SkinsState {
 public:
  static nlohmann::json Capture();
};

}  // namespace Brakmor
