#pragma once
// Where one frame's interface differs from the previous frame's: compares
// each draw list with the one before it, triangle by triangle (batch by
// batch where a batch's picture changed or batches came or went), and
// answers the screen area the differing ones covered before and cover now.
// A frame kept in memory then needs drawing again only there.
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/math/Rect.h"
#include "engine/ui/UIDrawList.h"

namespace engine {

class UIDrawListChanges {
 public:
  // The area (screen pixels, whole) where `list` draws differently from the
  // list given last time; nullopt when it draws the same. The first list
  // changes everything it covers.
  std::optional<Rect> Compare(const UIDrawList& list);

 private:
  struct KeptBatch {
    std::uint64_t pictureKey = 0;
    std::uint64_t pictureVersion = 0;
    std::optional<Rect> clip;
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;
  };
  void Keep(const UIDrawList& list);

  bool first = true;
  std::vector<UIVertex> vertices;
  std::vector<std::uint32_t> indices;
  std::vector<KeptBatch> batches;
};

}  // namespace engine
