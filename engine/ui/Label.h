#pragma once
// A text label: rich text (see RichText) in its rectangle, in the plain
// face (optionally bold) or the display face (see FontLibrary) at
// `fontSize` canvas units, aligned horizontally and
// vertically, wrapped at the rectangle's width. Glyphs come from the shared
// atlas, and the laid-out text is kept until the text, the style or the
// size changes, so a steady label costs only its quads each frame.
#include <string>
#include <vector>

#include "engine/text/RichText.h"
#include "engine/text/TextLayout.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutInput.h"

namespace engine {

class Label : public Cloneable<Label, Graphic>, public LayoutInput {
 public:
  enum class VerticalAlignment { Top, Middle, Bottom };

  float fontSize = 40.0f;
  bool bold = false;
  bool display = false;
  TextAlignment alignment = TextAlignment::Left;
  VerticalAlignment verticalAlignment = VerticalAlignment::Top;
  bool wrap = true;
  bool richText = true;
  float lineSpacing = 1.0f;

  Label() = default;
  Label(const Label& other);

  const std::string& Text() const { return text; }
  void SetText(std::string value);

  // Canvas units: the width of the longest line unwrapped, and the height
  // of the text wrapped at `width`.
  float PreferredWidth() const override;
  float PreferredHeight(float width) const override;
  // Lines the text takes at its rectangle's current width.
  int LineCount() const;
  // Screen pixels: the box the glyphs and inline icons take as drawn (empty
  // for a text without any).
  Rect GlyphRect() const;
  // Whether the text, at its drawn size, lies within its rectangle with no
  // word broken across lines: not cut, not wrapped beyond the lines the
  // rectangle holds.
  bool Fits() const;

  void Draw(UIDrawList& list, float alpha) override;
  std::uint64_t DrawKey() const override;
  std::uint64_t LayoutKey() const override;

 private:
  struct Key {
    int pixelSize = 0;
    bool bold = false;
    bool display = false;
    TextAlignment alignment = TextAlignment::Left;
    bool wrap = true;
    float lineSpacing = 1.0f;
    float boxWidth = 0.0f;
    std::uint64_t atlasGeneration = 0;
    std::uint64_t textVersion = 0;
    bool operator==(const Key&) const = default;
  };
  // The block for `key`, from `cache` when it was made for the same key.
  struct Cache {
    Key key;
    TextBlock block;
  };
  const TextBlock& Layout(Cache& cache, const Key& key) const;
  // The text laid out as Draw places it, and the offset of its first line
  // from the top of the rectangle, in pixels.
  struct Drawn {
    const TextBlock* block = nullptr;
    float top = 0.0f;
  };
  Drawn DrawnLayout() const;
  Key MakeKey(int pixelSize, float boxWidth, bool wrapLines) const;

  std::string text;
  std::uint64_t textVersion = 1;
  mutable std::uint64_t parsedVersion = 0;
  mutable std::vector<RichSpan> spans;
  // One cached layout for drawing and one for measuring (they differ in
  // pixel size when the canvas is scaled).
  mutable Cache drawCache;
  mutable Cache measureCache;
};

}  // namespace engine
