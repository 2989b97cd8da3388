#pragma once
// Keeps the board inside the part of the screen the game page leaves free
// (below its top rows, above the booster bar): while the page is shown, the
// game camera is sized and moved so the board of the skin stages are built
// in, with a small margin, fills that frame as far as it can. It follows any
// change of the frame (screen size, safe area, banner) and writes the camera
// only then.
#include "engine/math/Rect.h"
#include "engine/objects/Component.h"
#include "engine/objects/ObjectId.h"
#include "engine/ui/RectTransform.h"

namespace Brakmor {

class BoardViewFitter final : public engine::Component {
 public:
  // Board units kept free around the board (its frame and shadow).
  static constexpr float MARGIN = 0.35f;

  // The free part of the page; its screen rectangle is the board's frame.
  engine::Weak<engine::RectTransform> frame;

  // Fits the camera now, whatever was fitted before.
  void Fit();

 protected:
  void LateUpdate() override;

 private:
  engine::Rect fitted;
  int fittedScreenHeight = 0;
};

}  // namespace Brakmor
