/*
 * Keeps a picture as runs of equal pixels and gives back bands of rows on demand. The constructor
 * encodes row by row; Rows makes a picture with a callback, through which Unpack expands the
 * stored runs. `values` and `lengths` run in parallel, and `rowStarts` holds each row's first
 * index in them.
 */
#include "ui/map/PackedPicture.h"

#include <algorithm>
#include <cstring>
#include <limits>

namespace Brakmor {

PackedPicture::PackedPicture(const engine::Picture& picture) : width(picture.Width()), height(picture.Height()) {
  rowStarts.reserve(static_cast<size_t>(height) + 1);
  const std::uint8_t* pixels = picture.Pixels();
  for (int y = 0; y < height; ++y) {
    rowStarts.push_back(static_cast<std::uint32_t>(values.size()));
    const std::uint8_t* row = pixels + static_cast<size_t>(y) * static_cast<size_t>(width) * 4;
    for (int x = 0; x < width;) {
      std::uint32_t value;
      std::memcpy(&value, row + static_cast<size_t>(x) * 4, 4);
      int run = 1;
      // A run ends at the row's edge or at 65535, the largest length a 16-bit entry holds; a
      // longer stretch continues as another run.
      while (x + run < width && run < std::numeric_limits<std::uint16_t>::max() &&
             std::memcmp(row + static_cast<size_t>(x + run) * 4, &value, 4) == 0) {
        ++run;
      }
      values.push_back(value);
      lengths.push_back(static_cast<std::uint16_t>(run));
      x += run;
    }
  }
  // This extra entry closes the last row, so Unpack can read rowStarts[y + 1] there too.
  rowStarts.push_back(static_cast<std::uint32_t>(values.size()));
  values.shrink_to_fit();
  lengths.shrink_to_fit();
}

std::shared_ptr<engine::Picture> PackedPicture::Rows(int top, int count) const {
  top = std::clamp(top, 0, height - 1);
  count = std::clamp(count, 1, height - top);
  // The callback shares ownership of this object, so the runs live as long as it does; the object
  // must already belong to a shared_ptr.
  return std::make_shared<engine::Picture>(
      width, count, [self = shared_from_this(), top, count](std::uint8_t* out) { self->Unpack(top, count, out); });
}

void PackedPicture::Unpack(int top, int count, std::uint8_t* out) const {
  for (int y = top; y < top + count; ++y) {
    for (std::uint32_t run = rowStarts[static_cast<size_t>(y)]; run < rowStarts[static_cast<size_t>(y) + 1]; ++run) {
      // The first pixel, then the run doubled from itself: grass and water
      // come in runs of hundreds.
      const size_t length = lengths[run];
      std::memcpy(out, &values[run], 4);
      // A run of 300 copies 1, 2, 4 and so on up to 128 pixels, then the last 44.
      for (size_t done = 1; done < length;) {
        const size_t copy = std::min(done, length - done);
        std::memcpy(out + done * 4, out, copy * 4);
        done += copy;
      }
      out += length * 4;
    }
  }
}

size_t PackedPicture::Bytes() const {
  return values.capacity() * sizeof(std::uint32_t) + lengths.capacity() * sizeof(std::uint16_t) +
         rowStarts.capacity() * sizeof(std::uint32_t);
}

}  // namespace Brakmor
