#pragma once
// A tutorial's saved record. The tutorials only ever set isFinished, and
// never clear it: a finished tutorial is never offered again.
#include <tuple>

#include "core/save/ISaveObject.h"
#include "engine/json/Fields.h"

namespace Brakmor {

struct TutorialBaseSave : ISaveObject {
  bool isActive = false;
  bool isFinished = false;
  int progress = 0;

  static constexpr auto Fields() {
    return std::tuple{engine::Field("isActive", &TutorialBaseSave::isActive),
                      engine::Field("isFinished", &TutorialBaseSave::isFinished),
                      engine::Field("progress", &TutorialBaseSave::progress)};
  }
};

}  // namespace Brakmor
