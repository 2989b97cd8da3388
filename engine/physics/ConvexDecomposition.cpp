#include "engine/physics/ConvexDecomposition.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <glm/geometric.hpp>

namespace engine {
namespace {

constexpr float EPSILON = 1e-7f;

float Cross(glm::vec2 a, glm::vec2 b, glm::vec2 c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); }

// Points closer than this count as one: arcs joined end to end leave their
// meeting point twice, a rounding error apart, and such a sliver edge stops
// the ear clipping from finding the ears beside it.
constexpr float SAME_POINT = 1e-5f;

bool SamePoint(glm::vec2 a, glm::vec2 b) { return glm::length(a - b) <= SAME_POINT; }

// Drops repeated and collinear points; answers an empty path when nothing
// with an area is left.
Path2D Clean(const Path2D& in) {
  Path2D out;
  for (glm::vec2 p : in) {
    if (out.empty() || !SamePoint(p, out.back())) out.push_back(p);
  }
  while (out.size() > 1 && SamePoint(out.front(), out.back())) out.pop_back();
  bool changed = true;
  while (changed && out.size() >= 3) {
    changed = false;
    for (size_t i = 0; i < out.size() && out.size() >= 3; ++i) {
      const glm::vec2 a = out[(i + out.size() - 1) % out.size()];
      const glm::vec2 b = out[i];
      const glm::vec2 c = out[(i + 1) % out.size()];
      const float scale = std::max(glm::length(b - a) * glm::length(c - b), EPSILON);
      if (std::fabs(Cross(a, b, c)) <= 1e-6f * scale) {
        out.erase(out.begin() + static_cast<std::ptrdiff_t>(i));
        changed = true;
      }
    }
  }
  if (out.size() < 3 || std::fabs(SignedArea2(out)) < EPSILON) return {};
  return out;
}

bool SegmentsCross(glm::vec2 a, glm::vec2 b, glm::vec2 c, glm::vec2 d) {
  // Proper crossings only: shared end points do not block a bridge.
  if (a == c || a == d || b == c || b == d) return false;
  const float d1 = Cross(c, d, a), d2 = Cross(c, d, b), d3 = Cross(a, b, c), d4 = Cross(a, b, d);
  return ((d1 > 0) != (d2 > 0)) && ((d3 > 0) != (d4 > 0)) && d1 != 0 && d2 != 0 && d3 != 0 && d4 != 0;
}

bool CrossesAny(glm::vec2 a, glm::vec2 b, const Path2D& path) {
  for (size_t i = 0; i < path.size(); ++i) {
    if (SegmentsCross(a, b, path[i], path[(i + 1) % path.size()])) return true;
  }
  return false;
}

// Joins each hole (clockwise) into the outline (counter-clockwise) through a
// bridge from the hole's rightmost point to the nearest outline point it can
// see. Holes further right go first so earlier bridges never block later ones.
Path2D JoinHoles(Path2D outline, std::vector<Path2D> holes) {
  auto rightmost = [](const Path2D& p) {
    return static_cast<size_t>(std::max_element(p.begin(), p.end(), [](glm::vec2 a, glm::vec2 b) {
                                 return a.x < b.x || (a.x == b.x && a.y < b.y);
                               }) - p.begin());
  };
  std::sort(holes.begin(), holes.end(),
            [&](const Path2D& a, const Path2D& b) { return a[rightmost(a)].x > b[rightmost(b)].x; });
  for (size_t h = 0; h < holes.size(); ++h) {
    const Path2D& hole = holes[h];
    const size_t m = rightmost(hole);
    const glm::vec2 from = hole[m];
    size_t best = outline.size();
    float bestDistance = std::numeric_limits<float>::max();
    for (size_t i = 0; i < outline.size(); ++i) {
      const float distance = glm::length(outline[i] - from);
      if (distance >= bestDistance) continue;
      bool visible = !CrossesAny(from, outline[i], outline) && !CrossesAny(from, outline[i], hole);
      for (size_t k = h + 1; visible && k < holes.size(); ++k) visible = !CrossesAny(from, outline[i], holes[k]);
      if (visible) {
        best = i;
        bestDistance = distance;
      }
    }
    if (best == outline.size()) continue;  // no bridge: the hole cannot be joined and is left out
    Path2D joined(outline.begin(), outline.begin() + static_cast<std::ptrdiff_t>(best) + 1);
    for (size_t k = 0; k <= hole.size(); ++k) joined.push_back(hole[(m + k) % hole.size()]);
    joined.insert(joined.end(), outline.begin() + static_cast<std::ptrdiff_t>(best), outline.end());
    outline = std::move(joined);
  }
  return outline;
}

bool InTriangle(glm::vec2 p, glm::vec2 a, glm::vec2 b, glm::vec2 c) {
  return Cross(a, b, p) >= 0 && Cross(b, c, p) >= 0 && Cross(c, a, p) >= 0;
}

// Ear clipping of a counter-clockwise, weakly simple polygon (bridges make
// some points appear twice).
void Triangulate(const Path2D& polygon, std::vector<Path2D>& triangles) {
  std::vector<size_t> index(polygon.size());
  for (size_t i = 0; i < index.size(); ++i) index[i] = i;
  size_t guard = 0;
  while (index.size() > 3 && guard < index.size()) {
    bool clipped = false;
    for (size_t i = 0; i < index.size(); ++i) {
      const size_t ia = index[(i + index.size() - 1) % index.size()];
      const size_t ib = index[i];
      const size_t ic = index[(i + 1) % index.size()];
      const glm::vec2 a = polygon[ia], b = polygon[ib], c = polygon[ic];
      if (Cross(a, b, c) <= EPSILON) continue;
      bool ear = true;
      for (size_t k : index) {
        const glm::vec2 p = polygon[k];
        if (p == a || p == b || p == c) continue;
        if (InTriangle(p, a, b, c)) {
          ear = false;
          break;
        }
      }
      if (!ear) continue;
      triangles.push_back({a, b, c});
      index.erase(index.begin() + static_cast<std::ptrdiff_t>(i));
      clipped = true;
      break;
    }
    // A round without an ear means the outline crosses itself; drop a
    // corner so the loop ends (the piece it would have made is lost).
    if (!clipped) {
      index.erase(index.begin());
      ++guard;
    }
  }
  if (index.size() == 3) {
    const glm::vec2 a = polygon[index[0]], b = polygon[index[1]], c = polygon[index[2]];
    if (Cross(a, b, c) > EPSILON) triangles.push_back({a, b, c});
  }
}

bool IsConvex(const Path2D& p) {
  for (size_t i = 0; i < p.size(); ++i) {
    if (Cross(p[i], p[(i + 1) % p.size()], p[(i + 2) % p.size()]) < -EPSILON) return false;
  }
  return true;
}

// Merges pieces across shared edges while they stay convex and small enough.
void MergePieces(std::vector<Path2D>& pieces, int maxVertices) {
  bool merged = true;
  while (merged) {
    merged = false;
    for (size_t a = 0; a < pieces.size() && !merged; ++a) {
      for (size_t b = a + 1; b < pieces.size() && !merged; ++b) {
        const Path2D& pa = pieces[a];
        const Path2D& pb = pieces[b];
        if (static_cast<int>(pa.size() + pb.size()) - 2 > maxVertices) continue;
        for (size_t i = 0; i < pa.size() && !merged; ++i) {
          const glm::vec2 e0 = pa[i], e1 = pa[(i + 1) % pa.size()];
          for (size_t j = 0; j < pb.size(); ++j) {
            if (pb[j] != e1 || pb[(j + 1) % pb.size()] != e0) continue;
            Path2D joined;
            for (size_t k = 0; k < pa.size(); ++k) joined.push_back(pa[(i + 1 + k) % pa.size()]);
            for (size_t k = 2; k < pb.size(); ++k) joined.push_back(pb[(j + k) % pb.size()]);
            if (IsConvex(joined)) {
              pieces[a] = Clean(joined);
              pieces.erase(pieces.begin() + static_cast<std::ptrdiff_t>(b));
              merged = true;
            }
            break;
          }
        }
      }
    }
  }
}

}  // namespace

