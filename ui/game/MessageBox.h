#pragma once
// The game page's message box: a tutorial's instruction shown near the
// place to tap. It keeps its own x and follows only the height it is given;
// it pops in with a bounce. A tutorial may lift it above the dimming layer.
#include <optional>
#include <string>

#include <glm/glm.hpp>

#include "core/tween/SimpleBounce.h"
#include "engine/objects/ObjectId.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

namespace Brakmor {

class MessageBox {
 public:
  static constexpr const char* OBJECT_NAME = "Message Box";

  engine::Weak<engine::RectTransform> rectTransform;
  engine::Weak<engine::Label> messageText;
  SimpleBounce bounceEffect;

  // Builds the box (inactive) under `parent`: a paper card across the page
  // with its rich-text label.
  static MessageBox Build(engine::RectTransform& parent);

  // Called by the game page's Init: the bounce aims at the box, which hides.
  void Init();
  // Sets the text and makes the card as tall as the text needs, so it hides
  // no more of the board than it must.
  void Fit(const std::string& text, int fontSize);
  // Fit, then shows the box at the board height of `position` (a board
  // point; only its y is taken); given the board height of the spot the
  // hint points at, the box's edge nearest it sits at that height and the
  // box lies beyond, clear of what is there (the plank under a screw),
  // instead of centred on it.
  void Activate(const std::string& text, glm::vec3 position, int fontSize,
                std::optional<float> pointedAtHeight = std::nullopt);
  void Disable();
  // Lifts the box onto the tutorial canvas, above the dimming layer (no
  // placeholder, no dimming of its own).
  void ActivateTutorial();

  bool IsShown() const;
  std::string Text() const;
};

}  // namespace Brakmor
