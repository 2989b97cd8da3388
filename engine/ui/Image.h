#pragma once
// A coloured shape or picture filling its rectangle.
//   shape: a plain rectangle, a rounded rectangle (drawn nine-sliced so the
//   corners stay round at any size), a circle, an icon, or a picture
//   (nine-sliced when it has borders and type is Sliced).
//   gradient: top and bottom colours multiplied into `color`.
//   Filled: only `fillAmount` (0..1) of it is drawn, growing from
//   `fillOrigin` horizontally, vertically or clockwise around the centre
//   from the top (Radial360). A sliced shape fills as one piece, keeping
//   its borders intact (the sliced filled bar of a timer).
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/image/Picture.h"
#include "engine/math/Rect.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ShapeCache.h"

namespace engine {

class Image : public Cloneable<Image, Graphic> {
 public:
  enum class Shape { Rectangle, RoundedRectangle, Circle, Icon, Picture };
  enum class Type { Simple, Sliced, Filled };
  enum class FillMethod { Horizontal, Vertical, Radial360 };
  // Horizontal: Left / Right; vertical: Bottom / Top. Radial fills from the top.
  enum class FillOrigin { Left = 0, Right = 1, Bottom = 0, Top = 1 };

  Shape shape = Shape::Rectangle;
  float cornerRadius = 24.0f;  // canvas units
  IconKind icon = IconKind::Play;
  std::shared_ptr<const Picture> picture;
  // Picture pixels kept unstretched on each side when sliced: left, bottom, right, top.
  glm::vec4 pictureBorder{0.0f};

  bool gradient = false;
  Color gradientTop = Color::White();
  Color gradientBottom = Color::White();

  Type type = Type::Simple;
  FillMethod fillMethod = FillMethod::Horizontal;
  FillOrigin fillOrigin = FillOrigin::Left;
  float fillAmount = 1.0f;
  bool fillClockwise = true;

  void Draw(UIDrawList& list, float alpha) override;
  std::uint64_t DrawKey() const override;

 private:
  struct Piece {
    Rect rect;  // screen pixels
    Rect uv;
  };
  // The rectangle cut into pieces: one, or nine for sliced drawing.
  // `animationScale`: the scales of the object and its parents (pops, pulses,
  // press feedback), screen pixels drawn per pixel of the element at rest.
  std::vector<Piece> Pieces(const Rect& screen, const Picture* texture, float pixelScale, float animationScale) const;
  const Picture* Texture(const Rect& screen, float pixelScale, float animationScale);
  // The scale, of the element at rest, its shape's picture is made at.
  static constexpr float SCALE_STEPS = 8.0f;
  static float PictureScale(float animationScale);
  void DrawRadial(UIDrawList& list, const Rect& screen, const Picture* texture, const Color& tint) const;

  std::shared_ptr<const Picture> shapePicture;  // the picture of the current shape and size
};

}  // namespace engine
