#include <gtest/gtest.h>

#include <algorithm>

#include "BoardFixture.h"
#include "engine/json/JsonReader.h"
#include "game/board/SkinReadability.h"
#include "ui/PageStyle.h"

namespace {

using Brakmor::SkinReadability::ContrastRatio;
using Brakmor::SkinReadability::Problems;
using Brakmor::SkinReadability::RelativeLuminance;
using Brakmor::SkinReadability::ScreenPiece;
using engine::Color;

// What the game page draws over the backdrop around the board.
std::vector<ScreenPiece> GameScreen() {
  return {{"the countdown pill", Brakmor::PageStyle::Shade}, {"a stage marker", Brakmor::PageStyle::Shade}};
}

TEST(SkinReadabilityTest, ContrastFollowsRelativeLuminance) {
  EXPECT_FLOAT_EQ(RelativeLuminance(Color::White()), 1.0f);
  EXPECT_FLOAT_EQ(RelativeLuminance(Color::Black()), 0.0f);
  EXPECT_NEAR(ContrastRatio(Color::Black(), Color::White()), 21.0f, 1e-4f);
  EXPECT_NEAR(ContrastRatio(Color::White(), Color::Black()), 21.0f, 1e-4f);
  // Mid grey #777777 on white: the well-known 4.48:1.
  EXPECT_NEAR(ContrastRatio(Color(0x77 / 255.0f, 0x77 / 255.0f, 0x77 / 255.0f), Color::White()), 4.48f, 0.01f);
  // Pure green is far brighter than pure blue.
  EXPECT_GT(RelativeLuminance(Color(0, 1, 0)), 9.0f * RelativeLuminance(Color(0, 0, 1)));
}

Brakmor::PlanksSkinData Skin(const std::string& json) {
  Brakmor::PlanksSkinData data;
  engine::JsonReader reader(true);
  reader.ReadText(json, data);
  EXPECT_TRUE(reader.Ok()) << json;
  return data;
}

// Skins that cannot be read, each caught for what is wrong with it.
TEST(SkinReadabilityTest, UnreadablePairsAreNamedWithTheirRatio) {
  struct Case {
    std::string skin;
    std::vector<std::string> problems;
  };
  const std::vector<Case> cases = {
      // Gold screws on yellow planks, and a dark pill on a dark backdrop.
      {R"({"layerColors": ["#FFD166", "#1A1030"], "screw": {"headColor": "#E8C66A"},
           "board": {"backgroundColor": "#121826"}})",
       {"a stage marker against board.backgroundColor: 1.02:1, needs 3.00:1",
        "screw.headColor against layerColors[0]: 1.15:1, needs 3.00:1",
        "the countdown pill against board.backgroundColor: 1.02:1, needs 3.00:1"}},
      // Orange next to red (both mid-tones), and black screws on a black plank.
      {R"({"layerColors": ["#F2A541", "#E4572E", "#101010"], "screw": {"headColor": "#000000"},
           "board": {"backgroundColor": "#A0A0A0"}})",
       {"layerColors[0] against layerColors[1]: 1.79:1, needs 3.00:1",
        "screw.headColor against layerColors[2]: 1.10:1, needs 3.00:1"}},
      // Layers repeat, so the last colour lies next to the first; grey
      // screws fall just short on the light grey plank.
      {R"({"layerColors": ["#FFFFFF", "#303030", "#E0E0E0"], "screw": {"headColor": "#808080"},
           "board": {"backgroundColor": "#A0A0A0"}})",
       {"layerColors[2] against layerColors[0]: 1.32:1, needs 3.00:1",
        "screw.headColor against layerColors[2]: 2.99:1, needs 3.00:1"}},
  };
  for (const Case& c : cases) {
    std::vector<std::string> found = Problems(Skin(c.skin), GameScreen());
    std::sort(found.begin(), found.end());
    EXPECT_EQ(found, c.problems) << c.skin;
  }
}

class ContentSkinReadabilityTest : public board_tests::BoardTest {};

TEST_F(ContentSkinReadabilityTest, EveryShippedSkinCanBeRead) {
  ASSERT_GE(skins.SkinsCount(), 5);
  for (const Brakmor::PlankSkinData& skin : skins.Skins()) {
    for (const std::string& problem : Problems(skin.PlanksSkinData(), GameScreen())) {
      ADD_FAILURE() << skin.ID() << ": " << problem;
    }
  }
}

}  // namespace
