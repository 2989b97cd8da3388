#pragma once
// The hint button of the game page: a tap asks the hint for the next move.
// Its badge tells the price (or that the next hint is free); while a hint is
// planned for longer than a frame its glyph turns to dots.
#include "engine/objects/Component.h"
#include "engine/objects/ObjectId.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

namespace Brakmor {

class HintButton final : public engine::Component {
 public:
  static constexpr const char* GLYPH = "?";
  static constexpr const char* BUSY_GLYPH = "\u00B7\u00B7\u00B7";
  static constexpr const char* FREE_LABEL = "FREE";

  engine::Weak<engine::Button> button;
  engine::Weak<engine::Label> glyph;
  engine::Weak<engine::Label> price;

 protected:
  void Awake() override;
  void Update() override;
};

}  // namespace Brakmor
