#pragma once
// A painted picture kept run-length packed: the map's chunk pictures are
// mostly even colour (grass, fields, water, the path), so a chunk a screen
// wide takes a small part of its ten megabytes this way, and any band of
// its rows unpacks in a fraction of a millisecond when it scrolls into view.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/image/Picture.h"

namespace Brakmor {

class PackedPicture : public std::enable_shared_from_this<PackedPicture> {
 public:
  explicit PackedPicture(const engine::Picture& picture);

  int Width() const { return width; }
  int Height() const { return height; }
  // Rows `top` to `top + count` (clamped to the picture) as a picture of
  // their own, which unpacks them when first read (its upload: a band made
  // just off the screen holds nothing until it scrolls in) and again
  // whenever its pixels were let go (a packed picture made with
  // make_shared: the band keeps it alive).
  std::shared_ptr<engine::Picture> Rows(int top, int count) const;
  // Memory the packed pixels take.
  size_t Bytes() const;

 private:
  void Unpack(int top, int count, std::uint8_t* out) const;

  int width;
  int height;
  // Runs of one pixel value, row after row (no run crosses a row end); row
  // y's runs start at rowStarts[y].
  std::vector<std::uint32_t> values;
  std::vector<std::uint16_t> lengths;
  std::vector<std::uint32_t> rowStarts;
};

}  // namespace Brakmor