float SignedArea2(const Path2D& path) {
  float area = 0.0f;
  for (size_t i = 0; i < path.size(); ++i) {
    const glm::vec2 a = path[i], b = path[(i + 1) % path.size()];
    area += a.x * b.y - b.x * a.y;
  }
  return area;
}

bool PathContains(const Path2D& path, glm::vec2 point) {
  bool inside = false;
  for (size_t i = 0, j = path.size() - 1; i < path.size(); j = i++) {
    const glm::vec2 a = path[i], b = path[j];
    if ((a.y > point.y) != (b.y > point.y) && point.x < (b.x - a.x) * (point.y - a.y) / (b.y - a.y) + a.x) {
      inside = !inside;
    }
  }
  return inside;
}

std::vector<Path2D> DecomposeConvex(const std::vector<Path2D>& paths, int maxVertices) {
  std::vector<Path2D> cleaned;
  for (const Path2D& p : paths) {
    Path2D c = Clean(p);
    if (!c.empty()) cleaned.push_back(std::move(c));
  }
  // Nesting depth of each path: even depths are outlines, odd ones holes of
  // the smallest outline one level up that contains them.
  const size_t n = cleaned.size();
  std::vector<int> depth(n, 0);
  for (size_t i = 0; i < n; ++i) {
    for (size_t j = 0; j < n; ++j) {
      if (i != j && PathContains(cleaned[j], cleaned[i][0])) ++depth[i];
    }
  }
  std::vector<Path2D> pieces;
  for (size_t i = 0; i < n; ++i) {
    if (depth[i] % 2 != 0) continue;
    Path2D outline = cleaned[i];
    if (SignedArea2(outline) < 0) std::reverse(outline.begin(), outline.end());
    std::vector<Path2D> holes;
    for (size_t j = 0; j < n; ++j) {
      if (depth[j] != depth[i] + 1 || !PathContains(cleaned[i], cleaned[j][0])) continue;
      // The innermost outline containing the hole owns it.
      bool owned = true;
      for (size_t k = 0; k < n && owned; ++k) {
        if (k != i && depth[k] == depth[i] && PathContains(cleaned[k], cleaned[j][0]) &&
            PathContains(cleaned[i], cleaned[k][0])) {
          owned = false;
        }
      }
      if (!owned) continue;
      Path2D hole = cleaned[j];
      if (SignedArea2(hole) > 0) std::reverse(hole.begin(), hole.end());
      holes.push_back(std::move(hole));
    }
    std::vector<Path2D> triangles;
    Triangulate(JoinHoles(std::move(outline), std::move(holes)), triangles);
    MergePieces(triangles, maxVertices);
    for (Path2D& t : triangles) {
      if (t.size() >= 3) pieces.push_back(std::move(t));
    }
  }
  return pieces;
}

}  // namespace engine
