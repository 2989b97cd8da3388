/*
 * Builds the outline, bounds and hole spots of the plank types and tests points against them.
 * PlankShape::Of builds the shapes on its first call and from then on hands out references. Build
 * writes a type as corners or arcs, RoundCorners and AppendArc turn these into points, and AsDrawn
 * or Centred adds the bounds. The choice between those two sets the origin, about which the plank
 * turns: Centred moves it to the middle of the bounding box, AsDrawn leaves it as written.
 */
#include "game/board/PlankShape.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "game/board/OutlineGeometry.h"

namespace Brakmor {
namespace {

constexpr float PI = 3.14159265358979f;
constexpr float HALF = PlankShape::PLANK_THICKNESS / 2.0f;
constexpr int ARC_SEGMENTS_PER_QUARTER = 6;

// Points of an arc around `centre` from angle a0 to a1 (radians), both ends included.
void AppendArc(Path2D& path, glm::vec2 centre, float radius, float a0, float a1) {
  // A quarter turn gets 6 segments and so 7 points; a very short arc still gets 2 segments. When
  // a1 is below a0 the points run clockwise.
  const int segments = std::max(2, static_cast<int>(std::ceil(std::abs(a1 - a0) / (PI / 2) * ARC_SEGMENTS_PER_QUARTER)));
  for (int i = 0; i <= segments; ++i) {
    const float a = a0 + (a1 - a0) * static_cast<float>(i) / static_cast<float>(segments);
    path.push_back(centre + radius * glm::vec2(std::cos(a), std::sin(a)));
  }
}

Path2D Circle(float radius) {
  Path2D path;
  AppendArc(path, {0, 0}, radius, 0.0f, 2.0f * PI);
  path.pop_back();  // the last point repeats the first
  return path;
}

// Replaces every corner of a polygon by a circular fillet: convex corners get
// `convexRadius`, concave ones `concaveRadius`. Counter-clockwise input.
Path2D RoundCorners(const Path2D& corners, float convexRadius, float concaveRadius) {
  Path2D out;
  const size_t n = corners.size();
  for (size_t i = 0; i < n; ++i) {
    const glm::vec2 p = corners[i];
    // Neighbouring corners must differ and must not lie on one straight line, or a zero vector
    // would be normalized here or for the centre below.
    const glm::vec2 toPrev = glm::normalize(corners[(i + n - 1) % n] - p);
    const glm::vec2 toNext = glm::normalize(corners[(i + 1) % n] - p);
    // For a corner at (0, 0) with the next at (1, 0) and the previous at (0, 1), cross is 1 * 1 -
    // 0 * 0 = 1, so it is convex. Clockwise input would flip the sign and swap the radii.
    const float cross = toNext.x * toPrev.y - toNext.y * toPrev.x;  // > 0: convex for CCW
    const float radius = cross > 0.0f ? convexRadius : concaveRadius;
    const float halfAngle = std::acos(std::clamp(glm::dot(toPrev, toNext), -1.0f, 1.0f)) / 2.0f;
    // The corner stays sharp when no rounding is asked for, or when it is so narrow that tan and
    // sin come near zero.
    if (radius <= 0.0f || halfAngle < 1e-3f) {
      out.push_back(p);
      continue;
    }
    // For a right angle and radius 0.25 the arc starts 0.25 from the corner on both sides. The
    // fillets at both ends of an edge must fit on it: the rectangle's 1.2 side keeps 0.7 straight.
    const float along = radius / std::tan(halfAngle);
    const glm::vec2 start = p + toPrev * along;
    const glm::vec2 end = p + toNext * along;
    const glm::vec2 centre = p + glm::normalize(toPrev + toNext) * (radius / std::sin(halfAngle));
    // atan2 answers between -PI and PI, so ends at 170 and -170 degrees look 340 apart. The loops
    // below then move a1 to 190, which leaves the true arc of 20.
    float a0 = std::atan2(start.y - centre.y, start.x - centre.x);
    float a1 = std::atan2(end.y - centre.y, end.x - centre.x);
    // Go the short way round.
    while (a1 - a0 > PI) a1 -= 2.0f * PI;
    while (a0 - a1 > PI) a1 += 2.0f * PI;
    AppendArc(out, centre, radius, a0, a1);
  }
  return out;
}

// halfLength runs to the centres of the round ends, so the whole plank is longer by one thickness.
// The straight sides are simply the joins between the two arcs.
Path2D Capsule(float halfLength) {
  Path2D path;
  AppendArc(path, {halfLength, 0}, HALF, -PI / 2, PI / 2);
  AppendArc(path, {-halfLength, 0}, HALF, PI / 2, 3 * PI / 2);
  return path;
}

Path2D Reversed(Path2D path) {
  std::reverse(path.begin(), path.end());
  return path;
}

// A band along an arc of radius r from angle a0 to a1 with round ends.
Path2D ArcBand(float r, float a0, float a1) {
  // Runs along the outer edge, round the far end, back along the inner edge and round the near
  // end. Neighbouring arcs repeat the point where they meet, giving edges of almost no length,
  // which DistanceToSegment copes with.
  Path2D path;
  AppendArc(path, {0, 0}, r + HALF, a0, a1);
  const glm::vec2 endCentre = r * glm::vec2(std::cos(a1), std::sin(a1));
  AppendArc(path, endCentre, HALF, a1, a1 + PI);
  AppendArc(path, {0, 0}, r - HALF, a1, a0);
  const glm::vec2 startCentre = r * glm::vec2(std::cos(a0), std::sin(a0));
  AppendArc(path, startCentre, HALF, a0 + PI, a0 + 2 * PI);
  return path;
}

Path2D RegularPolygon(int sides, float radius, float startAngle) {
  Path2D path;
  for (int i = 0; i < sides; ++i) {
    const float a = startAngle + 2.0f * PI * static_cast<float>(i) / static_cast<float>(sides);
    path.push_back(radius * glm::vec2(std::cos(a), std::sin(a)));
  }
  return path;
}

// The shape as given, with its bounds.
PlankShape AsDrawn(std::vector<Path2D> paths, std::vector<glm::vec2> spots) {
  PlankShape shape;
  // Starts inside out, so the first point sets both bounds.
  shape.min = glm::vec2(1e9f);
  shape.max = glm::vec2(-1e9f);
  for (const Path2D& p : paths) {
    for (const glm::vec2& v : p) {
      shape.min = glm::min(shape.min, v);
      shape.max = glm::max(shape.max, v);
    }
  }
  shape.paths = std::move(paths);
  shape.holeSpots = std::move(spots);
  return shape;
}

// The shape moved so that its bounding box is centred on the origin.
PlankShape Centred(std::vector<Path2D> paths, std::vector<glm::vec2> spots) {
  const PlankShape drawn = AsDrawn(paths, {});
  const glm::vec2 centre = (drawn.min + drawn.max) * 0.5f;
  for (Path2D& p : paths) {
    for (glm::vec2& v : p) v -= centre;
  }
  // The spots shift with the outline, or they would no longer match it.
  for (glm::vec2& s : spots) s -= centre;
  return AsDrawn(std::move(paths), std::move(spots));
}

PlankShape Build(PlankType type) {
  constexpr float h = HALF;
  switch (type) {
    case PlankType::Normal_size_1:
    case PlankType::Normal_size_2:
    case PlankType::Normal_size_3:
    case PlankType::Normal_size_4:
    case PlankType::Normal_size_5:
    case PlankType::Normal_size_6: {
      // The enum's number is the length: a value of 3 gives 4 spots, at -1.5, -0.5, 0.5 and 1.5.
      // Renumbering the enum would change the planks.
      const int size = static_cast<int>(type);
      std::vector<glm::vec2> spots;
      for (int i = 0; i <= size; ++i) spots.push_back({static_cast<float>(i) - size / 2.0f, 0.0f});
      return Centred({Capsule(size / 2.0f)}, spots);
    }
    case PlankType::Custom_size_C: {
      // A ring open to the right; it turns about the ring's centre.
      const float r = 1.0f, a0 = PI / 4, a1 = 7 * PI / 4;
      std::vector<glm::vec2> spots;
      for (float a : {a0, 3 * PI / 4, 5 * PI / 4, a1}) spots.push_back(r * glm::vec2(std::cos(a), std::sin(a)));
      return AsDrawn({ArcBand(r, a0, a1)}, spots);
    }
    case PlankType::Custom_size_Circle:
      return AsDrawn({Circle(1.0f)}, {{0, 0}, {0.6f, 0}, {-0.6f, 0}, {0, 0.6f}, {0, -0.6f}});
    case PlankType::Custom_size_Donut:
      // 0.83 is about midway between the radii 0.45 and 1.2, so the spots sit in the middle of the
      // ring.
      return AsDrawn({Circle(1.2f), Reversed(Circle(0.45f))}, {{0.83f, 0}, {-0.83f, 0}, {0, 0.83f}, {0, -0.83f}});
    case PlankType::Custom_shape_Dot:
      return AsDrawn({Circle(0.42f)}, {{0, 0}});
    case PlankType::Custom_shape_Plus: {
      const float a = 1.0f + h;
      const Path2D corners{{-h, -a}, {h, -a}, {h, -h}, {a, -h}, {a, h}, {h, h},
                           {h, a},   {-h, a}, {-h, h}, {-a, h}, {-a, -h}, {-h, -h}};
      return Centred({RoundCorners(corners, 0.3f, 0.12f)}, {{0, 0}, {1, 0}, {-1, 0}, {0, 1}, {0, -1}});
    }
    case PlankType::Custom_shape_L: {
      const Path2D corners{{-h, -h}, {1 + h, -h}, {1 + h, h}, {h, h}, {h, 2 + h}, {-h, 2 + h}};
      // The middle of the bounding box is (0.5, 1), so the spot written as (0, 0) ends up at
      // (-0.5, -1).
      return Centred({RoundCorners(corners, 0.3f, 0.12f)}, {{0, 0}, {1, 0}, {0, 1}, {0, 2}});
    }
    case PlankType::Custom_shape_Rect: {
      const Path2D corners{{-1.1f, -0.6f}, {1.1f, -0.6f}, {1.1f, 0.6f}, {-1.1f, 0.6f}};
      return Centred({RoundCorners(corners, 0.25f, 0.0f)}, {{-0.7f, 0}, {0, 0}, {0.7f, 0}});
    }
    case PlankType::Custom_shape_Rhombus: {
      const Path2D corners{{0, -0.95f}, {1.35f, 0}, {0, 0.95f}, {-1.35f, 0}};
      return Centred({RoundCorners(corners, 0.15f, 0.0f)}, {{-0.75f, 0}, {0, 0}, {0.75f, 0}});
    }
    case PlankType::Custom_shape_U: {
      const Path2D corners{{-h, -h},        {2 + h, -h}, {2 + h, 1.5f + h}, {2 - h, 1.5f + h},
                           {2 - h, h},      {h, h},      {h, 1.5f + h},     {-h, 1.5f + h}};
      return Centred({RoundCorners(corners, 0.3f, 0.12f)}, {{0, 1.5f}, {0, 0}, {1, 0}, {2, 0}, {2, 1.5f}});
    }
    case PlankType::Custom_shape_Square_big: {
      const Path2D corners{{-1.1f, -1.1f}, {1.1f, -1.1f}, {1.1f, 1.1f}, {-1.1f, 1.1f}};
      std::vector<glm::vec2> spots;
      for (float y : {-0.7f, 0.0f, 0.7f}) {
        for (float x : {-0.7f, 0.0f, 0.7f}) spots.push_back({x, y});
      }
      return Centred({RoundCorners(corners, 0.3f, 0.0f)}, spots);
    }
    case PlankType::Custom_shape_Square_small: {
      const Path2D corners{{-0.65f, -0.65f}, {0.65f, -0.65f}, {0.65f, 0.65f}, {-0.65f, 0.65f}};
      return Centred({RoundCorners(corners, 0.22f, 0.0f)},
                     {{0.3f, 0.3f}, {-0.3f, 0.3f}, {0.3f, -0.3f}, {-0.3f, -0.3f}});
    }
    case PlankType::Custom_shape_Triangle: {
      std::vector<glm::vec2> spots{{0, 0}};
      for (const glm::vec2& v : RegularPolygon(3, 0.72f, PI / 2)) spots.push_back(v);
      // Turns about its centroid, not its bounding box's centre.
      return AsDrawn({RoundCorners(RegularPolygon(3, 1.45f, PI / 2), 0.22f, 0.0f)}, spots);
    }
    case PlankType::Custom_shape_E: {
      const float w = 1.2f;
      const Path2D corners{{-h, -h},    {w + h, -h},    {w + h, h},     {h, h},         {h, 1 - h},     {w + h, 1 - h},
                           {w + h, 1 + h}, {h, 1 + h}, {h, 2 - h},     {w + h, 2 - h}, {w + h, 2 + h}, {-h, 2 + h}};
      return Centred({RoundCorners(corners, 0.28f, 0.1f)}, {{0, 0}, {w, 0}, {0, 1}, {w, 1}, {0, 2}, {w, 2}});
    }
    case PlankType::Custom_shape_Star: {
      Path2D corners;
      std::vector<glm::vec2> spots{{0, 0}};
      for (int i = 0; i < 10; ++i) {
        const float a = PI / 2 + PI * static_cast<float>(i) / 5.0f;
        // Even steps are the five tips and odd ones the valleys between them; the valleys are
        // concave and take the 0.08 radius.
        const float radius = i % 2 == 0 ? 1.4f : 0.68f;
        corners.push_back(radius * glm::vec2(std::cos(a), std::sin(a)));
        if (i % 2 == 0) spots.push_back(0.8f * glm::vec2(std::cos(a), std::sin(a)));
      }
      // Turns about its own centre, not its bounding box's.
      return AsDrawn({RoundCorners(corners, 0.12f, 0.08f)}, spots);
    }
  }
  return {};
}

}  // namespace

// Edges of inner paths count too: in the donut, (0.5, 0) is inside but only about 0.05 from the
// hole's edge, so a margin of 0.1 rejects it.
bool PlankShape::Contains(glm::vec2 point, float margin) const {
  if (margin > 0.0f) {
    for (const Path2D& path : paths) {
      // j starts at the last point, which closes the path. On an empty path size() - 1 wraps
      // round, but the loop does not run and j is never used.
      for (size_t i = 0, j = path.size() - 1; i < path.size(); j = i++) {
        if (DistanceToSegment(point, path[i], path[j]) < margin) return false;
      }
    }
  }
  return InsideEvenOdd(paths, point);
}

const PlankShape& PlankShape::Of(PlankType type) {
  static const std::map<PlankType, PlankShape> shapes = [] {
    std::map<PlankType, PlankShape> all;
    for (int value = 0; value < static_cast<int>(engine::EnumNames<PlankType>::names.size()); ++value) {
      if (*engine::EnumNames<PlankType>::names[static_cast<size_t>(value)] == '\0') continue;
      all.emplace(static_cast<PlankType>(value), Build(static_cast<PlankType>(value)));
    }
    return all;
  }();
  // Types not in the map share this one, so the caller gets a valid reference either way.
  static const PlankShape none;
  auto it = shapes.find(type);
  return it == shapes.end() ? none : it->second;
}

}  // namespace Brakmor
