#pragma once
// A board as plain data, the solver's only input: the board holes (with or
// without a screw), the planks with their shape, layer, pose and hole
// offsets, and the radii the game tests coverage with. A stage record fills
// it before anything moves; the live scene fills it from the planks' current
// poses and the holes' occupancy, so the solver can plan again after every
// move. Units: board units and degrees.
#include <vector>

#include <glm/glm.hpp>

#include "engine/physics/PolygonCollider2D.h"
#include "game/level/PlankType.h"
#include "game/level/StageData.h"

namespace Brakmor {

struct SolverRadii {
  // The disc of a board hole that must be clear, or filled only by lined-up
  // plank holes, for a screw to go in: the hole's collider radius times the
  // game's visible share (0.28 × 0.9 with the shipped skins and settings).
  float boardHole = 0.252f;
  // A board hole's own collider. A free hole whose disc reaches another
  // board hole's collider never takes a screw: the tap finds two board
  // holes there, and the count of holes no longer matches the planks.
  float boardHoleCollider = 0.28f;
  // A plank hole's clickable disc.
  float plankHole = 0.2f;
  // A screw's collider, which planks it does not hold bump into (0.9 of the
  // plank hole's radius, as the screw template builds it).
  float screw = 0.18f;
  // A plank hole lines up with a board hole within this distance (inclusive).
  float binding = 0.1f;
  // The physics skin around every plank outline: discs touch a plank this
  // much sooner than its outline alone says.
  float plankSkin = engine::PolygonCollider2D::SKIN;
  // How deep a plank resting against a screw presses into it (the contact
  // solver's slop and the skin): a touch that shallow is a contact, not a
  // plank lying over the screw.
  float restingContact = 0.03f;

  // Two board holes closer than this never take a screw (see boardHoleCollider).
  float LeastHoleSpacing() const { return boardHole + boardHoleCollider; }
};

struct BoardInput {
  struct Plank {
    PlankType type = PlankType::Normal_size_1;
    int layer = 0;
    glm::vec2 position{0.0f};
    float rotationDegrees = 0.0f;
    glm::vec2 scale{1.0f};
    // Offsets from the centre along the plank's turned axes, not scaled.
    std::vector<glm::vec2> holeOffsets;
    // Per hole, the board hole whose screw holds it (NO_PIN for none), as the
    // live game has them: a plank hole knocked a little off its screw is
    // still held. Empty: a hole is held by a screw within the binding distance.
    std::vector<int> pins;
  };
  static constexpr int NO_PIN = -1;

  std::vector<glm::vec2> holes;
  // One entry per board hole: a screw sits in it.
  std::vector<bool> occupied;
  std::vector<Plank> planks;
  SolverRadii radii;
  // The planks lie where they came to rest (a reading of the live board):
  // one on a single screw that does not hang straight down is propped there,
  // so it stays until something near it moves. Otherwise (a stage as
  // authored) planks on one screw first swing to their rest.
  bool atRest = false;

  // The stage as it is built, before its simulation starts.
  static BoardInput FromStage(const StageData& stage, const SolverRadii& radii = {});
};

}  // namespace Brakmor
