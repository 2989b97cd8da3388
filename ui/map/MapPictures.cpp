/*
 * Paints a chunk's landscape and path in chunk units and keeps the packed result for reuse.
 * MapPictures::Chunk looks up the scenery, tries the cache, and otherwise computes the path line,
 * lets the scenery paint around it and lays the path on top. Sceneries choose places through
 * Spots, which rejects points close to the line. Random numbers come from a Dice seeded per
 * scenery, so adding or removing one draw shifts what is painted after it.
 */
#include "ui/map/MapPictures.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>

#include <glm/gtc/constants.hpp>

#include "engine/render/Shape.h"
#include "ui/CodePicture.h"

namespace Brakmor {
namespace {

using engine::Color;
using engine::Path2D;
using engine::Shape;

constexpr Color GRASS{0.45f, 0.71f, 0.33f, 1.0f};
constexpr Color PATH_EDGE{0.62f, 0.46f, 0.27f, 1.0f};
constexpr Color PATH_FILL{0.93f, 0.84f, 0.62f, 1.0f};
constexpr Color PATH_DOTS{0.84f, 0.71f, 0.48f, 1.0f};
constexpr float PATH_EDGE_WIDTH = 112.0f;
constexpr float PATH_FILL_WIDTH = 84.0f;
// Scenery keeps this far from the path's middle line and from the chunk's
// top and bottom edges (where the next chunk's scenery begins).
constexpr float PATH_CLEARANCE = 150.0f;
constexpr float EDGE_CLEARANCE = 90.0f;

// A small fixed random sequence: every chunk of a template looks the same
// on every run and every device.
class Dice {
 public:
  explicit Dice(std::uint32_t seed) : state(seed * 2654435761u + 1u) {}
  float Next() {
    state = state * 1664525u + 1013904223u;
    // The top 24 bits fit a float exactly, so the result runs from 0 to just below 1.
    return static_cast<float>(state >> 8) / static_cast<float>(1u << 24);
  }
  float Range(float from, float to) { return from + (to - from) * Next(); }

