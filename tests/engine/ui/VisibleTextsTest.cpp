#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/VisibleTexts.h"
#include "tests/engine/ui/UIFixture.h"

using namespace engine;

namespace {

class VisibleTextsTest : public ui_testing::UITest {
 protected:
  void SetUp() override {
    UITest::SetUp();
    Screen::SetSize(1080, 1920);
  }
  // A label of `size` at the canvas's centre offset by `position`.
  static Label& MakeLabel(RectTransform& parent, const std::string& name, const std::string& text, glm::vec2 size,
                          glm::vec2 position = glm::vec2(0.0f)) {
    auto& rt = RectTransform::Create(name, &parent);
    rt.SetSizeDelta(size);
    rt.SetAnchoredPosition(position);
    auto& label = rt.GetGameObject().AddComponent<Label>();
    label.fontSize = 60.0f;
    label.alignment = TextAlignment::Center;
    label.verticalAlignment = Label::VerticalAlignment::Middle;
    label.raycastTarget = false;
    label.SetText(text);
    return label;
  }
  static std::map<std::string, VisibleText> ByName() {
    std::map<std::string, VisibleText> out;
    for (const VisibleText& text : VisibleTexts()) out[text.name] = text;
    return out;
  }
};

// A text fits its box when every glyph lies inside it and no word is broken:
// too wide on one line, wrapped past the lines the box holds, or a word
// longer than the box, it does not.
TEST_F(VisibleTextsTest, ATextFitsWhenItsGlyphsStayInItsBoxUnbroken) {
  RectTransform& root = Root(MakeCanvas("Canvas"));
  struct Case {
    const char* name;
    const char* text;
    glm::vec2 size;
    bool wrap;
    bool fits;
  };
  const Case cases[] = {
      {"One Line", "LEVEL 50", {600, 100}, true, true},
      {"Two Lines In A Tall Box", "KEEP PLAYING WITH EXTRA TIME", {600, 200}, true, true},
      {"Two Lines In A Short Box", "KEEP PLAYING WITH EXTRA TIME", {600, 100}, true, false},
      {"Too Wide Unwrapped", "KEEP PLAYING WITH EXTRA TIME", {600, 200}, false, false},
      {"Word Longer Than The Box", "UNBREAKABLEWORD", {300, 400}, true, false},
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    MakeLabel(root, cases[i].name, cases[i].text, cases[i].size, {0.0f, 800.0f - 250.0f * i}).wrap = cases[i].wrap;
  }
  Frames(1);
  const auto texts = ByName();
  for (const Case& c : cases) {
    ASSERT_TRUE(texts.contains(c.name)) << c.name;
    EXPECT_EQ(texts.at(c.name).fits, c.fits) << c.name;
  }
  // The glyph box lies centred inside the label's rectangle, smaller than it.
  const VisibleText& level = texts.at("One Line");
  const Rect box = level.label->GetRectTransform().ScreenRect();
  EXPECT_EQ(level.text, "LEVEL 50");
  EXPECT_GT(level.screenRect.x, box.x);
  EXPECT_LT(level.screenRect.XMax(), box.XMax());
  EXPECT_GT(level.screenRect.y, box.y);
  EXPECT_LT(level.screenRect.YMax(), box.YMax());
  EXPECT_NEAR(level.screenRect.Center().x, box.Center().x, 4.0f);
  EXPECT_GT(level.screenRect.width, 200.0f);
}

// Texts under a page drawn above them are covered; faded, empty or hidden
// ones are not listed at all.
TEST_F(VisibleTextsTest, TextsUnderAnOpenPageAreCoveredAndHiddenOnesAreLeftOut) {
  Canvas& menu = MakeCanvas("Menu", 0);
  MakeLabel(Root(menu), "Under The Page", "PLAY", {400, 100});
  MakeLabel(Root(menu), "Beside The Page", "SETTINGS", {400, 100}, {0.0f, 800.0f});
  MakeLabel(Root(menu), "Empty", "", {400, 100}, {0.0f, -800.0f});
  MakeLabel(Root(menu), "Hidden", "HIDDEN", {400, 100}, {0.0f, -600.0f}).GetGameObject().SetActive(false);
  Label& faded = MakeLabel(Root(menu), "Faded", "FADED", {400, 100}, {0.0f, -400.0f});
  faded.GetGameObject().AddComponent<CanvasGroup>().alpha = 0.0f;
  Canvas& page = MakeCanvas("Page", 10);
  MakeBox(Root(page), "Card", {800, 600});
  MakeLabel(Root(page), "On The Page", "PAUSED", {400, 100});
  Frames(1);
  const auto texts = ByName();
  EXPECT_EQ(texts.size(), 3u);
  EXPECT_TRUE(texts.at("Under The Page").covered);
  EXPECT_FALSE(texts.at("Beside The Page").covered);
  EXPECT_FALSE(texts.at("On The Page").covered);
}

}  // namespace
