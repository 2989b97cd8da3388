#pragma once
// The surface of the board: a rounded rectangle of the board's material,
// its texture drawn towards the grain colour, lit from the upper left. The
// frame stands up from the board (its bevel catches the light); the face
// lies sunk inside it (the frame's shadow falls on its upper-left edge).
#include "engine/render/Paint.h"
#include "game/board/MaterialTexture.h"
#include "game/board/SkinLooks.h"

namespace Brakmor {

class BoardPaint : public engine::Paint {
 public:
  BoardPaint(const BoardLook& look, glm::vec2 size, float cornerRadius, bool sunk);

  void ShadeRow(glm::vec2 from, glm::vec2 step, int count, const engine::Color& base,
                engine::Color* out) const override;

 private:
  BoardLook look;
  glm::vec2 half;
  float cornerRadius;
  bool sunk;
};

}  // namespace Brakmor
