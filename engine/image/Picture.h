#pragma once
// An RGBA picture in memory (8 bits per channel, rows top to bottom, no
// padding). Drawing backends upload it once and again only when `Version()`
// changes, so code that edits pixels must call Touch().
#include <cstdint>
#include <vector>

#include "engine/math/Color.h"

namespace engine {

class Picture {
 public:
  Picture(int width, int height);

  int Width() const { return width; }
  int Height() const { return height; }
  // Unique per picture for the whole run: backends key their uploads by it.
  std::uint64_t Key() const { return key; }
  std::uint64_t Version() const { return version; }

  std::uint8_t* Pixels() { return pixels.data(); }
  const std::uint8_t* Pixels() const { return pixels.data(); }
  void SetPixel(int x, int y, const Color& c);
  Color GetPixel(int x, int y) const;
  void Fill(const Color& c);
  // Makes the picture `width` × `height`, every pixel clear; it keeps its
  // key, so a backend replaces its upload instead of adding one.
  void Resize(int width, int height);
  // Call after changing pixels.
  void Touch() { ++version; }

 private:
  int width;
  int height;
  std::uint64_t key;
  std::uint64_t version = 1;
  std::vector<std::uint8_t> pixels;
};

}  // namespace engine
