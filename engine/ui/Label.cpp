/*
 * Lays out a label's rich text and turns the result into textured quads. Whatever a layout depends
 * on is gathered into a Key, and Layout rebuilds a block only when its cache holds a different
 * one. Measuring works at one pixel per canvas unit in measureCache. GlyphRect, Fits and Draw all
 * go through DrawnLayout and drawCache, so they agree on where the glyphs lie. The scales of the
 * objects are applied to finished quads, after layout.
 */
#include "engine/ui/Label.h"

#include <cmath>
#include <limits>

#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteLibrary.h"
#include "engine/ui/UIDrawList.h"

namespace engine {

// The caches and version counters are left at their defaults: the copy parses and lays out its own
// text on first use.
Label::Label(const Label& other)
    : Cloneable(other), fontSize(other.fontSize), bold(other.bold), display(other.display), alignment(other.alignment),
      verticalAlignment(other.verticalAlignment), wrap(other.wrap), richText(other.richText),
      lineSpacing(other.lineSpacing), text(other.text) {}

void Label::SetText(std::string value) {
  if (value == text) return;
  text = std::move(value);
  // Both caches go stale through this number alone; nothing is cleared here.
  ++textVersion;
}

Label::Key Label::MakeKey(int pixelSize, float boxWidth, bool wrapLines) const {
  // The last field packs version and richText together: version 3 gives 7 when rich, 6 when plain,
  // so flipping the flag also forces a new parse. With versions starting at 1 it is never 0, the
  // initial parsedVersion. A pixel size of at least 1 likewise never matches an empty cache.
  return Key{std::max(pixelSize, 1), bold, display, alignment, wrapLines, lineSpacing, std::max(boxWidth, 0.0f),
             GlyphAtlas::Shared().Generation(), textVersion * 2 + (richText ? 1 : 0)};
}

// The returned reference points into `cache`, so its contents are replaced by the next call with
// the same cache and another key.
const TextBlock& Label::Layout(Cache& cache, const Key& key) const {
  if (cache.key == key) return cache.block;
  // The spans serve both caches, so a text measured and then drawn is parsed once.
  if (parsedVersion != key.textVersion) {
    spans = RichText::Parse(text, richText);
    parsedVersion = key.textVersion;
  }
  const TextStyle style{key.pixelSize, key.bold, key.display, key.alignment, key.wrap, key.lineSpacing};
  cache.block = TextLayout::Build(spans, style, key.boxWidth);
  cache.key = key;
  return cache.block;
}

float Label::PreferredWidth() const {
  return Layout(measureCache, MakeKey(static_cast<int>(std::lround(fontSize)), 0.0f, false)).width;
}

float Label::PreferredHeight(float width) const {
  return Layout(measureCache, MakeKey(static_cast<int>(std::lround(fontSize)), width, wrap)).height;
}

int Label::LineCount() const {
  const float width = GetRectTransform().GetRect().width;
  return Layout(measureCache, MakeKey(static_cast<int>(std::lround(fontSize)), width, wrap)).lineCount;
}

// Holds verticalAlignment although Key does not: that setting only moves the finished block.
std::uint64_t Label::LayoutKey() const {
  return ChangeKey()
      .Add(fontSize).Add(bold).Add(display).Add(alignment).Add(verticalAlignment).Add(wrap).Add(richText).Add(lineSpacing)
      .Add(textVersion).Add(GlyphAtlas::Shared().Generation())
      .Value();
}

std::uint64_t Label::DrawKey() const {
  return BaseDrawKey().Add(LayoutKey()).Value();
}

Label::Drawn Label::DrawnLayout() const {
  const RectTransform& rt = GetRectTransform();
  const float canvasScale = rt.CanvasScale();
  // Laid out at the canvas's pixel size, unscaled by the objects, so a label
  // that pops in does not rasterise glyphs at every step of the animation.
  const float boxWidth = rt.GetRect().width * canvasScale;
  const float boxHeight = rt.GetRect().height * canvasScale;
  // With fontSize 40 and a canvas scale of 1.5 the text is laid out at 60 pixels.
  const TextBlock& block = Layout(drawCache, MakeKey(static_cast<int>(std::lround(fontSize * canvasScale)), boxWidth, wrap));
  float top = 0.0f;
  // Text taller than its box gets a negative offset and sticks out evenly: box 40, block 60 gives
  // -10.
  if (verticalAlignment == VerticalAlignment::Middle) top = std::round((boxHeight - block.height) * 0.5f);
  if (verticalAlignment == VerticalAlignment::Bottom) top = boxHeight - block.height;
  return {&block, top};
}

Rect Label::GlyphRect() const {
  const RectTransform& rt = GetRectTransform();
  const Rect screen = rt.ScreenRect();
  if (screen.width <= 0.0f || screen.height <= 0.0f || rt.CanvasScale() <= 0.0f) return {screen.x, screen.y, 0, 0};
  const Drawn drawn = DrawnLayout();
  const glm::vec2 scale = rt.DrawScale();
  // Starts inside out so that the first visible quad sets both corners; if none does, lo.x stays
  // above hi.x and the result is empty.
  glm::vec2 lo(std::numeric_limits<float>::max());
  glm::vec2 hi(std::numeric_limits<float>::lowest());
  for (const PlacedGlyph& item : drawn.block->items) {
    if (item.quad.width <= 0.0f || item.quad.height <= 0.0f) continue;
    lo = glm::min(lo, glm::vec2(item.quad.x, drawn.top + item.quad.y));
    hi = glm::max(hi, glm::vec2(item.quad.XMax(), drawn.top + item.quad.YMax()));
  }
  if (lo.x > hi.x) return {screen.x, screen.y, 0, 0};
  return Rect::MinMax(glm::vec2(screen.x, screen.y) + lo * scale, glm::vec2(screen.x, screen.y) + hi * scale);
}

bool Label::Fits() const {
  const RectTransform& rt = GetRectTransform();
  const float canvasScale = rt.CanvasScale();
  const Drawn drawn = DrawnLayout();
  if (drawn.block->splitWords > 0) return false;
  // Half a pixel of rounding either way.
  constexpr float SLACK = 0.5f;
  // Compared before the objects' scales, so a pop animation does not change the answer.
  const float boxWidth = rt.GetRect().width * canvasScale;
  const float boxHeight = rt.GetRect().height * canvasScale;
  for (const PlacedGlyph& item : drawn.block->items) {
    if (item.quad.width <= 0.0f || item.quad.height <= 0.0f) continue;
    if (item.quad.x < -SLACK || item.quad.XMax() > boxWidth + SLACK) return false;
    if (drawn.top + item.quad.y < -SLACK || drawn.top + item.quad.YMax() > boxHeight + SLACK) return false;
  }
  return true;
}

void Label::Draw(UIDrawList& list, float alpha) {
  RectTransform& rt = GetRectTransform();
  const Rect screen = rt.ScreenRect();
  const glm::vec2 scale = rt.DrawScale();
  if (screen.width <= 0.0f || screen.height <= 0.0f || rt.CanvasScale() <= 0.0f) return;
  const Drawn drawn = DrawnLayout();
  const Color tint = Tinted(alpha);
  for (const PlacedGlyph& item : drawn.block->items) {
    const Rect quad{screen.x + item.quad.x * scale.x, screen.y + (drawn.top + item.quad.y) * scale.y,
                    item.quad.width * scale.x, item.quad.height * scale.y};
    if (!item.sprite.empty()) {
      const Picture* picture = SpriteLibrary::Find(item.sprite);
      if (picture == nullptr) continue;
      // An icon without a colour of its own is drawn white, keeping the picture's colours, and
      // takes only the label's alpha.
      const Color c = item.hasColor ? item.color.WithAlpha(item.color.a * tint.a) : Color::White().WithAlpha(tint.a);
      list.AddQuad(quad, {0, 0, 1, 1}, picture, c);
      continue;
    }
    const Glyph& g = *item.glyph;
    const float pw = static_cast<float>(g.page->Width());
    const float ph = static_cast<float>(g.page->Height());
    const Rect uv{g.source.x / pw, g.source.y / ph, g.source.width / pw, g.source.height / ph};
    // A coloured span replaces the label's colour but still fades with it: alpha 0.5 under a tint
    // alpha of 0.5 gives 0.25.
    const Color c = item.hasColor ? item.color.WithAlpha(item.color.a * tint.a) : tint;
    list.AddQuad(quad, uv, g.page, c);
  }
}

}  // namespace engine
