/*
 * Checks rich text from markup to layout. The parsing tests turn tagged UTF-8 strings into spans
 * carrying text, colour, weight or a sprite. The measuring tests pass such spans to the layout
 * with a style and a box width, then compare line counts, sizes and glyph quads. The last test
 * puts labels in a vertical group with a size fitter and runs frames, so that text height has to
 * reach the rect of the parent list.
 */
#include <gtest/gtest.h>

#include "engine/text/FontLibrary.h"
#include "engine/text/RichText.h"
#include "engine/text/TextLayout.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Label.h"
#include "engine/ui/LinearLayoutGroup.h"
#include "tests/engine/ui/UIFixture.h"

using namespace engine;

namespace {

TEST(RichTextParse, ColourBoldAndSpriteTagsSplitTheText) {
  const auto spans = RichText::Parse("Get <color=#ff0000>50</color> <b>coins</b> <sprite name=coin>!");
  // The spaces between tags are spans of their own, which makes seven: "Get ", "50", " ", "coins",
  // " ", the sprite and "!". The assertion ends the test on a wrong count, before any index can
  // run past the end.
  ASSERT_EQ(spans.size(), 7u);
  EXPECT_EQ(spans[0].text, U"Get ");
  EXPECT_FALSE(spans[0].color.has_value());
  EXPECT_EQ(spans[1].text, U"50");
  EXPECT_EQ(spans[1].color, Color(1, 0, 0, 1));
  EXPECT_EQ(spans[2].text, U" ");
  EXPECT_EQ(spans[3].text, U"coins");
  EXPECT_TRUE(spans[3].bold);
  EXPECT_FALSE(spans[4].bold);
  EXPECT_EQ(spans[5].sprite, "coin");
  EXPECT_TRUE(spans[5].text.empty());
  EXPECT_EQ(spans[6].text, U"!");
}

TEST(RichTextParse, TagsInDetail) {
  struct Case {
    const char* input;
    std::u32string plain;  // all span texts joined, sprites as '#'
  };
  const Case cases[] = {
      {"a < b and c > d", U"a < b and c > d"},        // comparison signs are text
      {"<color=#zzz>x</color>", U"<color=#zzz>x</color>"},  // bad colour stays literal
      {"</b>x", U"</b>x"},                            // a close without an open is text
      {"<i>x</i>", U"<i>x</i>"},                      // unknown tags are text
      {"one<br>two", U"one\ntwo"},
      {"<sprite name=\"heart\"> 3", U"# 3"},
      {"<sprite name=>", U"<sprite name=>"},
      {"caf\xc3\xa9 \xff", U"caf\u00e9 \uFFFD"},     // UTF-8 decoded, bad byte replaced
  };
  for (const Case& c : cases) {
    std::u32string joined;
    // Joining hides where the spans were split, so only the surviving text is compared. The heart
    // case gives "#" for the sprite plus " 3", hence "# 3".
    for (const RichSpan& s : RichText::Parse(c.input)) joined += s.sprite.empty() ? s.text : U"#";
    EXPECT_EQ(joined, c.plain) << c.input;
  }
  // Eight digits carry alpha last: 80 in hex is 128, so alpha is 128/255. Five digits fit no
  // accepted form and give an empty optional.
  EXPECT_EQ(RichText::ParseColor("#00ff0080"), Color(0, 1, 0, 128.0f / 255.0f));
  EXPECT_EQ(RichText::ParseColor("red"), Color(1, 0, 0, 1));
  EXPECT_FALSE(RichText::ParseColor("#12345").has_value());
}

TEST(RichTextParse, NestedColoursReturnToTheOuterOne) {
  // Closing a tag restores the enclosing colour rather than clearing it: a is red, b blue, c red
  // again, and d has none once both are closed.
  const auto spans = RichText::Parse("<color=red>a<color=#0000ff>b</color>c</color>d");
  ASSERT_EQ(spans.size(), 4u);
  EXPECT_EQ(spans[0].color, Color(1, 0, 0, 1));
  EXPECT_EQ(spans[1].color, Color(0, 0, 1, 1));
  EXPECT_EQ(spans[2].color, Color(1, 0, 0, 1));
  EXPECT_FALSE(spans[3].color.has_value());
}

TEST(TextMeasure, WrappingBreaksAtSpacesAndKeepsLinesInsideTheBox) {
  const auto spans = RichText::Parse("The quick brown fox jumps over the lazy dog");
  TextStyle style;
  style.pixelSize = 40;
  // A box width of 0 means no limit, so this is the unwrapped line the wrapped block is measured
  // against.
  const TextBlock line = TextLayout::Build(spans, style, 0.0f);
  EXPECT_EQ(line.lineCount, 1);
  EXPECT_GT(line.width, 500.0f);

  const TextBlock wrapped = TextLayout::Build(spans, style, 300.0f);
  EXPECT_GE(wrapped.lineCount, 3);
  EXPECT_LE(wrapped.width, 300.0f);
  EXPECT_GT(wrapped.height, line.height * 2.5f);
  // Drawn quads may pass the box edge by two pixels, a slack the block's measured width does not
  // get.
  for (const PlacedGlyph& g : wrapped.items) EXPECT_LE(g.quad.XMax(), 300.0f + 2.0f);

  // A word longer than the box is broken inside the word.
  const TextBlock longWord = TextLayout::Build(RichText::Parse("Supercalifragilistic"), style, 120.0f);
  EXPECT_GT(longWord.lineCount, 1);
  EXPECT_LE(longWord.width, 120.0f);
}

TEST(TextMeasure, BoldIsWiderAndSpritesTakeRoom) {
  TextStyle style;
  style.pixelSize = 40;
  const float plain = TextLayout::Build(RichText::Parse("coins"), style, 0.0f).width;
  const float bold = TextLayout::Build(RichText::Parse("<b>coins</b>"), style, 0.0f).width;
  const TextBlock withIcon = TextLayout::Build(RichText::Parse("coins<sprite name=coin>"), style, 0.0f);
  EXPECT_GT(bold, plain);
  EXPECT_GT(withIcon.width, plain + 30.0f);
  // The sprite ends the text, so it is the last item placed.
  const PlacedGlyph& icon = withIcon.items.back();
  EXPECT_EQ(icon.sprite, "coin");
  EXPECT_NEAR(icon.quad.width, icon.quad.height, 0.01f);

  style.alignment = TextAlignment::Right;
  const TextBlock right = TextLayout::Build(RichText::Parse("coins"), style, 400.0f);
  EXPECT_NEAR(right.items.back().quad.XMax(), 400.0f, 4.0f);
}

TEST(TextMeasure, TheDisplayFaceDrawsItsOwnGlyphsAndBorrowsTheOnesItLacks) {
  TextStyle plain;
  plain.pixelSize = 60;
  plain.bold = true;
  // Copied after size and weight are set, so the two styles differ only in the display flag.
  TextStyle display = plain;
  display.display = true;
  // Its own letters and digits: another font, so other widths.
  EXPECT_NE(TextLayout::Build(RichText::Parse("LEVEL 50"), display, 0.0f).width,
            TextLayout::Build(RichText::Parse("LEVEL 50"), plain, 0.0f).width);
  // Signs it has no glyph for come from the plain bold face, drawn (never
  // an empty box or a question mark) on the display face's baseline.
  for (const char* sign : {"\u25B6", "\u21BB"}) {
    const TextBlock borrowed = TextLayout::Build(RichText::Parse(sign), display, 0.0f);
    const TextBlock own = TextLayout::Build(RichText::Parse(sign), plain, 0.0f);
    ASSERT_EQ(borrowed.items.size(), 1u) << sign;
    EXPECT_EQ(borrowed.width, own.width) << sign;
    EXPECT_EQ(borrowed.items[0].quad.height, own.items[0].quad.height) << sign;
    // The borrowed glyph keeps its size, and its y moves by the difference between the two faces'
    // ascents. The 60 here has to equal the pixelSize above.
    const float shift = static_cast<float>(FontLibrary::Ascent(60, FontFace::Display) -
                                           FontLibrary::Ascent(60, FontFace::Bold));
    EXPECT_EQ(borrowed.items[0].quad.y, own.items[0].quad.y + shift) << sign;
  }
  // The signs the game shows in its counters are the display face's own.
  for (const char32_t sign : {U'\u221E', U'\u00D7', U'+', U':'}) {
    EXPECT_EQ(FontLibrary::FaceFor(sign, FontFace::Display), FontFace::Display);
  }
}

// Labels need the engine and screen that UITest prepares; the tests above call only static
// functions and do without it.
class LabelLayoutTest : public ui_testing::UITest {};

TEST_F(LabelLayoutTest, PreferredHeightGrowsWithTheTextAndFeedsTheFitter) {
  Canvas& canvas = MakeCanvas("Canvas");
  RectTransform& list = RectTransform::Create("List", &Root(canvas));
  // The height starts at 0, so whatever height is read later was set by the fitter.
  list.Place({0.5f, 1.0f}, {600.0f, 0.0f});
  auto& group = list.GetGameObject().AddComponent<VerticalLayoutGroup>();
  // The order is left, right, top, bottom, as the position checks below show.
  group.padding = {20, 20, 10, 30};
  group.spacing = 16.0f;
  group.childForceExpandWidth = true;
  list.GetGameObject().AddComponent<ContentSizeFitter>().verticalFit = ContentSizeFitter::FitMode::PreferredSize;

  Label* labels[2];
  const char* texts[2] = {"Short", "A much longer paragraph that has to wrap over several lines in the box"};
  for (int i = 0; i < 2; ++i) {
    RectTransform& rt = RectTransform::Create("Text", &list);
    labels[i] = &rt.GetGameObject().AddComponent<Label>();
    labels[i]->SetText(texts[i]);
  }
  // Layout happens during a frame, so the rects are read only after one has run.
  Frames(1);

  // 560 is the list's width of 600 less 20 of padding on either side, the width at which the
  // labels wrap.
  const float h0 = labels[0]->PreferredHeight(560.0f);
  const float h1 = labels[1]->PreferredHeight(560.0f);
  EXPECT_GT(h1, h0 * 2.5f);
  EXPECT_GE(labels[1]->LineCount(), 3);
  EXPECT_NEAR(list.GetRect().height, 10.0f + h0 + 16.0f + h1 + 30.0f, 0.01f);
  // Children fill the inner width and stack from the top, inside the padding.
  const Rect r0 = labels[0]->GetRectTransform().GetRect();
  const Rect r1 = labels[1]->GetRectTransform().GetRect();
  EXPECT_NEAR(r0.width, 560.0f, 0.01f);
  EXPECT_NEAR(r0.x, list.GetRect().x + 20.0f, 0.01f);
  EXPECT_NEAR(r0.YMax(), list.GetRect().YMax() - 10.0f, 0.01f);
  // Here y grows upwards: r0.y is the first label's bottom edge, and the second label's top lies
  // one spacing of 16 beneath it.
  EXPECT_NEAR(r1.YMax(), r0.y - 16.0f, 0.01f);

  // New text: the list grows on the next frame.
  const float before = list.GetRect().height;
  labels[0]->SetText("Short\nand a second line");
  Frames(1);
  EXPECT_GT(list.GetRect().height, before + 20.0f);
}

}  // namespace
