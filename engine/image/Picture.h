#pragma once
// An RGBA picture in memory (8 bits per channel, rows top to bottom, no
// padding). Drawing backends upload it once and again only when `Version()`
// changes, so code that edits pixels must call Touch().
//
// A picture that can paint itself again (a band of a packed picture) need
// not keep its pixels while a texture holds them: a backend lets them go
// after each upload, and they are painted again the next time anything
// reads them (a new texture, a screenshot test). Pictures are used on the
// main thread only, so this happens inside const reads.
//
// A picture whose owner reads it no more once it is uploaded (a piece of
// the world baked upright) is kept by the backend: it lets the pixels go
// after the upload and keeps its copy for as long as the picture lives, so
// the pixels are held once, not twice.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/math/Color.h"

namespace engine {

class Picture {
 public:
  Picture(int width, int height);
  // A picture that `repaint` paints when it is first read: none of its
  // pixels is held before (a band of the map just off the screen).
  Picture(int width, int height, std::function<void(std::uint8_t* pixels)> repaint);

  int Width() const { return width; }
  int Height() const { return height; }
  // Unique per picture for the whole run: backends key their uploads by it.
  std::uint64_t Key() const { return key; }
  std::uint64_t Version() const { return version; }

  std::uint8_t* Pixels() { return Painted().data(); }
  const std::uint8_t* Pixels() const { return Painted().data(); }
  void SetPixel(int x, int y, const Color& c);
  Color GetPixel(int x, int y) const;
  void Fill(const Color& c);
  // Makes the picture `width` × `height`, every pixel clear, painted by
  // its owner from now on; it keeps its key, so a backend replaces its
  // upload instead of adding one.
  void Resize(int width, int height);
  // Call after changing pixels.
  void Touch() { ++version; }

  // `repaint` paints the whole picture into cleared pixels, as it is now.
  void SetRepaint(std::function<void(std::uint8_t* pixels)> repaint);
  // Called by a backend once it holds the pixels: a picture that can paint
  // itself again, or one kept by the backend, lets them go.
  void LetPixelsGo() const;
  bool HoldsPixels() const { return !pixels.empty(); }
  bool Repaints() const { return static_cast<bool>(repaint); }

  // The owner reads the pixels no more once uploaded, until it paints the
  // picture again (Resize): the backend keeps the only copy.
  void SetKeptByBackend(bool kept) { keptByBackend = kept; }
  bool KeptByBackend() const { return keptByBackend; }
  // Expires when the picture dies: a backend lets its upload go then.
  std::weak_ptr<const void> Lifetime() const { return life; }

 private:
  std::vector<std::uint8_t>& Painted() const;

  int width;
  int height;
  std::uint64_t key;
  std::uint64_t version = 1;
  mutable std::vector<std::uint8_t> pixels;
  std::function<void(std::uint8_t*)> repaint;
  bool keptByBackend = false;
  std::shared_ptr<const bool> life = std::make_shared<const bool>(true);
};

}  // namespace engine
