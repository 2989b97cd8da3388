#pragma once
// One frame of user-interface drawing, in screen pixels, as textured and
// coloured triangles grouped into batches that share a picture and a clip.
// A drawing backend plays it back in order; nothing here knows the backend.
#include <cstdint>
#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include "engine/image/Picture.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"

namespace engine {

struct UIVertex {
  glm::vec2 position;  // screen pixels
  Color color;         // multiplies the picture (or is the colour without one)
  glm::vec2 uv;        // 0..1 over the picture
};

struct UIDrawBatch {
  const Picture* picture = nullptr;  // nullptr: untextured
  std::optional<Rect> clip;          // screen pixels; none = whole screen
  std::uint32_t firstIndex = 0;
  std::uint32_t indexCount = 0;
};

class UIDrawList {
 public:
  void Clear();
  void SetClip(std::optional<Rect> clip) { currentClip = clip; }

  // A quad over `rect` showing `uv` of the picture, one colour or one per
  // corner (top-left, top-right, bottom-right, bottom-left).
  void AddQuad(const Rect& rect, const Rect& uv, const Picture* picture, const Color& color);
  void AddQuad(const Rect& rect, const Rect& uv, const Picture* picture, const Color (&corners)[4]);
  // A convex polygon as a fan around its first vertex.
  void AddFan(const Picture* picture, const std::vector<UIVertex>& outline);

  // Whether the triangles added since the list had `vertexCount` vertices
  // are one opaque, untextured, unclipped quad over the whole of a `width` ×
  // `height` screen: nothing drawn before them shows.
  bool EndsInCover(size_t vertexCount, float width, float height) const;
  // The list starts with such a cover (everything before it was left out).
  bool CoversScreen() const { return coversScreen; }
  void SetCoversScreen(bool value) { coversScreen = value; }

  // Changes whenever the list does, and is never the same for two lists:
  // a player of the list may keep what it made of it while this holds.
  std::uint64_t Revision() const { return revision; }

  const std::vector<UIVertex>& Vertices() const { return vertices; }
  const std::vector<std::uint32_t>& Indices() const { return indices; }
  const std::vector<UIDrawBatch>& Batches() const { return batches; }

 private:
  // The batch new triangles go into, opened when picture or clip change.
  UIDrawBatch& BatchFor(const Picture* picture);
  void Changed();

  static inline std::uint64_t lastRevision = 0;
  std::uint64_t revision = ++lastRevision;

  std::vector<UIVertex> vertices;
  std::vector<std::uint32_t> indices;
  std::vector<UIDrawBatch> batches;
  std::optional<Rect> currentClip;
  bool coversScreen = false;
};

}  // namespace engine
