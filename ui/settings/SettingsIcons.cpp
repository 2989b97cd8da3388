/*
 * Paints the settings icons from simple shapes and keeps each finished picture for reuse. Icon
 * picks the drawing function for the kind, adds the slash if asked, and stores the result under
 * kind and slash together. Callers asking for the same pair share one read-only picture, so a tint
 * has to be applied where it is shown.
 */
#include "ui/settings/SettingsIcons.h"

#include <cmath>
#include <map>

#include <glm/gtc/constants.hpp>

#include "ui/CodePicture.h"

namespace Brakmor {
namespace {

using engine::Shape;
constexpr engine::Color INK = engine::Color::White();

// Icons are drawn on a 100-unit square.
void Music(CodePicture& p) {
  p.Fill(Shape::Circle(13.0f, {32.0f, 26.0f}), INK);
  p.Fill(Shape::Circle(13.0f, {70.0f, 34.0f}), INK);
  // Each stem stands 11 units right of its note head's centre, within the head's radius of 13, so
  // the two join.
  p.Fill(Shape::Line({43.0f, 26.0f}, {43.0f, 80.0f}, 7.0f), INK);
  p.Fill(Shape::Line({81.0f, 34.0f}, {81.0f, 88.0f}, 7.0f), INK);
  p.Fill(Shape::Polygon({{{40.0f, 76.0f}, {84.0f, 86.0f}, {84.0f, 96.0f}, {40.0f, 86.0f}}}), INK);
}

void Sound(CodePicture& p) {
  p.Fill(Shape::Polygon({{{14.0f, 38.0f}, {32.0f, 38.0f}, {52.0f, 18.0f}, {52.0f, 82.0f}, {32.0f, 62.0f},
                          {14.0f, 62.0f}}}),
         INK);
  for (float r : {18.0f, 32.0f}) {
    engine::Path2D arc;
    for (int i = 0; i <= 12; ++i) {
      // Thirteen points run from -0.8 to 0.8 radians, symmetric about the speaker's axis: i = 6
      // gives angle 0, which for radius 18 is the point (74, 50).
      const float a = -0.8f + 1.6f * static_cast<float>(i) / 12.0f;
      arc.push_back({56.0f + std::cos(a) * r, 50.0f + std::sin(a) * r});
    }
    for (size_t i = 0; i + 1 < arc.size(); ++i) p.Fill(Shape::Line(arc[i], arc[i + 1], 7.0f), INK);
  }
}

void Vibration(CodePicture& p) {
  p.Fill(Shape::Polygon({{{34.0f, 14.0f}, {66.0f, 14.0f}, {66.0f, 86.0f}, {34.0f, 86.0f}},
                         {{41.0f, 24.0f}, {59.0f, 24.0f}, {59.0f, 76.0f}, {41.0f, 76.0f}}}),
         INK);
  for (float side : {-1.0f, 1.0f}) {
    // The side mirrors the zigzag: the left one starts at x = 22 and swings out to 14, the right
    // one starts at 78 and swings out to 86.
    const float x = 50.0f + side * 28.0f;
    const glm::vec2 zig[] = {{x, 30.0f}, {x + side * 8.0f, 40.0f}, {x, 50.0f}, {x + side * 8.0f, 60.0f}, {x, 70.0f}};
    for (size_t i = 0; i + 1 < std::size(zig); ++i) p.Fill(Shape::Line(zig[i], zig[i + 1], 5.0f), INK);
  }
}

void Gear(CodePicture& p) {
  engine::Path2D outline;
  constexpr int TEETH = 8;
  for (int i = 0; i < TEETH * 4; ++i) {
    // Four points make a tooth, two at the tip radius 44 and two at the root radius 33. The
    // half-step shift puts points 0 and 1 at -5.6 and +5.6 degrees, so the first tooth is centred
    // on angle 0.
    const float a = glm::two_pi<float>() * (static_cast<float>(i) - 0.5f) / (TEETH * 4);
    const float r = (i % 4 == 0 || i % 4 == 1) ? 44.0f : 33.0f;
    outline.push_back({50.0f + std::cos(a) * r, 50.0f + std::sin(a) * r});
  }
  engine::Path2D hole;
  for (int i = 0; i < 32; ++i) {
    const float a = glm::two_pi<float>() * static_cast<float>(i) / 32.0f;
    hole.push_back({50.0f + std::cos(a) * 14.0f, 50.0f + std::sin(a) * 14.0f});
  }
  p.Fill(Shape::Polygon({outline, hole}), INK);
}

}  // namespace

std::shared_ptr<const engine::Picture> SettingsIcons::Icon(Kind kind, bool crossedOut) {
  static std::map<std::pair<Kind, bool>, std::shared_ptr<const engine::Picture>> cache;
  // The lookup inserts an empty pointer on the first request, so null means not painted yet; the
  // reference lets the new picture go into the same slot.
  auto& kept = cache[{kind, crossedOut}];
  if (kept) return kept;
  auto picture = std::make_shared<engine::Picture>(SIZE, SIZE);
  picture->Fill(engine::Color::Clear());
  CodePicture painter(*picture, {100.0f, 100.0f});
  switch (kind) {
    case Kind::Music: Music(painter); break;
    case Kind::Sound: Sound(painter); break;
    case Kind::Vibration: Vibration(painter); break;
    case Kind::Gear: Gear(painter); break;
  }
  if (crossedOut) painter.Fill(Shape::Line({16.0f, 16.0f}, {84.0f, 84.0f}, 9.0f), INK);
  picture->Touch();
  kept = picture;
  return kept;
}

}  // namespace Brakmor
