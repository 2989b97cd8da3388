/*
 * Draws the booster icons from signed distance functions, which are negative inside a shape and
 * positive outside. Each icon function layers shapes on a Painter from back to front and turns the
 * pixels into a picture with Finish. Get looks up the function by name, runs it on the first
 * request and answers later requests from its cache. Within a shape, std::min of two distances
 * joins them, and std::max with a negated distance cuts one out of the other.
 */
#include "game/powerups/PUIcons.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>

#include <glm/glm.hpp>

#include "engine/math/Color.h"

namespace Brakmor {
namespace {

using Shape = std::function<float(glm::vec2)>;  // signed distance, icon units (-1 .. 1 across)

constexpr float OUTLINE = 0.07f;
constexpr engine::Color INK{0.16f, 0.13f, 0.2f, 1.0f};

float Circle(glm::vec2 p, glm::vec2 c, float r) { return glm::length(p - c) - r; }

// Distance to the segment from a to b, thickened by r. The clamp holds the nearest point between
// the ends, which rounds them off. The ends must differ, as their squared distance is the divisor.
float Capsule(glm::vec2 p, glm::vec2 a, glm::vec2 b, float r) {
  const glm::vec2 pa = p - a;
  const glm::vec2 ba = b - a;
  const float h = std::clamp(glm::dot(pa, ba) / glm::dot(ba, ba), 0.0f, 1.0f);
  return glm::length(pa - ba * h) - r;
}

// A rounded box centred on `c`, turned by `angle` radians.
float Box(glm::vec2 p, glm::vec2 c, glm::vec2 half, float angle, float radius) {
  // The point is turned back by the angle instead of turning the box, so the rest can work with an
  // upright box.
  const float s = std::sin(-angle);
  const float co = std::cos(-angle);
  const glm::vec2 d = p - c;
  // The corner radius is taken out of the half size, not added to it: half {0.34, 0.2} with radius
  // 0.16 is a core of {0.18, 0.04} grown by 0.16. The radius should therefore not exceed the
  // smaller half.
  const glm::vec2 q = glm::abs(glm::vec2(d.x * co - d.y * s, d.x * s + d.y * co)) - half + radius;
  return glm::length(glm::max(q, 0.0f)) + std::min(std::max(q.x, q.y), 0.0f) - radius;
}

// Paints shapes over each other, each edge smoothed over one pixel.
class Painter {
 public:
  Painter() : pixels(static_cast<size_t>(PUIcons::SIZE * PUIcons::SIZE), engine::Color{0, 0, 0, 0}) {}

  void Paint(const Shape& shape, engine::Color color) {
    const float pixelsPerUnit = PUIcons::SIZE * 0.5f;
    for (int y = 0; y < PUIcons::SIZE; ++y) {
      for (int x = 0; x < PUIcons::SIZE; ++x) {
        // Samples the pixel's centre, with y pointing up: at 160 pixels a unit is 80 pixels, so
        // pixel (0, 0) is sampled at (-0.99375, 0.99375), the top left.
        const glm::vec2 p((x + 0.5f) / pixelsPerUnit - 1.0f, 1.0f - (y + 0.5f) / pixelsPerUnit);
        // A pixel centre right on the edge gets half coverage; half a pixel further in gets full
        // coverage, half a pixel further out none.
        const float coverage = std::clamp(0.5f - shape(p) * pixelsPerUnit, 0.0f, 1.0f) * color.a;
        // Skipping uncovered pixels also keeps the division by `a` below from meeting zero.
        if (coverage <= 0.0f) continue;
        engine::Color& dst = pixels[static_cast<size_t>(y * PUIcons::SIZE + x)];
        const float a = coverage + dst.a * (1.0f - coverage);
        // Colours are stored without alpha multiplied in, so the one underneath is weighted by its
        // own alpha. Half coverage over an empty pixel gives the source colour unchanged at alpha
        // 0.5; over an opaque one it gives an even mix at alpha 1.
        const auto mix = [&](float src, float under) { return (src * coverage + under * dst.a * (1.0f - coverage)) / a; };
        dst = {mix(color.r, dst.r), mix(color.g, dst.g), mix(color.b, dst.b), a};
      }
    }
  }
  // The shape with a dark rim around it, which keeps it readable on any button colour.
  void Outlined(const Shape& shape, engine::Color color) {
    // Subtracting from the distance grows the shape by 0.07 units, or 5.6 pixels. The ink goes
    // first, so that the shape covers all of it but the rim.
    Paint([&](glm::vec2 p) { return shape(p) - OUTLINE; }, INK);
    Paint(shape, color);
  }

