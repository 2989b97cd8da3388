#include "engine/render/WorldPainter.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "engine/image/Picture.h"
#include "engine/objects/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/DirtyRegion.h"
#include "engine/render/OpaqueRect.h"
#include "engine/render/SpriteGroup.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextureCache.h"
#include "engine/render/TurnedQuads.h"

namespace engine {
namespace {

// Pictures of pieces not seen for this many frames are let go.
constexpr std::uint64_t kUnseenFrames = 60;
// A picture baked in the piece's own axes serves while its size on screen
// stays within this share of the size it was baked at.
constexpr float kScaleSlack = 0.02f;
// A stretchable sprite's picture serves down to this share of its size.
constexpr float kStretchServes = 0.25f;
// Frames a piece stays still before its picture is baked upright again.
constexpr std::uint64_t kStillFrames = 3;
constexpr int kQuad[6] = {0, 1, 2, 0, 2, 3};
// Pictures baked upright at least this large on both sides have their
// opaque middle found: smaller ones hide too little to pay for the search.
constexpr int kOpaqueSide = 96;

bool Contains(const SDL_Rect& outer, const SDL_Rect& inner) {
  return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
         inner.y + inner.h <= outer.y + outer.h;
}

std::uint64_t KeyOf(const Object& o) {
  return (static_cast<std::uint64_t>(o.Id().generation) << 32) | o.Id().index;
}

void Mix(std::uint64_t& h, std::uint64_t value) {
  h ^= value + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
}
void Mix(std::uint64_t& h, float value) { Mix(h, static_cast<std::uint64_t>(std::bit_cast<std::uint32_t>(value))); }
void Mix(std::uint64_t& h, const Affine2D& m) {
  for (float v : {m.a, m.b, m.c, m.d, m.tx, m.ty}) Mix(h, v);
}

// Rounded, so that numbers that went through a moving piece's world matrix
// and back do not differ in their last bits.
Affine2D Rounded(Affine2D m) {
  for (float* v : {&m.a, &m.b, &m.c, &m.d, &m.tx, &m.ty}) *v = std::round(*v * 1e4f) * 1e-4f;
  return m;
}

Affine2D LocalAffine(const Transform& t) {
  const glm::mat3 r = glm::mat3_cast(t.LocalRotation());
  const glm::vec3 s = t.LocalScale();
  const glm::vec3 p = t.LocalPosition();
  return {r[0][0] * s.x, r[0][1] * s.x, r[1][0] * s.y, r[1][1] * s.y, p.x, p.y};
}

Affine2D Linear(Affine2D m) {
  m.tx = 0.0f;
  m.ty = 0.0f;
  return m;
}

// The piece's size on screen along its own axes, mirrored as the screen
// mirrors it: what is left to the quad is a turn (SDL's software renderer
// maps mirrored textured triangles wrongly).
Affine2D ScaleOnly(const Affine2D& m) {
  const float mirror = m.a * m.d - m.b * m.c < 0.0f ? -1.0f : 1.0f;
  return {std::hypot(m.a, m.b), 0.0f, 0.0f, mirror * std::hypot(m.c, m.d), 0.0f, 0.0f};
}

bool SameLinear(const Affine2D& x, const Affine2D& y) {
  const float size = std::max({std::fabs(y.a), std::fabs(y.b), std::fabs(y.c), std::fabs(y.d), 1e-6f});
  const float limit = size * 1e-5f;
  return std::fabs(x.a - y.a) <= limit && std::fabs(x.b - y.b) <= limit && std::fabs(x.c - y.c) <= limit &&
         std::fabs(x.d - y.d) <= limit;
}

// A stretchable sprite is baked square to its larger side on screen.
Affine2D LargerSide(const Affine2D& scaleOnly) {
  const float side = std::max(std::fabs(scaleOnly.a), std::fabs(scaleOnly.d));
  return {std::copysign(side, scaleOnly.a), 0.0f, 0.0f, std::copysign(side, scaleOnly.d), 0.0f, 0.0f};
}

// Whether a stretchable sprite's picture baked at `baked` can be squeezed to `wanted` (both LargerSide).
bool Squeezes(const Affine2D& wanted, const Affine2D& baked) {
  return std::signbit(wanted.a) == std::signbit(baked.a) && std::signbit(wanted.d) == std::signbit(baked.d) &&
         std::fabs(wanted.a) <= (1.0f + kScaleSlack) * std::fabs(baked.a) &&
         std::fabs(wanted.a) >= kStretchServes * std::fabs(baked.a);
}

bool CloseScale(const Affine2D& x, const Affine2D& y) {
  return std::fabs(x.a - y.a) <= kScaleSlack * std::fabs(y.a) && std::fabs(x.d - y.d) <= kScaleSlack * std::fabs(y.d);
}

}  // namespace

WorldPainter::WorldPainter(SDL_Renderer* renderer, TextureCache& textures, bool turnsTextures, PixelBuffer* canvas)
    : renderer(renderer), textures(textures), turnsTextures(turnsTextures), canvas(canvas) {}

WorldPainter::~WorldPainter() = default;

void WorldPainter::CollectPieces() {
  pieces.clear();
  sprites.clear();
  entries.clear();
  groupPieces.clear();
  for (const SpriteRenderer* s : SpriteRenderer::Active()) {
    const SpriteGroup* group = nullptr;
    for (const Transform* t = &s->GetTransform(); t != nullptr && group == nullptr; t = t->Parent()) {
      const SpriteGroup* found = t->GetGameObject().GetComponent<SpriteGroup>();
      if (found != nullptr && found->Enabled()) group = found;
    }
    size_t index = pieces.size();
    if (group != nullptr) {
      const auto [at, added] = groupPieces.try_emplace(group, pieces.size());
      index = at->second;
      if (added) {
        pieces.push_back(Piece{KeyOf(*group), &group->GetTransform(), nullptr, s->SortingOrder(), s->Serial()});
      } else {
        // Sprites come oldest first, so the piece's serial is its first sprite's.
        pieces[index].order = std::min(pieces[index].order, s->SortingOrder());
      }
    } else {
      pieces.push_back(Piece{KeyOf(*s), &s->GetTransform(), s, s->SortingOrder(), s->Serial()});
    }
    entries.emplace_back(index, s);
  }
  // Each piece's sprites together, in their drawing order (stable: equal
  // orders keep the order they were made in).
  std::stable_sort(entries.begin(), entries.end(), [](const auto& x, const auto& y) {
    if (x.first != y.first) return x.first < y.first;
    return x.second->SortingOrder() < y.second->SortingOrder();
  });
  for (size_t i = 0; i < entries.size(); ++i) {
    Piece& piece = pieces[entries[i].first];
    if (piece.spriteCount == 0) piece.firstSprite = i;
    ++piece.spriteCount;
    sprites.push_back(entries[i].second);
  }
  std::stable_sort(pieces.begin(), pieces.end(), [](const Piece& x, const Piece& y) {
    if (x.order != y.order) return x.order < y.order;
    return x.serial < y.serial;
  });
}

Affine2D WorldPainter::ToRoot(const Transform& t, const Transform& root, const Affine2D& rootWorldInverse) const {
  Affine2D m;
  for (const Transform* at = &t; at != nullptr; at = at->Parent()) {
    if (at == &root) return m;
    m = LocalAffine(*at) * m;
  }
  // Not below the piece (a mask of another object): through the world.
  return Rounded(rootWorldInverse * Affine2D::FromMatrix(t.LocalToWorld()));
}

std::uint64_t WorldPainter::ContentOf(const Piece& piece, const Affine2D& rootWorld) {
  const Affine2D inverse = rootWorld.Inverse();
  std::uint64_t h = 0;
  for (size_t i = piece.firstSprite; i < piece.firstSprite + piece.spriteCount; ++i) {
    const SpriteRenderer& s = *sprites[i];
    Mix(h, s.Serial());
    if (piece.lone != nullptr) {
      Mix(h, s.ShapeVersion());
    } else {
      Mix(h, s.Version());
      Mix(h, ToRoot(s.GetTransform(), *piece.root, inverse));
    }
    if (s.GetMaskInteraction() == MaskInteraction::None) continue;
    for (const SpriteMask* mask : SpriteMask::Active()) {
      if (!mask->Affects(s.SortingOrder())) continue;
      Mix(h, KeyOf(*mask));
      Mix(h, mask->Version());
      Mix(h, ToRoot(mask->GetTransform(), *piece.root, inverse));
    }
  }
  return h;
}

void WorldPainter::BakePiece(const Piece& piece, const Affine2D& rootWorld, const Affine2D& linear, Bake& bake) {
  const Affine2D inverse = rootWorld.Inverse();
  layers.clear();
  masks.clear();
  for (size_t i = piece.firstSprite; i < piece.firstSprite + piece.spriteCount; ++i) {
    const SpriteRenderer& s = *sprites[i];
    if (s.GetShape().Empty()) continue;
    BakeLayer layer;
    layer.sprite = {&s.GetShape(), piece.lone != nullptr ? Affine2D{} : ToRoot(s.GetTransform(), *piece.root, inverse)};
    // A lone sprite's colour is its quad's.
    layer.color = piece.lone != nullptr ? Color::White() : s.GetColor();
    layer.paint = s.GetPaint().get();
    if (s.GetMaskInteraction() != MaskInteraction::None) {
      layer.masked = true;
      layer.cutOutside = s.GetMaskInteraction() == MaskInteraction::VisibleOutsideMask;
      layer.firstMask = masks.size();
      for (const SpriteMask* mask : SpriteMask::Active()) {
        if (mask->Affects(s.SortingOrder()) && !mask->GetShape().Empty()) {
          masks.push_back({&mask->GetShape(), ToRoot(mask->GetTransform(), *piece.root, inverse)});
        }
      }
      layer.maskCount = masks.size() - layer.firstMask;
    }
    layers.push_back(layer);
  }
  bake.origin = baker.Bake(layers, masks, linear, *bake.picture);
}

void WorldPainter::Place(Piece& piece, const Affine2D& worldToPixels) {
  const Affine2D rootWorld = Affine2D::FromMatrix(piece.root->LocalToWorld());
  const Affine2D screen = worldToPixels * rootWorld;
  Bake& bake = bakes[piece.key];
  bake.lastFrame = frame;
  if (!bake.picture) bake.picture = std::make_unique<Picture>(1, 1);
  // Where pictures are copied upright, a piece that turned or grew since
  // the last frame is drawn as a turned quad of a picture in its own axes
  // until it has been still for a few frames, then baked upright again: a
  // swinging plank is baked once, not at every frame of its swing.
  const Affine2D exact = Linear(screen);
  if (bake.revision != 0 && !SameLinear(exact, bake.seen)) bake.movedAt = frame;
  bake.seen = exact;
  // A stretchable sprite is always on the move: it is always a turned quad.
  const bool stretchable = piece.lone != nullptr && piece.lone->Stretchable();
  const bool ownAxes = turnsTextures || stretchable || (bake.movedAt != 0 && frame - bake.movedAt < kStillFrames);
  const Affine2D linear = stretchable ? LargerSide(ScaleOnly(screen)) : ownAxes ? ScaleOnly(screen) : exact;
  const std::uint64_t content = ContentOf(piece, rootWorld);
  const bool fits = ownAxes == bake.ownAxes && (stretchable ? Squeezes(linear, bake.linear)
                                                : ownAxes  ? CloseScale(linear, bake.linear)
                                                           : SameLinear(linear, bake.linear));
  if (bake.revision == 0 || content != bake.content || !fits) {
    BakePiece(piece, rootWorld, linear, bake);
    bake.content = content;
    bake.linear = linear;
    bake.ownAxes = ownAxes;
    const bool large = bake.picture->Width() >= kOpaqueSide && bake.picture->Height() >= kOpaqueSide;
    bake.opaque = !ownAxes && large ? LargestOpaqueRect(*bake.picture) : SDL_Rect{0, 0, 0, 0};
    // Only turned quads drawn into the frame read a picture after this:
    // any other is held once, by its texture, uploaded at once so that a
    // frame baking many pieces never holds all of them twice.
    if (!ownAxes || canvas == nullptr) {
      bake.picture->SetKeptByBackend(true);
      textures.TextureFor(*bake.picture);
    } else {
      bake.picture->SetKeptByBackend(false);
    }
    ++bake.revision;
    ++bakeCount;
  }
  piece.picture = bake.picture.get();
  piece.turned = bake.ownAxes;

  const Color color = piece.lone != nullptr ? piece.lone->GetColor() : Color::White();
  const SDL_Color tint{Color::ChannelByte(color.r), Color::ChannelByte(color.g), Color::ChannelByte(color.b),
                       Color::ChannelByte(color.a)};
  const float w = static_cast<float>(bake.picture->Width());
  const float h = static_cast<float>(bake.picture->Height());
  const glm::vec2 origin(bake.origin);
  const glm::vec2 quad[4] = {origin, origin + glm::vec2(w, 0.0f), origin + glm::vec2(w, h), origin + glm::vec2(0.0f, h)};
  const glm::vec2 uv[4] = {{0.0f, 0.0f}, {1.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 1.0f}};
  // Upright and unscaled on a whole pixel, or turned and stretched from the
  // size it was baked at.
  const glm::vec2 anchor{std::round(screen.tx), std::round(screen.ty)};
  const Affine2D residual = Linear(screen) * bake.linear.Inverse();
  float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
  std::uint64_t stamp = piece.key;
  Mix(stamp, bake.revision);
  Mix(stamp, static_cast<std::uint64_t>((tint.r << 24) | (tint.g << 16) | (tint.b << 8) | tint.a));
  Mix(stamp, static_cast<std::uint64_t>(static_cast<std::int64_t>(piece.order)));
  for (int i = 0; i < 4; ++i) {
    const glm::vec2 at = bake.ownAxes ? glm::vec2(screen.tx, screen.ty) + residual(quad[i]) : anchor + quad[i];
    piece.corners[i] = SDL_Vertex{{at.x, at.y}, tint, {uv[i].x, uv[i].y}};
    x0 = std::min(x0, at.x);
    y0 = std::min(y0, at.y);
    x1 = std::max(x1, at.x);
    y1 = std::max(y1, at.y);
    Mix(stamp, at.x);
    Mix(stamp, at.y);
  }
  piece.stamp = stamp;
  piece.bounds = {0, 0, 0, 0};
  piece.opaque = {0, 0, 0, 0};
  if (tint.a == 0 || !(x1 > x0) || !(y1 > y0)) return;
  // A tint would change the colour copied.
  const bool white = tint.r == 255 && tint.g == 255 && tint.b == 255 && tint.a == 255;
  if (!bake.ownAxes && white && bake.opaque.w > 0) {
    piece.opaque = {static_cast<int>(anchor.x) + bake.origin.x + bake.opaque.x,
                    static_cast<int>(anchor.y) + bake.origin.y + bake.opaque.y, bake.opaque.w, bake.opaque.h};
  }
  const int left = static_cast<int>(std::floor(x0));
  const int top = static_cast<int>(std::floor(y0));
  piece.bounds = {left, top, static_cast<int>(std::ceil(x1)) - left, static_cast<int>(std::ceil(y1)) - top};
}

void WorldPainter::Prepare(const Camera* camera, int w, int h, bool hidden, DirtyRegion& changed) {
  ++frame;
  if (hidden) {
    pieces.clear();
    drawn.clear();
    wasHidden = true;
    return;
  }
  const Color wanted = camera != nullptr ? camera->BackgroundColor() : Color::Black();
  const bool everything = wasHidden || w != width || h != height || !(wanted == background);
  wasHidden = false;
  width = w;
  height = h;
  background = wanted;
  if (camera != nullptr) {
    CollectPieces();
    const Affine2D worldToPixels = camera->WorldToPixels(w, h);
    for (Piece& piece : pieces) Place(piece, worldToPixels);
  } else {
    pieces.clear();
  }

  drawing.clear();
  for (const Piece& piece : pieces) {
    drawing.try_emplace(piece.key, Drawn{piece.stamp, piece.bounds});
    const auto before = drawn.find(piece.key);
    if (before == drawn.end()) {
      changed.Add(piece.bounds);
    } else if (before->second.stamp != piece.stamp) {
      changed.Add(piece.bounds);
      changed.Add(before->second.bounds);
    }
  }
  for (const auto& [key, before] : drawn) {
    if (!drawing.contains(key)) changed.Add(before.bounds);
  }
  std::swap(drawn, drawing);
  std::erase_if(bakes, [this](const auto& entry) { return frame - entry.second.lastFrame > kUnseenFrames; });
  if (everything) changed.Add({0, 0, w, h});
}

void WorldPainter::Draw(const SDL_Rect& area) {
  SDL_RenderSetClipRect(renderer, &area);
  // The topmost piece that hides the whole area: drawing starts from it.
  size_t first = pieces.size();
  while (first > 0 && !Contains(pieces[first - 1].opaque, area)) --first;
  const bool hidden = first > 0;
  if (hidden) {
    --first;
  } else {
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer, Color::ChannelByte(background.r), Color::ChannelByte(background.g),
                           Color::ChannelByte(background.b), 255);
    SDL_RenderFillRect(renderer, &area);
  }
  for (size_t i = first; i < pieces.size(); ++i) {
    const Piece& piece = pieces[i];
    if (piece.picture == nullptr || !SDL_HasIntersection(&piece.bounds, &area)) continue;
    if (piece.turned && canvas != nullptr) {
      SDL_RenderFlush(renderer);  // what SDL holds is drawn first, under the piece
      if (TurnedQuads::Draw(*canvas, area, *piece.picture, piece.corners)) continue;
    }
    SDL_Texture* texture = textures.TextureFor(*piece.picture);
    if (texture == nullptr) continue;
    // Over opaque pixels blending copies them: a plain copy does the same.
    const bool copied = hidden && i == first;
    if (copied) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
    SDL_RenderGeometry(renderer, texture, piece.corners, 4, kQuad, 6);
    if (copied) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  }
  SDL_RenderSetClipRect(renderer, nullptr);
}

}  // namespace engine
