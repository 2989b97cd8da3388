#pragma once
// The chunk pictures of the level map, painted in code: a sandy path that
// winds through the chunk's level buttons over a landscape. Three sceneries:
//   "meadow": fields, round trees and flowers;
//   "lake":   a lake with a shore, reeds and stones;
//   "pines":  a pine forest with rocks.
// Every scenery keeps the same grass colour along its top and bottom edges
// and the path enters and leaves at the middle, so chunks of any scenery
// join without a seam. A picture is painted once per chunk template and
// width in pixels and kept packed, shared by every chunk of that template.
#include <memory>
#include <string>
#include <vector>

#include "ui/map/MapData.h"
#include "ui/map/PackedPicture.h"

namespace Brakmor {

class MapPictures {
 public:
  static const std::vector<std::string>& Names();
  // The picture of `chunk` at `pixelWidth` pixels across (its height
  // follows the chunk's proportions); nullptr for an unknown scenery.
  static std::shared_ptr<const PackedPicture> Chunk(const MapChunkData& chunk, int pixelWidth);
  // Pictures painted so far and still kept.
  static size_t CachedCount();
  static void Clear();
};

}  // namespace Brakmor
