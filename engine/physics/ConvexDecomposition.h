#pragma once
// Splits a shape given as outline paths into convex pieces that a physics
// engine can collide. Paths are closed loops of points in any winding; a path
// lying inside an odd number of other paths is a hole of the path around it
// (even-odd rule), so a ring is an outer circle with an inner one.
//
// Each outline is triangulated by ear clipping (holes are first joined to
// their outline by a bridge edge), and neighbouring triangles are merged
// while the result stays convex and has at most `maxVertices` corners.
// Pieces are counter-clockwise. Degenerate input (fewer than three distinct
// points, zero area) yields no pieces for that path.
#include <vector>

#include <glm/vec2.hpp>

namespace engine {

using Path2D = std::vector<glm::vec2>;

std::vector<Path2D> DecomposeConvex(const std::vector<Path2D>& paths, int maxVertices);

// Twice the signed area of a closed path; positive for counter-clockwise.
float SignedArea2(const Path2D& path);
// Even-odd point test against one closed path.
bool PathContains(const Path2D& path, glm::vec2 point);

}  // namespace engine