 private:
  std::uint32_t state;
};

using Painter = CodePicture;

// The path's middle line: a smooth curve from the bottom edge's middle
// through every button to the top edge's middle, entering and leaving
// upright so it meets the neighbouring chunks' paths: a key point on each
// edge, with one just inside and one outside it, gives the curve an upright
// tangent there.
std::vector<glm::vec2> PathLine(const MapChunkData& chunk) {
  const float mid = chunk.size.x * 0.5f;
  const float top = chunk.size.y;
  std::vector<glm::vec2> keys{{mid, -90.0f}, {mid, 0.0f}, {mid, 90.0f}};
  for (const glm::vec2& level : chunk.levels) keys.push_back(level);
  for (float y : {top - 90.0f, top, top + 90.0f}) keys.push_back({mid, y});
  std::vector<glm::vec2> line;
  constexpr int STEPS = 10;
  // Each pass samples the stretch from keys[i] to keys[i + 1]; the outermost keys only shape the
  // tangents. Five buttons make 11 keys, 8 stretches and 80 points, plus the end point.
  for (size_t i = 1; i + 2 < keys.size(); ++i) {
    const glm::vec2 p0 = keys[i - 1], p1 = keys[i], p2 = keys[i + 1], p3 = keys[i + 2];
    for (int s = 0; s < STEPS; ++s) {
      const float t = static_cast<float>(s) / STEPS;
      const float t2 = t * t, t3 = t2 * t;
      // A Catmull-Rom spline: t = 0 gives p1 and t = 1 would give p2, so the curve passes through
      // the button centres.
      line.push_back(0.5f * ((2.0f * p1) + (-p0 + p2) * t + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * t2 +
                             (-p0 + 3.0f * p1 - 3.0f * p2 + p3) * t3));
    }
  }
  // t stops at 0.9, so the point on the top edge has to be added by hand.
  line.push_back(keys[keys.size() - 2]);
  return line;
}

void PaintPath(Painter& painter, const std::vector<glm::vec2>& line) {
  // The whole edge goes down before the fill; done segment by segment, each new edge would cover
  // part of the fill before it.
  for (const auto& [width, color] : {std::pair{PATH_EDGE_WIDTH, PATH_EDGE}, std::pair{PATH_FILL_WIDTH, PATH_FILL}}) {
    for (size_t i = 0; i + 1 < line.size(); ++i) painter.Fill(Shape::Line(line[i], line[i + 1], width), color);
  }
  // Worn marks down the middle, evenly spaced along the curve.
  float carried = 0.0f;
  for (size_t i = 0; i + 1 < line.size(); ++i) {
    const glm::vec2 d = line[i + 1] - line[i];
    const float length = glm::length(d);
    for (float at = carried; at < length; at += 70.0f) {
      painter.Fill(Shape::Circle(9.0f, line[i] + d * (at / length)), PATH_DOTS);
      carried = at + 70.0f - length;
    }
    if (length > 0.0f && carried > length) carried -= length;
  }
}

// Chunk points at least PATH_CLEARANCE (plus `radius`) from the path and
// clear of the top and bottom edges.
bool Clear(glm::vec2 p, float radius, const std::vector<glm::vec2>& line, glm::vec2 size) {
  // Only top and bottom are tested, so scenery may run over the left and right sides. With radius
  // 80 in a chunk 2400 high, y may lie from 170 to 2230.
  if (p.y - radius < EDGE_CLEARANCE || p.y + radius > size.y - EDGE_CLEARANCE) return false;
  for (const glm::vec2& q : line) {
    if (glm::length(p - q) < PATH_CLEARANCE + radius) return false;
  }
  return true;
}

// `count` spots the scenery may use, in a fixed order.
std::vector<glm::vec2> Spots(Dice& dice, int count, float radius, const std::vector<glm::vec2>& line,
                             glm::vec2 size) {
  std::vector<glm::vec2> spots;
  // Gives up after 30 tries per wanted spot, so a crowded chunk yields fewer spots, or none,
  // instead of looping without end.
  for (int tries = 0; tries < count * 30 && static_cast<int>(spots.size()) < count; ++tries) {
    // Braces fix the order: x is drawn before y. With parentheses the compiler could choose either
    // order, and pictures could differ between devices.
    const glm::vec2 p{dice.Range(0.0f, size.x), dice.Range(0.0f, size.y)};
    if (!Clear(p, radius, line, size)) continue;
    bool apart = true;
    // Spots are compared only with others of the same call, so things of different kinds can
    // overlap. Radius 80 asks for more than 176 between centres.
    for (const glm::vec2& q : spots) apart = apart && glm::length(p - q) > radius * 2.2f;
    if (apart) spots.push_back(p);
  }
  // Drawn from the top down, so nearer (lower) things overlap farther ones.
  std::sort(spots.begin(), spots.end(), [](glm::vec2 a, glm::vec2 b) { return a.y > b.y; });
  return spots;
}

// A rounded, slightly uneven blob (fields, the lake, patches of moss).
Shape Blob(glm::vec2 centre, glm::vec2 radii, Dice& dice) {
  Path2D path;
  constexpr int POINTS = 48;
  const float phase = dice.Range(0.0f, 6.28f);
  for (int i = 0; i < POINTS; ++i) {
    const float a = glm::two_pi<float>() * static_cast<float>(i) / POINTS;
    // The multiples 3 and 5 are whole, so the outline meets itself after the full turn. The wobble
    // stays within 11 percent: a radius of 200 varies between 178 and 222.
    const float wobble = 1.0f + 0.07f * std::sin(3.0f * a + phase) + 0.04f * std::sin(5.0f * a - phase);
    path.push_back(centre + glm::vec2(std::cos(a) * radii.x, std::sin(a) * radii.y) * wobble);
  }
  return Shape::Polygon({path});
}

// `at` is the crown's centre. The crown is painted after the trunk so that it hides the trunk's
// top.
void RoundTree(Painter& p, glm::vec2 at, float r) {
  p.Fill(Shape::Circle(r * 1.05f, at + glm::vec2(r * 0.25f, -r * 0.35f)), {0.0f, 0.0f, 0.0f, 0.16f});
  p.Fill(Shape::RoundedRect({r * 0.32f, r * 0.9f}, r * 0.1f), {0.45f, 0.3f, 0.18f, 1.0f}, at + glm::vec2(0, -r * 0.7f));
  p.Fill(Shape::Circle(r, at), {0.2f, 0.5f, 0.22f, 1.0f});
  p.Fill(Shape::Circle(r * 0.62f, at + glm::vec2(-r * 0.25f, r * 0.25f)), {0.3f, 0.62f, 0.28f, 1.0f});
}

void Pine(Painter& p, glm::vec2 at, float r) {
  p.Fill(Shape::Circle(r * 0.8f, at + glm::vec2(r * 0.35f, -r * 0.9f)), {0.0f, 0.0f, 0.0f, 0.16f});
  p.Fill(Shape::RoundedRect({r * 0.3f, r * 0.7f}, r * 0.08f), {0.4f, 0.27f, 0.16f, 1.0f}, at + glm::vec2(0, -r));
  // Tiers go up from the widest and darkest. With r = 80 their bases lie at -60, -16 and 28, and
  // each triangle is 76 high, so it overlaps the one above it.
  for (int tier = 0; tier < 3; ++tier) {
    const float w = r * (1.1f - 0.25f * tier);
    const float base = -r * 0.75f + tier * r * 0.55f;
    const Color green = Color::Lerp({0.1f, 0.34f, 0.2f, 1.0f}, {0.2f, 0.48f, 0.28f, 1.0f}, tier / 2.0f);
    p.Fill(Shape::Polygon({{at + glm::vec2(-w, base), at + glm::vec2(w, base), at + glm::vec2(0, base + r * 0.95f)}}),
           green);
  }
}

// Each Blob draws its own phase, so shadow, body and light patch differ in outline and a rock
// takes three numbers from the dice.
void Rock(Painter& p, glm::vec2 at, float r, Dice& dice) {
  p.Fill(Blob(at + glm::vec2(r * 0.15f, -r * 0.2f), {r, r * 0.7f}, dice), {0.0f, 0.0f, 0.0f, 0.15f});
  p.Fill(Blob(at, {r, r * 0.72f}, dice), {0.6f, 0.62f, 0.64f, 1.0f});
  p.Fill(Blob(at + glm::vec2(-r * 0.25f, r * 0.2f), {r * 0.5f, r * 0.3f}, dice), {0.74f, 0.76f, 0.78f, 1.0f});
}

void Flower(Painter& p, glm::vec2 at, Color petals) {
  for (int i = 0; i < 5; ++i) {
    const float a = glm::two_pi<float>() * i / 5.0f;
    p.Fill(Shape::Circle(9.0f, at + 11.0f * glm::vec2(std::cos(a), std::sin(a))), petals);
  }
  p.Fill(Shape::Circle(7.0f, at), {1.0f, 0.85f, 0.3f, 1.0f});
}

void PaintMeadow(Painter& p, const MapChunkData& chunk, const std::vector<glm::vec2>& line, Dice& dice) {
  p.Vertical(GRASS, GRASS);
  for (const glm::vec2& field : Spots(dice, 5, 230.0f, line, chunk.size)) {
    p.Fill(Blob(field, {200.0f, 140.0f}, dice), {0.55f, 0.78f, 0.38f, 1.0f});
    // Five furrows 42 apart that follow the oval: half-length 150 in the middle row, 125 beside
    // it, 100 in the outer two.
    for (int row = -2; row <= 2; ++row) {
      const float y = field.y + row * 42.0f;
      p.Fill(Shape::Line({field.x - 150.0f + std::abs(row) * 25.0f, y}, {field.x + 150.0f - std::abs(row) * 25.0f, y},
                         8.0f),
             {0.47f, 0.7f, 0.32f, 1.0f});
    }
  }
  const Color petals[] = {{1.0f, 1.0f, 1.0f, 1.0f}, {0.95f, 0.45f, 0.55f, 1.0f}, {0.6f, 0.55f, 0.95f, 1.0f}};
  int n = 0;
  for (const glm::vec2& spot : Spots(dice, 40, 22.0f, line, chunk.size)) Flower(p, spot, petals[n++ % 3]);
  for (const glm::vec2& spot : Spots(dice, 9, 80.0f, line, chunk.size)) RoundTree(p, spot, dice.Range(60.0f, 80.0f));
}

void PaintLake(Painter& p, const MapChunkData& chunk, const std::vector<glm::vec2>& line, Dice& dice) {
  p.Vertical(GRASS, GRASS);
  // The lake lies on the side of the chunk the path leaves free.
  const std::vector<glm::vec2> lakes = Spots(dice, 2, 260.0f, line, chunk.size);
  for (const glm::vec2& lake : lakes) {
    // Sand, water and a lighter patch, from largest to smallest. The sand reaches at most 333
    // units sideways, while Spots keeps the centre 260 + 150 = 410 from the path's line.
    p.Fill(Blob(lake, {300.0f, 230.0f}, dice), {0.86f, 0.8f, 0.6f, 1.0f});
    p.Fill(Blob(lake, {262.0f, 196.0f}, dice), {0.27f, 0.56f, 0.82f, 1.0f});
    p.Fill(Blob(lake + glm::vec2(-40.0f, 30.0f), {170.0f, 110.0f}, dice), {0.36f, 0.65f, 0.88f, 1.0f});
    for (int i = 0; i < 4; ++i) {
      const float a = dice.Range(0.0f, 6.28f);
      const glm::vec2 ripple = lake + glm::vec2(std::cos(a) * 140.0f, std::sin(a) * 100.0f);
      p.Fill(Shape::Line(ripple - glm::vec2(30, 0), ripple + glm::vec2(30, 0), 7.0f), {0.75f, 0.88f, 0.97f, 1.0f});
    }
    for (int i = 0; i < 7; ++i) {
      // Even clumps fall on the upper shore and odd ones, turned half a circle, on the lower; both
      // ranges leave out the lake's left and right ends.
      const float a = dice.Range(0.6f, 2.6f) + (i % 2 ? 3.14f : 0.0f);
      const glm::vec2 base = lake + glm::vec2(std::cos(a) * 290.0f, std::sin(a) * 215.0f);
      for (int blade = -1; blade <= 1; ++blade) {
        p.Fill(Shape::Line(base, base + glm::vec2(blade * 14.0f, 60.0f - std::abs(blade) * 15.0f), 7.0f),
               {0.25f, 0.5f, 0.2f, 1.0f});
      }
    }
  }
  for (const glm::vec2& spot : Spots(dice, 10, 45.0f, line, chunk.size)) Rock(p, spot, dice.Range(26.0f, 40.0f), dice);
  for (const glm::vec2& spot : Spots(dice, 5, 80.0f, line, chunk.size)) RoundTree(p, spot, dice.Range(58.0f, 74.0f));
}

void PaintPines(Painter& p, const MapChunkData& chunk, const std::vector<glm::vec2>& line, Dice& dice) {
  p.Vertical(GRASS, GRASS);
  for (const glm::vec2& patch : Spots(dice, 6, 200.0f, line, chunk.size)) {
    p.Fill(Blob(patch, {210.0f, 160.0f}, dice), {0.36f, 0.6f, 0.3f, 1.0f});
  }
  for (const glm::vec2& spot : Spots(dice, 6, 45.0f, line, chunk.size)) Rock(p, spot, dice.Range(28.0f, 42.0f), dice);
  for (const glm::vec2& spot : Spots(dice, 22, 70.0f, line, chunk.size)) Pine(p, spot, dice.Range(62.0f, 82.0f));
}

struct Scenery {
  const char* name;
  void (*paint)(Painter&, const MapChunkData&, const std::vector<glm::vec2>&, Dice&);
  std::uint32_t seed;
};

// One row per scenery serves both Names, and so the check of the settings, and Chunk. A changed
// seed rearranges that scenery's picture.
constexpr Scenery SCENERIES[] = {{"meadow", PaintMeadow, 3}, {"lake", PaintLake, 7}, {"pines", PaintPines, 11}};

// Shared by Chunk, CachedCount and Clear without a lock, so calls to them must not overlap on
// different threads.
std::map<std::string, std::shared_ptr<const PackedPicture>>& Cache() {
  static std::map<std::string, std::shared_ptr<const PackedPicture>> cache;
  return cache;
}

// Everything the picture depends on.
std::string KeyOf(const MapChunkData& chunk, int pixelWidth) {
  // The button positions belong here since the path and the room left for scenery follow from
  // them. to_string keeps six decimals, so finer differences share a key.
  std::string key = chunk.picture + "|" + std::to_string(pixelWidth) + "|" + std::to_string(chunk.size.x) + "x" +
                    std::to_string(chunk.size.y);
  for (const glm::vec2& p : chunk.levels) key += "|" + std::to_string(p.x) + "," + std::to_string(p.y);
  return key;
}

}  // namespace

const std::vector<std::string>& MapPictures::Names() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> out;
    for (const Scenery& s : SCENERIES) out.emplace_back(s.name);
    return out;
  }();
  return names;
}

