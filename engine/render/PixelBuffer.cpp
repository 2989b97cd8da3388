#include "engine/render/PixelBuffer.h"

#include <algorithm>
#include <cstring>

namespace engine {
namespace {
std::uint8_t ToByte(float v) { return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }
}  // namespace

PixelBuffer::PixelBuffer(int w, int h) : width(0), height(0) { Resize(w, h); }

void PixelBuffer::Resize(int w, int h) {
  width = std::max(w, 1);
  height = std::max(h, 1);
  pixels.assign(static_cast<size_t>(width) * static_cast<size_t>(height) * 4, 255);
}

void PixelBuffer::Clear(Color color) {
  const std::uint8_t rgba[4] = {ToByte(color.r), ToByte(color.g), ToByte(color.b), 255};
  for (size_t i = 0; i < pixels.size(); i += 4) std::copy(rgba, rgba + 4, pixels.begin() + static_cast<std::ptrdiff_t>(i));
}

void PixelBuffer::Blend(const Coverage& coverage, Color color, const std::vector<float>* keep) {
  const PixelRect& area = coverage.area;
  const float src[3] = {color.r * 255.0f, color.g * 255.0f, color.b * 255.0f};
  const std::uint8_t solid[4] = {ToByte(color.r), ToByte(color.g), ToByte(color.b), 255};
  const float alpha = std::clamp(color.a, 0.0f, 1.0f);
  const float* cover = coverage.values;
  const float* kept = keep != nullptr ? keep->data() : nullptr;
  for (int y = 0; y < area.height; ++y) {
    const size_t from = static_cast<size_t>(y) * static_cast<size_t>(area.width);
    const int start = coverage.rowStart[y];
    std::uint8_t* out = pixels.data() + (static_cast<size_t>(area.y + y) * static_cast<size_t>(width) +
                                         static_cast<size_t>(area.x + start)) * 4;
    for (int x = start; x < coverage.rowEnd[y]; ++x, out += 4) {
      const size_t i = from + static_cast<size_t>(x);
      float a = cover[i] * alpha;
      if (kept != nullptr) a *= kept[i];
      if (a <= 0.002f) continue;
      if (a >= 0.998f) {  // the inside of an opaque shape
        std::memcpy(out, solid, 4);
        continue;
      }
      for (int ch = 0; ch < 3; ++ch) {
        const float d = out[ch];
        out[ch] = static_cast<std::uint8_t>(d + (src[ch] - d) * a + 0.5f);
      }
    }
  }
}

Color PixelBuffer::PixelAt(int x, int y) const {
  x = std::clamp(x, 0, width - 1);
  y = std::clamp(y, 0, height - 1);
  const std::uint8_t* p = pixels.data() + (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4;
  return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

}  // namespace engine
