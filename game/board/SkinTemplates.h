#pragma once
// Builds a board skin's object templates from its content settings: one
// plank template per entry, and the plank-hole, board-hole, screw and board
// templates. Drawing orders: the board at -40..-36 and its holes at -20..-18,
// below every plank (planks from 0 up); screws at 1000 and up, above them.
#include "game/board/PlanksSkinData.h"

namespace Brakmor {

struct SkinTemplates {
  static constexpr int BOARD_ORDER = -40;
  static constexpr int BASE_HOLE_ORDER = -20;
  static constexpr int SCREW_ORDER = 1000;

  static void Build(PlanksSkinData& skin);
};

}  // namespace Brakmor
