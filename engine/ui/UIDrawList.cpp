/*
 * Turns rectangles and convex outlines into triangles and groups them into batches for a backend
 * to play in order. Both Add functions ask BatchFor for the batch first, then append vertices and
 * indices and raise its index count. Each addition and Clear take a new revision number.
 */
#include "engine/ui/UIDrawList.h"

namespace engine {

void UIDrawList::Clear() {
  vertices.clear();
  indices.clear();
  batches.clear();
  currentClip.reset();
  coversScreen = false;
  Changed();
}

void UIDrawList::Changed() { revision = ++lastRevision; }

// The box starts inside out, so the first vertex replaces both ends. The batch may also hold
// earlier quads, hence at least six indices rather than exactly six.
bool UIDrawList::EndsInCover(size_t vertexCount, float width, float height) const {
  if (vertices.size() != vertexCount + 4 || batches.empty()) return false;
  const UIDrawBatch& last = batches.back();
  if (last.picture != nullptr || last.clip || last.indexCount < 6) return false;
  glm::vec2 low(1e30f), high(-1e30f);
  for (size_t i = vertexCount; i < vertices.size(); ++i) {
    if (vertices[i].color.a < 1.0f) return false;
    low = glm::min(low, vertices[i].position);
    high = glm::max(high, vertices[i].position);
  }
  return low.x <= 0.0f && low.y <= 0.0f && high.x >= width && high.y >= height;
}

// Must run before the caller appends indices, since a new batch starts at the current end of the
// index list.
UIDrawBatch& UIDrawList::BatchFor(const Picture* picture) {
  if (batches.empty() || batches.back().picture != picture || batches.back().clip != currentClip) {
    batches.push_back(UIDrawBatch{picture, currentClip, static_cast<std::uint32_t>(indices.size()), 0});
  }
  return batches.back();
}

void UIDrawList::AddQuad(const Rect& rect, const Rect& uv, const Picture* picture, const Color& color) {
  const Color corners[4] = {color, color, color, color};
  AddQuad(rect, uv, picture, corners);
}

void UIDrawList::AddQuad(const Rect& rect, const Rect& uv, const Picture* picture, const Color (&corners)[4]) {
  // An empty rectangle leaves before BatchFor, so it opens no batch and keeps the revision.
  if (rect.width <= 0.0f || rect.height <= 0.0f) return;
  UIDrawBatch& batch = BatchFor(picture);
  Changed();
  const auto base = static_cast<std::uint32_t>(vertices.size());
  vertices.push_back({{rect.x, rect.y}, corners[0], {uv.x, uv.y}});
  vertices.push_back({{rect.XMax(), rect.y}, corners[1], {uv.XMax(), uv.y}});
  vertices.push_back({{rect.XMax(), rect.YMax()}, corners[2], {uv.XMax(), uv.YMax()}});
  vertices.push_back({{rect.x, rect.YMax()}, corners[3], {uv.x, uv.YMax()}});
  // Two triangles share the diagonal from corner 0 to corner 2: with base 8 the indices are 8, 9,
  // 10 and 8, 10, 11.
  for (std::uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) indices.push_back(base + i);
  batch.indexCount += 6;
}

void UIDrawList::AddFan(const Picture* picture, const std::vector<UIVertex>& outline) {
  if (outline.size() < 3) return;
  UIDrawBatch& batch = BatchFor(picture);
  Changed();
  const auto base = static_cast<std::uint32_t>(vertices.size());
  vertices.insert(vertices.end(), outline.begin(), outline.end());
  for (std::uint32_t i = 1; i + 1 < outline.size(); ++i) {
    indices.push_back(base);
    indices.push_back(base + i);
    indices.push_back(base + i + 1);
  }
  // An outline of n vertices gives n - 2 triangles: five vertices make three triangles, nine
  // indices.
  batch.indexCount += static_cast<std::uint32_t>((outline.size() - 2) * 3);
}

}  // namespace engine
