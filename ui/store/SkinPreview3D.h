#pragma once
// The store's big preview: a live board drawn in the selected skin, slowly
// turning to and fro in depth. The board face, each plank layer and the
// screws lie at their own heights, so the layers shift against one another
// as it turns; the whole is projected in perspective and drawn as textured
// triangles by the interface's 2D drawing, one grid of small cells per
// layer (fine enough that the pictures do not bend visibly).
//
// It turns in real time, so a paused game still shows it moving.
#include <vector>

#include "engine/objects/Component.h"
#include "engine/ui/Graphic.h"
#include "ui/store/SkinBoardPicture.h"

namespace Brakmor {

class PlanksSkinData;

class SkinPreview3D : public engine::Cloneable<SkinPreview3D, engine::Graphic> {
 public:
  // One swing, left to right and back, seconds; and its widest turn.
  static constexpr float TURN_PERIOD = 8.0f;
  static constexpr float TURN_DEGREES = 24.0f;
  // The board leans back by this much, degrees.
  static constexpr float TILT_DEGREES = 24.0f;
  // Distance of the eye from the board, board units.
  static constexpr float EYE_DISTANCE = 28.0f;
  static constexpr int GRID = 8;

  // Back to the start of the turn.
  void Init();
  // Shows the board in `skin` (none: nothing).
  void SpawnProduct(const PlanksSkinData* skin);

  const PlanksSkinData* Model() const { return model; }
  // The turn now, degrees (0 facing the player).
  float TurnDegrees() const;

  void Draw(engine::UIDrawList& list, float alpha) override;

 protected:
  void Update() override;

 private:
  const PlanksSkinData* model = nullptr;
  std::vector<SkinBoardPicture::Layer> layers;
  float seconds = 0.0f;
};

}  // namespace Brakmor
