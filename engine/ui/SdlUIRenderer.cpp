#include "engine/ui/SdlUIRenderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/render/BlendedFill.h"
#include "engine/render/PixelBuffer.h"
#include "engine/ui/SdlColor.h"

namespace engine {
namespace {

// A quad of one colour that shows no width or no height of its picture
// (the middle of a stretched rounded shape): SDL's software renderer fills
// it with its colour and leaves the picture out, through its slow path.
bool ShowsNoPicture(const SDL_Vertex* q) {
  return SameColor(q[0].color, q[1].color) && SameColor(q[0].color, q[2].color) && SameColor(q[0].color, q[3].color) &&
         (q[0].tex_coord.x == q[1].tex_coord.x || q[0].tex_coord.y == q[3].tex_coord.y);
}

bool IsSoftware(SDL_Renderer* renderer) {
  SDL_RendererInfo info;
  // If the query fails, the renderer is treated as not being software.
  return SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

}  // namespace

SdlUIRenderer::SdlUIRenderer(SDL_Renderer* renderer)
    : renderer(renderer), ownTextures(std::make_unique<TextureCache>(renderer)), textures(ownTextures.get()),
      strips(renderer, *textures), snapToPixels(IsSoftware(renderer)) {}

SdlUIRenderer::SdlUIRenderer(SDL_Renderer* renderer, TextureCache& shared, PixelBuffer* canvas)
    : renderer(renderer), textures(&shared), strips(renderer, shared), snapToPixels(IsSoftware(renderer)),
      canvas(canvas) {}

void SdlUIRenderer::Prepare(const UIDrawList& list) {
  SDL_Rect screen{0, 0, 0, 0};
  SDL_GetRendererOutputSize(renderer, &screen.w, &screen.h);
  const bool coversHold = std::all_of(coverPictures.begin(), coverPictures.end(),
                                      [](const auto& kept) { return kept.first->Version() == kept.second; });
  if (preparedRevision == list.Revision() && preparedScreen.w == screen.w && preparedScreen.h == screen.h &&
      coversHold) {
    return;
  }
  preparedRevision = list.Revision();
  preparedScreen = screen;
  coverPictures.clear();
  vertices.clear();
  vertices.reserve(list.Vertices().size());
  for (const UIVertex& v : list.Vertices()) {
    const glm::vec2 at = snapToPixels ? glm::round(v.position) : v.position;
    // SDL refuses a whole textured call when any vertex's uv lies outside
    // 0..1, and a piece clipped to its rectangle can come out a rounding
    // error past 1.
    const glm::vec2 uv = glm::clamp(v.uv, glm::vec2(0.0f), glm::vec2(1.0f));
    vertices.push_back({{at.x, at.y},
                        {Color::ChannelByte(v.color.r), Color::ChannelByte(v.color.g), Color::ChannelByte(v.color.b),
                         Color::ChannelByte(v.color.a)},
                        {uv.x, uv.y}});
  }
  const std::vector<std::uint32_t>& source = list.Indices();
  indices.resize(source.size());
  batches.clear();
  for (const UIDrawBatch& batch : list.Batches()) {
    Played played{batch.picture, 0, 0, batch.firstIndex, batch.indexCount, std::nullopt, {}};
    if (batch.clip) {
      played.clip = SDL_Rect{static_cast<int>(std::floor(batch.clip->x)), static_cast<int>(std::floor(batch.clip->y)),
                             static_cast<int>(std::ceil(batch.clip->width)),
                             static_cast<int>(std::ceil(batch.clip->height))};
    }
    if (batch.indexCount == 0) continue;
    const auto first = source.begin() + batch.firstIndex;
    const auto [low, high] = std::minmax_element(first, first + batch.indexCount);
    played.firstVertex = static_cast<int>(*low);
    played.vertexCount = static_cast<int>(*high - *low + 1);
    for (size_t i = batch.firstIndex; i < batch.firstIndex + batch.indexCount; ++i) {
      indices[i] = static_cast<int>(source[i]) - played.firstVertex;
    }
    glm::vec2 min(1e30f), max(-1e30f);
    for (int v = played.firstVertex; v < played.firstVertex + played.vertexCount; ++v) {
      min = glm::min(min, glm::vec2(vertices[v].position.x, vertices[v].position.y));
      max = glm::max(max, glm::vec2(vertices[v].position.x, vertices[v].position.y));
    }
    // A pixel to spare on each side: SDL rounds the edges it fills its own way.
    const int left = static_cast<int>(std::floor(min.x)) - 1, top = static_cast<int>(std::floor(min.y)) - 1;
    played.bounds = {left, top, static_cast<int>(std::ceil(max.x)) + 1 - left, static_cast<int>(std::ceil(max.y)) + 1 - top};
    if (played.clip && !SDL_IntersectRect(&played.bounds, &*played.clip, &played.bounds)) continue;
    if (!SDL_IntersectRect(&played.bounds, &screen, &played.bounds)) continue;
    played.shown = played.bounds;
    batches.push_back(played);
  }
  if (snapToPixels) LeaveOutCovered();
}

std::optional<SDL_Rect> SdlUIRenderer::OpaqueCover(const Played& batch) {
  std::optional<SDL_Rect> best;
  const auto Consider = [&](SDL_Rect r) {
    if (batch.clip && !SDL_IntersectRect(&r, &*batch.clip, &r)) return;
    if (!best || r.w * r.h > best->w * best->h) best = r;
  };
  for (size_t i = batch.firstIndex; i + 6 <= batch.firstIndex + batch.indexCount; i += 6) {
    const SDL_Vertex* q = UprightQuad(batch, indices.data() + i);
    if (q == nullptr) continue;
    if (batch.picture == nullptr || ShowsNoPicture(q)) {
      // Filled in bands, as SDL takes a filled rectangle's edges.
      if (!SameColor(q[0].color, q[1].color) || !SameColor(q[2].color, q[3].color) || q[0].color.a != 255 || q[2].color.a != 255) {
        continue;
      }
      Consider({static_cast<int>(q[0].position.x), static_cast<int>(q[0].position.y),
                static_cast<int>(q[1].position.x - q[0].position.x),
                static_cast<int>(std::lround(q[2].position.y - q[0].position.y))});
    } else if (strips.Takes(*batch.picture, q)) {
      // Read from the picture's pixels: the list may stay while they change.
      coverPictures.emplace_back(batch.picture, batch.picture->Version());
      if (const std::optional<SDL_Rect> opaque = strips.OpaqueRows(*batch.picture, q)) Consider(*opaque);
    }
  }
  return best;
}

void SdlUIRenderer::LeaveOutCovered() {
  std::vector<SDL_Rect> covers;  // of the batches after the one looked at
  std::vector<Played> kept;
  for (auto batch = batches.rbegin(); batch != batches.rend(); ++batch) {
    SDL_Rect& shown = batch->shown;
    for (bool cut = true; cut && shown.h > 0;) {
      cut = false;
      for (const SDL_Rect& c : covers) {
        if (c.x > shown.x || c.x + c.w < shown.x + shown.w) continue;  // only covers as wide as the batch cut it
        if (c.y <= shown.y && c.y + c.h > shown.y) {
          const int bottom = shown.y + shown.h;
          shown.y = std::min(bottom, c.y + c.h);
          shown.h = bottom - shown.y;
          cut = true;
        } else if (c.y < shown.y + shown.h && c.y + c.h >= shown.y + shown.h) {
          shown.h = c.y - shown.y;
          cut = true;
        }
      }
    }
    if (shown.h <= 0) continue;
    if (const std::optional<SDL_Rect> cover = OpaqueCover(*batch)) covers.push_back(*cover);
    kept.push_back(*batch);
  }
  batches.assign(kept.rbegin(), kept.rend());
}

void SdlUIRenderer::Draw(const UIDrawList& list, std::optional<SDL_Rect> limit) {
  Prepare(list);
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
  for (const Played& batch : batches) {
    // A batch that shows nothing in the rectangle is not drawn there.
    SDL_Rect shown = batch.shown;
    if (limit && !SDL_IntersectRect(&batch.shown, &*limit, &shown)) continue;
    std::optional<SDL_Rect> clip = limit;
    if (batch.clip) {
      SDL_Rect both = *batch.clip;
      if (limit && !SDL_IntersectRect(&*batch.clip, &*limit, &both)) continue;
      clip = both;
    }
    // Filled rows and triangles come out the same cut anywhere; a stretched
    // picture is sampled anew where its clip cuts it, so it keeps its own.
    if (batch.picture == nullptr && snapToPixels) {
      SDL_Rect cut = shown;
      if (clip && !SDL_IntersectRect(&*clip, &shown, &cut)) continue;
      clip = cut;
    }
    if (clip && (clip->w <= 0 || clip->h <= 0)) continue;
    SDL_RenderSetClipRect(renderer, clip ? &*clip : nullptr);
    SDL_Texture* texture = batch.picture ? textures->TextureFor(*batch.picture) : nullptr;
    if (!snapToPixels) {
      SDL_RenderGeometry(renderer, texture, vertices.data() + batch.firstVertex, batch.vertexCount,
                         indices.data() + batch.firstIndex, static_cast<int>(batch.indexCount));
    } else if (batch.picture == nullptr) {
      DrawApart(
          batch, nullptr, [](const SDL_Vertex* quad) { return SameColor(quad[0].color, quad[1].color) && SameColor(quad[2].color, quad[3].color); },
          [&](const SDL_Vertex* quad) { FillBands(quad, clip); });
    } else {
      DrawApart(
          batch, texture,
          [&](const SDL_Vertex* quad) { return ShowsNoPicture(quad) || strips.Takes(*batch.picture, quad); },
          [&](const SDL_Vertex* quad) {
            if (ShowsNoPicture(quad)) {
              FillBands(quad, clip);
            } else {
              strips.Draw(*batch.picture, quad, clip);
            }
          });
    }
  }
  SDL_RenderSetClipRect(renderer, nullptr);
  if (ownTextures) ownTextures->EndFrame();
}

const SDL_Vertex* SdlUIRenderer::UprightQuad(const Played& batch, const int* at) const {
  const int base = at[0];
  const int expected[6] = {base, base + 1, base + 2, base, base + 2, base + 3};
  if (!std::equal(at, at + 6, expected) || base + 3 >= batch.vertexCount) return nullptr;
  const SDL_Vertex* v = vertices.data() + batch.firstVertex + base;
  const bool upright = v[0].position.y == v[1].position.y && v[1].position.x == v[2].position.x &&
                       v[2].position.y == v[3].position.y && v[3].position.x == v[0].position.x &&
                       v[0].position.x < v[1].position.x && v[1].position.y < v[2].position.y;
  return upright ? v : nullptr;
}

template <class TakesQuad, class DrawQuad>
void SdlUIRenderer::DrawApart(const Played& batch, SDL_Texture* texture, TakesQuad takes, DrawQuad draw) {
  const size_t first = batch.firstIndex;
  size_t run = first;  // triangles waiting to be drawn as they are
  const auto Flush = [&](size_t until) {
    if (until > run) {
      SDL_RenderGeometry(renderer, texture, vertices.data() + batch.firstVertex, batch.vertexCount,
                         indices.data() + run, static_cast<int>(until - run));
    }
  };
  const size_t end = first + batch.indexCount;
  for (size_t i = first; i + 6 <= end; i += 3) {
    const SDL_Vertex* quad = UprightQuad(batch, indices.data() + i);
    if (quad == nullptr || !takes(quad)) continue;
    Flush(i);
    draw(quad);
    i += 3;
    run = i + 3;
  }
  Flush(end);
}

void SdlUIRenderer::FillBands(const SDL_Vertex* v, const std::optional<SDL_Rect>& clip) {
  // Row by row from the top colour to the bottom one, each run of rows of
  // one colour filled at once.
  const float left = v[0].position.x, width = v[1].position.x - left;
  const float top = v[0].position.y, height = v[2].position.y - top;
  const SDL_Color a = v[0].color, b = v[2].color;
  const auto At = [&](float row) {
    const float t = (row + 0.5f - top) / height;
    const auto Mix = [t](Uint8 x, Uint8 y) {
      return static_cast<Uint8>(std::lround(static_cast<float>(x) + (static_cast<float>(y) - static_cast<float>(x)) * t));
    };
    return SDL_Color{Mix(a.r, b.r), Mix(a.g, b.g), Mix(a.b, b.b), Mix(a.a, b.a)};
  };
  // Rows the clip leaves out are not filled at all.
  const int rows = std::min(static_cast<int>(std::lround(height)),
                            clip ? clip->y + clip->h - static_cast<int>(top) : std::numeric_limits<int>::max());
  for (int start = clip ? std::max(0, clip->y - static_cast<int>(top)) : 0; start < rows;) {
    const SDL_Color c = At(top + static_cast<float>(start));
    int end = start + 1;
    while (end < rows && SameColor(At(top + static_cast<float>(end)), c)) ++end;
    const SDL_FRect band{left, top + static_cast<float>(start), width, static_cast<float>(end - start)};
    start = end;
    if (c.a != 255 && canvas != nullptr) {
      // Blended by hand into the frame, to SDL's pixels, after what SDL
      // holds is drawn under it.
      SDL_RenderFlush(renderer);
      BlendedFill::Fill(*canvas, BlendedFill::PixelsOf(band), clip.value_or(SDL_Rect{0, 0, canvas->Width(), canvas->Height()}), c);
      continue;
    }
    SDL_SetRenderDrawColor(renderer, c.r, c.g, c.b, c.a);
    // Blending an opaque colour gives that colour; filled without
    // blending, the same pixels cost a small part of the time.
    SDL_SetRenderDrawBlendMode(renderer, c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_RenderFillRectF(renderer, &band);
  }
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
}

}  // namespace engine