std::shared_ptr<const PackedPicture> MapPictures::Chunk(const MapChunkData& chunk, int pixelWidth) {
  const Scenery* scenery = nullptr;
  for (const Scenery& s : SCENERIES) {
    if (chunk.picture == s.name) scenery = &s;
  }
  if (scenery == nullptr || pixelWidth < 1 || chunk.size.x <= 0.0f) return nullptr;
  const std::string key = KeyOf(chunk, pixelWidth);
  auto& cache = Cache();
  if (auto it = cache.find(key); it != cache.end()) return it->second;
  // A 1080 x 2400 chunk at 540 pixels across becomes 1200 pixels high.
  const int pixelHeight = std::max(1, static_cast<int>(std::lround(pixelWidth * chunk.size.y / chunk.size.x)));
  // Painted whole, kept packed: the painted picture goes at once.
  auto packed = [&] {
    engine::Picture picture(pixelWidth, pixelHeight);
    Painter painter(picture, chunk.size);
    // One line serves both painters, so the scenery dodges the same path that is drawn over it.
    const std::vector<glm::vec2> line = PathLine(chunk);
    Dice dice(scenery->seed);
    scenery->paint(painter, chunk, line, dice);
    PaintPath(painter, line);
    return std::make_shared<const PackedPicture>(picture);
  }();
  cache[key] = packed;
  return packed;
}

size_t MapPictures::CachedCount() { return Cache().size(); }
// Drops the cache's own references; a picture still held elsewhere lives on until its last holder
// lets go.
void MapPictures::Clear() { Cache().clear(); }

}  // namespace Brakmor
