#include "engine/render/TurnedQuads.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cstdint>
#include <cstdlib>

#include "engine/image/Picture.h"
#include "engine/render/PixelBuffer.h"

namespace engine {
namespace {

// SDL keeps triangle corners in fixed point with one bit below the pixel,
// so that it can sample at pixel centres.
constexpr int kFixed = 2;

struct Point {
  int x;
  int y;
};

// (b - a) × (c - a)
int Cross(const Point& a, const Point& b, int cx, int cy) { return (b.x - a.x) * (cy - a.y) - (b.y - a.y) * (cx - a.x); }

// The top-left rule: a pixel centre on an edge belongs to one triangle only.
bool TopLeft(const Point& a, const Point& b, bool clockwise) {
  if (clockwise) return (a.y == b.y && a.x < b.x) || b.y < a.y;
  return (a.y == b.y && b.x < a.x) || a.y < b.y;
}

// x · y / 255 rounded down for two bytes, as SDL's blend divides.
const std::array<std::uint8_t, 256 * 256>& Scaled() {
  static const std::array<std::uint8_t, 256 * 256> table = [] {
    std::array<std::uint8_t, 256 * 256> t{};
    for (int x = 0; x < 256; ++x) {
      for (int y = 0; y < 256; ++y) t[static_cast<size_t>(x * 256 + y)] = static_cast<std::uint8_t>(x * y / 255);
    }
    return t;
  }();
  return table;
}

// a = q · divisor + r with 0 <= r < divisor.
struct Quotient {
  std::int64_t q;
  std::int64_t r;
};
Quotient Divide(std::int64_t a, std::int64_t divisor) {
  std::int64_t q = a / divisor;
  std::int64_t r = a % divisor;
  if (r < 0) {
    r += divisor;
    --q;
  }
  return {q, r};
}

// The pixels x of a row, 0 <= x < width, where `at + x · step >= 0`; empty when last < first.
void Keep(std::int64_t at, std::int64_t step, int& first, int& last) {
  if (step == 0) {
    if (at < 0) last = -1;
  } else if (step > 0) {
    if (at < 0) first = std::max(first, static_cast<int>(std::min<std::int64_t>((-at + step - 1) / step, INT_MAX)));
  } else {
    if (at < 0) {
      last = -1;
    } else {
      last = std::min(last, static_cast<int>(std::min<std::int64_t>(at / -step, INT_MAX)));
    }
  }
}

// One triangle as SDL_SW_BlitTriangle sets it up: corners in fixed point,
// picture coordinates, the doubled signed area.
struct Triangle {
  Point d[3];
  Point s[3];
  int area = 0;

  Triangle(const Picture& picture, const SDL_Vertex& v0, const SDL_Vertex& v1, const SDL_Vertex& v2) {
    const SDL_Vertex* v[3] = {&v0, &v1, &v2};
    for (int i = 0; i < 3; ++i) {
      d[i] = {static_cast<int>(v[i]->position.x) * kFixed, static_cast<int>(v[i]->position.y) * kFixed};
      s[i] = {static_cast<int>(v[i]->tex_coord.x * static_cast<float>(picture.Width())),
              static_cast<int>(v[i]->tex_coord.y * static_cast<float>(picture.Height()))};
    }
    area = Cross(d[0], d[1], d[2].x, d[2].y);
  }

  // SDL keeps the last corner's picture coordinate times the area in an
  // int: past that its numbers overflow, and the triangle is left to it.
  bool Fits() const {
    const std::int64_t a = std::abs(static_cast<std::int64_t>(area));
    return static_cast<std::int64_t>(s[2].x) * a <= INT_MAX && static_cast<std::int64_t>(s[2].y) * a <= INT_MAX;
  }

