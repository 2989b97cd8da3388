/*
 * Draws a skin's baked layers as a board that swings in perspective. SpawnProduct takes the
 * layers, Update moves the clock, and Draw derives the turn from that clock and projects each
 * layer's grid. Layers are submitted in list order, board first and screws last.
 */
#include "ui/store/SkinPreview3D.h"

#include <cmath>

#include <glm/gtc/constants.hpp>

#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIDrawList.h"
#include "game/board/PlanksSkinData.h"

namespace Brakmor {

void SkinPreview3D::Init() { seconds = 0.0f; }

void SkinPreview3D::SpawnProduct(const PlanksSkinData* skin) {
  model = skin;
  // The copy shares the pictures, so they outlive SkinBoardPicture::Clear. The skin itself is only
  // pointed at and must live as long as it is shown.
  layers = skin != nullptr ? SkinBoardPicture::Layers(*skin) : std::vector<SkinBoardPicture::Layer>{};
}

float SkinPreview3D::TurnDegrees() const {
  return TURN_DEGREES * std::sin(glm::two_pi<float>() * seconds / TURN_PERIOD);
}

void SkinPreview3D::Update() {
  // Wrapping at a whole period keeps the sine free of jumps: the turn peaks at 24 degrees at 2 s
  // and at -24 at 6 s.
  seconds = std::fmod(seconds + engine::Time::UnscaledDeltaTime(), TURN_PERIOD);
}

void SkinPreview3D::Draw(engine::UIDrawList& list, float alpha) {
  if (model == nullptr || layers.empty()) return;
  const engine::Rect rect = GetRectTransform().ScreenRect();
  const glm::vec2 board = model->Board().size;
  // The board fits the rectangle with room for its lean and turn.
  const float pixelsPerUnit = std::min(rect.width / (board.x * 1.25f), rect.height / (board.y * 1.15f));
  const glm::vec2 centre = rect.Center();
  const float turn = glm::radians(TurnDegrees());
  const float tilt = glm::radians(TILT_DEGREES);
  const float ct = std::cos(turn), st = std::sin(turn), cl = std::cos(tilt), sl = std::sin(tilt);
  const auto project = [&](float x, float y, float z) {
    // Turn about the board's upright axis, then lean its top away.
    const float x1 = x * ct + z * st;
    const float z1 = -x * st + z * ct;
    const float y2 = y * cl + z1 * sl;
    const float z2 = -y * sl + z1 * cl;
    // Nearer points grow: z2 = 2 gives 28 / 26, about 1.08. z2 must stay below EYE_DISTANCE.
    const float depth = EYE_DISTANCE / (EYE_DISTANCE - z2);
    return centre + glm::vec2(x1, -y2) * (depth * pixelsPerUnit);
  };
  const engine::Color tint = Tinted(alpha);
  std::vector<engine::UIVertex> cell(4);
  for (const SkinBoardPicture::Layer& layer : layers) {
    const engine::Rect& a = layer.area;
    for (int j = 0; j < GRID; ++j) {
      for (int i = 0; i < GRID; ++i) {
        // Corners in the order top-left, top-right, bottom-right, bottom-left.
        const int cornerI[4] = {i, i + 1, i + 1, i};
        const int cornerJ[4] = {j, j, j + 1, j + 1};
        for (int k = 0; k < 4; ++k) {
          const float u = static_cast<float>(cornerI[k]) / GRID;
          const float v = static_cast<float>(cornerJ[k]) / GRID;
          const float x = a.x + u * a.width;
          // Picture rows run down while board y runs up, hence 1 - v.
          const float y = a.y + (1.0f - v) * a.height;
          cell[static_cast<size_t>(k)] = {project(x, y, layer.height), tint, {u, v}};
        }
        list.AddFan(layer.picture.get(), cell);
      }
    }
  }
}

}  // namespace Brakmor
