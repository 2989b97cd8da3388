#pragma once
// A 2D affine map x' = a x + c y + tx, y' = b x + d y + ty: the planar part
// of a transform as drawing needs it.
#include <cmath>

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>

namespace engine {

struct Affine2D {
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  static Affine2D FromMatrix(const glm::mat4& m) { return {m[0][0], m[0][1], m[1][0], m[1][1], m[3][0], m[3][1]}; }

  glm::vec2 operator()(glm::vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  // This map after `first`.
  Affine2D operator*(const Affine2D& first) const {
    return {a * first.a + c * first.b,         b * first.a + d * first.b,         a * first.c + c * first.d,
            b * first.c + d * first.d,         a * first.tx + c * first.ty + tx, b * first.tx + d * first.ty + ty};
  }
  // The map back; a map that squashes the plane flat answers itself.
  Affine2D Inverse() const {
    const float det = a * d - b * c;
    if (det == 0.0f) return *this;
    const float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
    return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
  }
  // How much longer a unit length gets, at most.
  float MaxScale() const { return std::fmax(std::hypot(a, b), std::hypot(c, d)); }
};

}  // namespace engine
