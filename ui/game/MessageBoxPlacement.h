#pragma once
// Keeps the message box at the board height it was given, wherever the
// box is parented (the game page, or the tutorial canvas while lifted) and
// however the camera settles; its own x stays. The box is centred on that
// height, or, given the height of the spot the hint points at, its edge
// nearest that spot sits there and the box lies beyond.
#include <optional>

#include "engine/objects/Component.h"

namespace Brakmor {

class MessageBoxPlacement final : public engine::Component {
 public:
  // A board y; nullopt leaves the box where its layout puts it.
  void SetWorldHeight(std::optional<float> y, std::optional<float> pointedAt = std::nullopt);
  std::optional<float> WorldHeight() const { return worldHeight; }
  // Moves the box to the height now.
  void Apply();

 protected:
  void LateUpdate() override { Apply(); }

 private:
  std::optional<float> worldHeight;
  std::optional<float> pointedAtHeight;
};

}  // namespace Brakmor
