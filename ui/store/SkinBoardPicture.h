#pragma once
// Pictures of a small sample board drawn in a board skin, made from the
// skin's own object templates (board, holes, planks in their layer colours,
// screws), so every skin looks in the store as it looks in play.
//
// Layers() gives the board and each plank layer and the screws apart, for a
// preview that moves them at different depths; Flat() gives all of it in one
// small picture (a tile's), Poster() in one as sharp as the layers (a big
// flat preview's). Pictures are made on first use and kept per skin.
#include <memory>
#include <vector>

#include "engine/image/Picture.h"
#include "engine/math/Rect.h"

namespace Brakmor {

class PlanksSkinData;

class SkinBoardPicture {
 public:
  // One layer: its picture and where that lies in board units (x right, y
  // up: `area` x..x+width, y..y+height from the bottom-left), and its height
  // above the board face in board units.
  struct Layer {
    std::shared_ptr<engine::Picture> picture;
    engine::Rect area;
    float height = 0.0f;
  };

  // Pixels per board unit of the pictures.
  static constexpr float LAYER_SCALE = 40.0f;
  static constexpr float FLAT_SCALE = 16.0f;

  static const std::vector<Layer>& Layers(const PlanksSkinData& skin);
  static const Layer& Flat(const PlanksSkinData& skin);
  static const Layer& Poster(const PlanksSkinData& skin);
  // Lets every kept picture go (the store page does when it is destroyed).
  static void Clear();
};

}  // namespace Brakmor
