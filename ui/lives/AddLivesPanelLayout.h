#pragma once
// Builds an add-lives panel in code over a page: the screen dimmed, and a
// card in its middle (clear of any notch) with the heart and lives count,
// the time to the next life, a free-life-for-a-video button and a close
// button. Built closed (inactive).
#include "engine/ui/RectTransform.h"
#include "ui/lives/AddLivesPanel.h"

namespace Brakmor {

class AddLivesPanelLayout {
 public:
  static AddLivesPanel& Build(engine::RectTransform& parent);
};

}  // namespace Brakmor