  std::shared_ptr<const engine::Picture> Finish() const {
    auto picture = std::make_shared<engine::Picture>(PUIcons::SIZE, PUIcons::SIZE);
    for (int y = 0; y < PUIcons::SIZE; ++y) {
      for (int x = 0; x < PUIcons::SIZE; ++x) picture->SetPixel(x, y, pixels[static_cast<size_t>(y * PUIcons::SIZE + x)]);
    }
    picture->Touch();
    return picture;
  }

 private:
  std::vector<engine::Color> pixels;
};

// The bars reach 0.55 + 0.16 = 0.71 of the radius from the centre, so the plus stays inside its
// badge at any size.
void Plus(Painter& painter, glm::vec2 c, float r, engine::Color badge) {
  painter.Outlined([=](glm::vec2 p) { return Circle(p, c, r); }, badge);
  const float arm = r * 0.55f;
  const float width = r * 0.16f;
  painter.Paint(
      [=](glm::vec2 p) {
        return std::min(Capsule(p, c - glm::vec2(arm, 0), c + glm::vec2(arm, 0), width),
                        Capsule(p, c - glm::vec2(0, arm), c + glm::vec2(0, arm), width));
      },
      engine::Color::White());
}

// The lighter crescent is the part of the hole outside a copy of it moved up and left, which
// leaves the lower right edge lit.
std::shared_ptr<const engine::Picture> ExtraHole() {
  Painter painter;
  const glm::vec2 c{-0.1f, -0.1f};
  painter.Outlined([=](glm::vec2 p) { return Circle(p, c, 0.62f); }, {0.86f, 0.66f, 0.42f, 1.0f});
  painter.Paint([=](glm::vec2 p) { return Circle(p, c, 0.4f); }, {0.29f, 0.18f, 0.11f, 1.0f});
  // Light falls into the hole from the top left.
  painter.Paint([=](glm::vec2 p) { return std::max(Circle(p, c, 0.4f), -Circle(p, c + glm::vec2(-0.1f, 0.1f), 0.4f)); },
                {0.55f, 0.36f, 0.2f, 1.0f});
  // The badge with its rim ends at 0.52 + 0.34 + 0.07 = 0.93, just within the picture's edge at 1.
  Plus(painter, {0.52f, 0.52f}, 0.34f, {0.22f, 0.72f, 0.38f, 1.0f});
  return painter.Finish();
}

std::shared_ptr<const engine::Picture> RemoveScrew() {
  Painter painter;
  const glm::vec2 c{-0.15f, -0.2f};
  painter.Outlined([=](glm::vec2 p) { return Circle(p, c, 0.56f); }, {0.8f, 0.84f, 0.88f, 1.0f});
  // The darker face sits off centre, leaving a wide light rim at the top left and a narrow one at
  // the bottom right.
  painter.Paint([=](glm::vec2 p) { return Circle(p, c + glm::vec2(0.05f, -0.05f), 0.44f); }, {0.65f, 0.7f, 0.76f, 1.0f});
  const float slot = 0.3f;
  painter.Paint(
      [=](glm::vec2 p) {
        return std::min(Capsule(p, c + glm::vec2(-slot, -slot), c + glm::vec2(slot, slot), 0.06f),
                        Capsule(p, c + glm::vec2(-slot, slot), c + glm::vec2(slot, -slot), 0.06f));
      },
      {0.3f, 0.33f, 0.4f, 1.0f});
  // The arrow that lifts it out.
  const glm::vec2 tip{0.6f, 0.78f};
  // The three strokes are one shape, so the rim runs around the whole arrow; outlined one by one,
  // each would put ink across the strokes before it.
  const Shape arrow = [=](glm::vec2 p) {
    return std::min({Capsule(p, {0.6f, 0.05f}, tip, 0.07f), Capsule(p, tip, tip + glm::vec2(-0.24f, -0.24f), 0.07f),
                     Capsule(p, tip, tip + glm::vec2(0.24f, -0.24f), 0.07f)});
  };
  painter.Outlined(arrow, {0.96f, 0.36f, 0.34f, 1.0f});
  return painter.Finish();
}

std::shared_ptr<const engine::Picture> DestroyPlank() {
  Painter painter;
  const float angle = 0.6f;
  const glm::vec2 along{std::cos(angle), std::sin(angle)};
  const engine::Color wood{0.96f, 0.66f, 0.34f, 1.0f};
  const engine::Color hole{0.36f, 0.22f, 0.12f, 1.0f};
  // Two halves knocked apart, each a little turned.
  for (const float side : {-1.0f, 1.0f}) {
    // The halves move apart along the plank and also shift against each other: side 1 lands near
    // (0.35, 0.16) turned by 0.82 radians, side -1 near (-0.35, -0.16) turned by 0.38.
    const glm::vec2 centre = along * (0.42f * side) + glm::vec2(0.0f, -0.08f * side);
    const float turn = angle + 0.22f * side;
    painter.Outlined([=](glm::vec2 p) { return Box(p, centre, {0.34f, 0.2f}, turn, 0.16f); }, wood);
    // Moves outward from the half's centre along its own turned direction, so the screw hole stays
    // on the wood if the turn changes.
    const glm::vec2 end = centre + glm::vec2(std::cos(turn), std::sin(turn)) * (0.16f * side);
    painter.Paint([=](glm::vec2 p) { return Circle(p, end, 0.08f); }, hole);
  }
  // Splinters flying from the break.
  const glm::vec2 splinters[] = {{-0.05f, 0.42f}, {0.12f, -0.5f}, {0.3f, 0.28f}};
  for (const glm::vec2 s : splinters) {
    painter.Outlined([=](glm::vec2 p) { return Box(p, s, {0.09f, 0.035f}, s.x * 4.0f, 0.03f); }, wood);
  }
  return painter.Finish();
}

std::shared_ptr<const engine::Picture> TimerFreeze() {
  Painter painter;
  const glm::vec2 c{0.0f, -0.08f};
  // The knob comes before the body, whose rim reaches up to 0.65 and covers the knob's lower edge
  // at 0.62.
  painter.Outlined([=](glm::vec2 p) { return Box(p, {0.0f, 0.72f}, {0.14f, 0.1f}, 0.0f, 0.04f); }, {0.5f, 0.78f, 0.95f, 1.0f});
  painter.Outlined([=](glm::vec2 p) { return Circle(p, c, 0.66f); }, {0.5f, 0.78f, 0.95f, 1.0f});
  painter.Paint([=](glm::vec2 p) { return Circle(p, c, 0.52f); }, {0.93f, 0.97f, 1.0f, 1.0f});
  painter.Paint(
      [=](glm::vec2 p) {
        return std::min(Capsule(p, c, c + glm::vec2(0.0f, 0.38f), 0.055f), Capsule(p, c, c + glm::vec2(0.26f, 0.1f), 0.055f));
      },
      INK);
  // A frost star over the lower left of the face.
  const glm::vec2 star{-0.5f, -0.5f};
  // Three bars through one centre, 60 degrees apart, make the six points of the star.
  const Shape flake = [=](glm::vec2 p) {
    float d = 1e9f;
    for (int i = 0; i < 3; ++i) {
      const float a = 3.14159265f / 3.0f * static_cast<float>(i) + 0.26f;
      const glm::vec2 arm = glm::vec2(std::cos(a), std::sin(a)) * 0.3f;
      d = std::min(d, Capsule(p, star - arm, star + arm, 0.05f));
    }
    return d;
  };
  painter.Outlined(flake, engine::Color::White());
  return painter.Finish();
}

std::shared_ptr<const engine::Picture> Unknown() {
  Painter painter;
  painter.Outlined([](glm::vec2 p) { return Circle(p, {0.0f, 0.0f}, 0.6f); }, engine::Color::White());
  return painter.Finish();
}

// Holds functions, not pictures, so an icon costs nothing until it is asked for. A new icon needs
// its entry here to be found by name.
const std::map<std::string, std::shared_ptr<const engine::Picture> (*)()>& Makers() {
  static const std::map<std::string, std::shared_ptr<const engine::Picture> (*)()> makers{
      {"extraHole", ExtraHole}, {"removeScrew", RemoveScrew}, {"destroyPlank", DestroyPlank}, {"timerFreeze", TimerFreeze}};
  return makers;
}

}  // namespace

// Pictures stay cached until the program ends. An unknown name is cached as well, under the name
// asked for, so its disc is drawn once.
std::shared_ptr<const engine::Picture> PUIcons::Get(const std::string& name) {
  static std::map<std::string, std::shared_ptr<const engine::Picture>> drawn;
  const auto found = drawn.find(name);
  if (found != drawn.end()) return found->second;
  const auto maker = Makers().find(name);
  std::shared_ptr<const engine::Picture> picture = maker != Makers().end() ? maker->second() : Unknown();
  drawn.emplace(name, picture);
  return picture;
}

bool PUIcons::Exists(const std::string& name) { return Makers().contains(name); }

void PUIcons::Show(engine::Image* image, const std::string& name) {
  if (image == nullptr) return;
  image->picture = Get(name);
  image->shape = engine::Image::Shape::Picture;
  image->color = engine::Color::White();
}

}  // namespace Brakmor
