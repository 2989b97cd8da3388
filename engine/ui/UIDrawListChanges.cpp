/*
 * Finds the screen area in which a draw list differs from the one compared before it. Compare
 * holds the new list against a kept copy, AddBatch grows the area by the bounds of the differing
 * triangles, old and new, and Keep then replaces the copy for the next call.
 */
#include "engine/ui/UIDrawListChanges.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

bool Same(const UIVertex& x, const UIVertex& y) {
  return x.position == y.position && x.color == y.color && x.uv == y.uv;
}

// Grows `area` by the pixels the batch's triangles touch, within its clip.
void AddBatch(std::optional<Rect>& area, const std::vector<UIVertex>& vertices, const std::vector<std::uint32_t>& indices,
              std::uint32_t first, std::uint32_t count, const std::optional<Rect>& clip) {
  glm::vec2 low(1e30f), high(-1e30f);
  for (std::uint32_t i = first; i < first + count; ++i) {
    const glm::vec2 p = vertices[indices[i]].position;
    low = glm::min(low, p);
    high = glm::max(high, p);
  }
  // With no indices the bounds are still inside out, so nothing is added.
  if (!(high.x >= low.x)) return;
  // A pixel to spare on each side: vertices are rounded to whole pixels.
  Rect covered = Rect::MinMax(glm::floor(low) - 1.0f, glm::ceil(high) + 1.0f);
  // Clipping comes after the widening, so the spare pixel stays within the clip: x from 10.4 to
  // 20.2 widens to 9 to 22, and a clip from 10 to 50 cuts that to 10 to 22.
  if (clip) covered = covered.Intersect(*clip);
  if (covered.width <= 0.0f || covered.height <= 0.0f) return;
  // The area is one rectangle around everything added, so it also takes in the gap between two
  // distant changes.
  area = area ? Rect::MinMax(glm::min(area->Min(), covered.Min()), glm::max(area->Max(), covered.Max())) : covered;
}

}  // namespace

std::optional<Rect> UIDrawListChanges::Compare(const UIDrawList& list) {
  std::optional<Rect> area;
  const auto& now = list.Batches();
  // Equal indices and vertex counts let the loops below use one index position for both lists
  // without running out of range.
  bool sameShape = !first && now.size() == batches.size() && list.Indices() == indices &&
                   list.Vertices().size() == vertices.size();
  for (size_t b = 0; sameShape && b < now.size(); ++b) {
    sameShape = now[b].firstIndex == batches[b].firstIndex && now[b].indexCount == batches[b].indexCount &&
                now[b].clip == batches[b].clip;
  }
  if (!sameShape) {
    // Batches came or went: everything either list drew.
    for (const KeptBatch& kept : batches) AddBatch(area, vertices, indices, kept.firstIndex, kept.indexCount, kept.clip);
    for (const UIDrawBatch& batch : now) {
      AddBatch(area, list.Vertices(), list.Indices(), batch.firstIndex, batch.indexCount, batch.clip);
    }
    first = false;
    Keep(list);
    return area;
  }
  for (size_t b = 0; b < now.size(); ++b) {
    const UIDrawBatch& batch = now[b];
    const KeptBatch& kept = batches[b];
    // An untextured batch is kept with key 0. The version tells apart two states of a picture
    // whose key stayed the same.
    const bool samePicture = batch.picture == nullptr ? kept.pictureKey == 0
                                                      : kept.pictureKey == batch.picture->Key() &&
                                                            kept.pictureVersion == batch.picture->Version();
    if (!samePicture) {
      AddBatch(area, vertices, indices, kept.firstIndex, kept.indexCount, kept.clip);
      AddBatch(area, list.Vertices(), list.Indices(), batch.firstIndex, batch.indexCount, batch.clip);
      continue;
    }
    // Triangle by triangle: a popup that grows shares its batch with the
    // dimming backdrop under it, which stays as it was.
    for (std::uint32_t i = batch.firstIndex; i + 3 <= batch.firstIndex + batch.indexCount; i += 3) {
      const std::uint32_t* corners = list.Indices().data() + i;
      if (Same(list.Vertices()[corners[0]], vertices[corners[0]]) && Same(list.Vertices()[corners[1]], vertices[corners[1]]) &&
          Same(list.Vertices()[corners[2]], vertices[corners[2]])) {
        continue;
      }
      // Both places count: where the triangle was has to be drawn again without it, and where it
      // is now has to show it.
      AddBatch(area, vertices, indices, i, 3, kept.clip);
      AddBatch(area, list.Vertices(), list.Indices(), i, 3, batch.clip);
    }
  }
  // Only now, because the comparison above still reads the old copy.
  Keep(list);
  return area;
}

// Copies everything, since the caller's list may be cleared and refilled before the next
// comparison. Pictures are kept as key and version, so no old picture pointer is followed later.
void UIDrawListChanges::Keep(const UIDrawList& list) {
  vertices = list.Vertices();
  indices = list.Indices();
  batches.clear();
  for (const UIDrawBatch& batch : list.Batches()) {
    batches.push_back({batch.picture ? batch.picture->Key() : 0, batch.picture ? batch.picture->Version() : 0, batch.clip,
                       batch.firstIndex, batch.indexCount});
  }
}

}  // namespace engine