  // SDL's blended path for one colour, an RGBA picture and an ARGB8888 frame.
  void Draw(PixelBuffer& frame, const SDL_Rect& clip, const Picture& picture, SDL_Color color) {
    if (area == 0) return;
    const auto [minDx, maxDx] = std::minmax({d[0].x, d[1].x, d[2].x});
    const auto [minDy, maxDy] = std::minmax({d[0].y, d[1].y, d[2].y});
    int left = minDx >> 1;
    int top = minDy >> 1;
    int right = left + ((maxDx - minDx) >> 1);  // one past
    int bottom = top + ((maxDy - minDy) >> 1);
    // Picture coordinates are sampled up to the largest one included.
    const auto [minSx, maxSx] = std::minmax({s[0].x, s[1].x, s[2].x});
    const auto [minSy, maxSy] = std::minmax({s[0].y, s[1].y, s[2].y});
    for (Point& p : s) {
      if (maxSx > minSx && p.x == maxSx) --p.x;
      if (maxSy > minSy && p.y == maxSy) --p.y;
    }
    if (right <= left || bottom <= top) return;
    left = std::max({left, 0, clip.x});
    top = std::max({top, 0, clip.y});
    right = std::min({right, frame.Width(), clip.x + clip.w});
    bottom = std::min({bottom, frame.Height(), clip.y + clip.h});
    if (right <= left || bottom <= top) return;

    const bool clockwise = area > 0;
    const std::int64_t size = std::abs(area);
    const std::int64_t sign = clockwise ? 1 : -1;
    // The three edge functions at the first pixel's centre, and their steps
    // for a pixel right and a pixel down.
    const int cx = left * kFixed + kFixed / 2;
    const int cy = top * kFixed + kFixed / 2;
    std::int64_t row[3] = {sign * Cross(d[1], d[2], cx, cy), sign * Cross(d[2], d[0], cx, cy),
                           sign * Cross(d[0], d[1], cx, cy)};
    const std::int64_t stepX[3] = {sign * (d[1].y - d[2].y) * kFixed, sign * (d[2].y - d[0].y) * kFixed,
                                   sign * (d[0].y - d[1].y) * kFixed};
    const std::int64_t stepY[3] = {sign * (d[2].x - d[1].x) * kFixed, sign * (d[0].x - d[2].x) * kFixed,
                                   sign * (d[1].x - d[0].x) * kFixed};
    const int bias[3] = {TopLeft(d[1], d[2], clockwise) ? 0 : -1, TopLeft(d[2], d[0], clockwise) ? 0 : -1,
                         TopLeft(d[0], d[1], clockwise) ? 0 : -1};
    // Picture coordinates: (w0 · (s0 - s2) + w1 · (s1 - s2) + s2 · area) / area,
    // never negative inside the triangle, stepped as quotient and remainder.
    const std::int64_t s20x = s[0].x - s[2].x, s21x = s[1].x - s[2].x;
    const std::int64_t s20y = s[0].y - s[2].y, s21y = s[1].y - s[2].y;
    const Quotient stepU = Divide(stepX[0] * s20x + stepX[1] * s21x, size);
    const Quotient stepV = Divide(stepX[0] * s20y + stepX[1] * s21y, size);

    const bool tintRgb = color.r != 255 || color.g != 255 || color.b != 255;
    const bool tintAlpha = color.a != 255;
    const std::uint8_t* scaled = Scaled().data();
    const std::uint8_t* tintR = scaled + 256 * color.r;
    const std::uint8_t* tintG = scaled + 256 * color.g;
    const std::uint8_t* tintB = scaled + 256 * color.b;
    const std::uint8_t* tintA = scaled + 256 * color.a;
    const std::uint8_t* texels = picture.Pixels();
    const std::int64_t pw = picture.Width();
    const std::int64_t lastTexel = pw * picture.Height() - 1;
    const int width = right - left;

    for (int y = top; y < bottom; ++y) {
      int first = 0;
      int last = width - 1;
      for (int e = 0; e < 3; ++e) Keep(row[e] + bias[e], stepX[e], first, last);
      if (first <= last) {
        const std::int64_t w0 = row[0] + first * stepX[0];
        const std::int64_t w1 = row[1] + first * stepX[1];
        Quotient u = Divide(w0 * s20x + w1 * s21x + s[2].x * size, size);
        Quotient v = Divide(w0 * s20y + w1 * s21y + s[2].y * size, size);
        std::uint32_t* out = frame.MutableWords() + static_cast<size_t>(y) * static_cast<size_t>(frame.Width()) + left;
        for (int x = first; x <= last; ++x) {
          const std::uint8_t* t = texels + std::clamp(v.q * pw + u.q, std::int64_t{0}, lastTexel) * 4;
          unsigned sr = t[0], sg = t[1], sb = t[2], sa = t[3];
          if (tintRgb) {
            sr = tintR[sr];
            sg = tintG[sg];
            sb = tintB[sb];
          }
          if (tintAlpha) sa = tintA[sa];
          if (sa == 255) {
            out[x] = 0xff000000u | (sr << 16) | (sg << 8) | sb;
          } else if (sa != 0) {
            // Premultiplied, then over what is there.
            const std::uint8_t* alpha = scaled + 256 * sa;
            const std::uint8_t* rest = scaled + 256 * (255 - sa);
            const std::uint32_t p = out[x];
            const unsigned dr = alpha[sr] + rest[(p >> 16) & 0xffu];
            const unsigned dg = alpha[sg] + rest[(p >> 8) & 0xffu];
            const unsigned db = alpha[sb] + rest[p & 0xffu];
            const unsigned da = sa + rest[p >> 24];
            out[x] = (da << 24) | (dr << 16) | (dg << 8) | db;
          }
          u.q += stepU.q;
          u.r += stepU.r;
          if (u.r >= size) {
            u.r -= size;
            ++u.q;
          }
          v.q += stepV.q;
          v.r += stepV.r;
          if (v.r >= size) {
            v.r -= size;
            ++v.q;
          }
        }
      }
      for (int e = 0; e < 3; ++e) row[e] += stepY[e];
    }
  }
};

// Whether SDL's software renderer takes the quad for an upright rectangle
// and copies it.
bool SdlCopiesUpright(const SDL_Vertex corners[4]) {
  // SDL's check of the second triangle (0 2 3) against the first (0 1 2):
  // its top-left and bottom-right corners, and the corner of each triangle
  // besides them, must make right angles along the axes.
  const int k[3] = {0, 2, 3};
  const int previous[3] = {0, 1, 2};
  const auto X = [&](int i) { return corners[i].position.x; };
  const auto Y = [&](int i) { return corners[i].position.y; };
  int a;
  if (X(k[0]) <= X(k[1]) && Y(k[0]) <= Y(k[1])) {
    a = X(k[0]) <= X(k[2]) && Y(k[0]) <= Y(k[2]) ? k[0] : k[2];
  } else {
    a = X(k[1]) <= X(k[2]) && Y(k[1]) <= Y(k[2]) ? k[1] : k[2];
  }
  int b;
  if (X(k[0]) >= X(k[1]) && Y(k[0]) >= Y(k[1])) {
    b = X(k[0]) >= X(k[2]) && Y(k[0]) >= Y(k[2]) ? k[0] : k[2];
  } else {
    b = X(k[1]) >= X(k[2]) && Y(k[1]) >= Y(k[2]) ? k[1] : k[2];
  }
  const auto Other = [&](const int* of) {
    if (of[0] != a && of[0] != b) return of[0];
    if (of[1] != a && of[1] != b) return of[1];
    return of[2];
  };
  const auto RightAngle = [&](int third) {
    return (X(a) == X(third) && Y(b) == Y(third)) || (Y(a) == Y(third) && X(b) == X(third));
  };
  const auto Same = [](const SDL_Color& x, const SDL_Color& y) {
    return x.r == y.r && x.g == y.g && x.b == y.b && x.a == y.a;
  };
  const int c = Other(k);
  const int c2 = Other(previous);
  return RightAngle(c) && RightAngle(c2) && Same(corners[a].color, corners[b].color) &&
         Same(corners[a].color, corners[c].color) && Same(corners[a].color, corners[c2].color);
}

}  // namespace

bool TurnedQuads::Draw(PixelBuffer& frame, const SDL_Rect& clip, const Picture& picture, const SDL_Vertex corners[4]) {
  const SDL_Color c = corners[0].color;
  for (int i = 1; i < 4; ++i) {
    const SDL_Color o = corners[i].color;
    if (o.r != c.r || o.g != c.g || o.b != c.b || o.a != c.a) return false;  // SDL blends colours across
  }
  if (SdlCopiesUpright(corners)) return false;
  Triangle first(picture, corners[0], corners[1], corners[2]);
  Triangle second(picture, corners[0], corners[2], corners[3]);
  if (!first.Fits() || !second.Fits()) return false;
  first.Draw(frame, clip, picture, c);
  second.Draw(frame, clip, picture, c);
  return true;
}

}  // namespace engine
