#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>

#include "BoardFixture.h"
#include "StageText.h"
#include "engine/json/JsonReader.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SoftwareBackend.h"
#include "game/board/PlankShape.h"
#include "game/board/SkinReadability.h"
#include "support/ShotPath.h"
#include "ui/PageStyle.h"

namespace {

using Brakmor::SkinReadability::ContrastRatio;
using Brakmor::SkinReadability::LuminanceContrast;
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


// Every shipped skin drawn as the game draws it: a probe stage with one
// straight plank per layer colour, pinned by screws at its ends, with an
// empty hole over a free board hole, and a screw alone on the board. The
// pieces are told apart by the mean relative luminance of their baked pixels
// (the grain, light, bevels, shine and outlines as drawn), not by the
// content's nominal colours.
class BakedSkinReadabilityTest : public board_tests::BoardTest {
 protected:
  static constexpr int WIDTH = 1000;
  static constexpr int HEIGHT = 1500;

  void SetUp() override {
    BoardTest::SetUp();
    engine::GameObject& o = *engine::GameObject::Create("Probe Camera");
    o.GetTransform().SetPosition({0.0f, 0.0f, -10.0f});
    camera = &o.AddComponent<engine::Camera>();
    camera->SetOrthographicSize(HEIGHT / 200.0f);  // 100 pixels a board unit
  }
  void TearDown() override {
    renderer.reset();
    BoardTest::TearDown();
  }

  // The probe stage's text and where its pieces lie: plank `i` (layer i)
  // spans `spots` shifted to `Row(i)`.
  static glm::vec2 Row(size_t i) { return {-1.0f, 5.6f - 1.5f * static_cast<float>(i)}; }
  static glm::vec2 LoneScrew() { return {3.4f, Row(0).y}; }
  static const std::vector<glm::vec2>& Spots() { return Brakmor::PlankShape::Of(Brakmor::PlankType::Normal_size_3).holeSpots; }

  static std::string ProbeStage(size_t layers) {
    auto point = [](glm::vec2 p) { return "[" + std::to_string(p.x) + ", " + std::to_string(p.y) + ", 0]"; };
    const std::vector<glm::vec2>& spots = Spots();
    std::string holes = "{\"position\": " + point(LoneScrew()) + ", \"hasScrew\": true}";
    std::string planks;
    for (size_t i = 0; i < layers; ++i) {
      const glm::vec2 at = Row(i);
      holes += ", {\"position\": " + point(at + spots.front()) + ", \"hasScrew\": true}";
      holes += ", {\"position\": " + point(at + spots.back()) + ", \"hasScrew\": true}";
      holes += ", {\"position\": " + point(at + spots[1]) + "}";
      planks += std::string(i ? ", " : "") + "{\"plankType\": \"Normal_size_3\", \"plankLayer\": " + std::to_string(i) +
                ", \"position\": " + point(at) + ", \"screwsPositions\": [" + point(spots.front()) + ", " +
                point(spots[1]) + ", " + point(spots.back()) + "]}";
    }
    return "{\"holePositions\": [" + holes + "], \"planksData\": [" + planks + "]}";
  }

  // Draws the probe in `skin` and keeps the frame (and a PNG to look at).
  void Draw(const Brakmor::PlankSkinData& skin) {
    loader->UnloadStage(false);
    skinsManager->UnloadSkin();
    skinsManager->LoadSkin(skin.PlanksSkinData());
    camera->SetBackgroundColor(skin.PlanksSkinData().Board().backgroundColor);
    stage = board_tests::Stage(ProbeStage(skin.PlanksSkinData().LayerColors().size()));
    loader->LoadStage(stage);
    renderer = std::make_unique<engine::RenderSystem>(*engine, std::make_unique<engine::SoftwareBackend>(WIDTH, HEIGHT));
    Frames(2);  // still held: nothing has moved
    EXPECT_TRUE(renderer->SaveScreenshot(
        testing_support::ShotPath("SCREWBOARD_SKIN_SHOTS", "readability_" + skin.ID() + ".png")));
    frame = renderer->Backend().LastFrame();
  }

  // The mean relative luminance of the pixels under the board points within
  // `half` of `centre` (a square, one point a pixel) that `keep` accepts.
  float Mean(glm::vec2 centre, float half, const std::function<bool(glm::vec2)>& keep) const {
    double sum = 0.0;
    int count = 0;
    for (float y = -half; y <= half; y += 0.01f) {
      for (float x = -half; x <= half; x += 0.01f) {
        if (!keep({x, y})) continue;
        const glm::vec3 s = camera->WorldToScreenPoint({centre.x + x, centre.y + y, 0.0f});
        sum += Brakmor::SkinReadability::RelativeLuminance(frame->PixelAt(static_cast<int>(s.x), static_cast<int>(s.y)));
        ++count;
      }
    }
    EXPECT_GT(count, 0);
    return count ? static_cast<float>(sum / count) : 0.0f;
  }

  // A screw head at `at`, in the screw's own measures: its face (away from
  // the cross, the shine and the edge), the cross's grooves, and its rim.
  struct Head {
    float face, mark, rim;
  };
  Head HeadAt(glm::vec2 at, const Brakmor::ScrewLook& look) const {
    const float r = look.radius;
    auto fromGroove = [r](glm::vec2 p) {
      float nearest = 1e9f;
      for (float degrees : {35.0f, 125.0f}) {
        const float a = glm::radians(degrees);
        nearest = std::min(nearest, std::fabs(-std::sin(a) * p.x + std::cos(a) * p.y));
      }
      return nearest;
    };
    const glm::vec2 shine{-r * 0.28f, r * 0.3f};
    Head head;
    head.face = Mean(at, r, [&](glm::vec2 p) {
      const float d = glm::length(p);
      return d > 0.15f * r && d < 0.78f * r && fromGroove(p) > 0.2f * r && glm::length(p - shine) > 0.46f * r;
    });
    head.mark = Mean(at, r, [&](glm::vec2 p) {
      const float d = glm::length(p);
      return d > 0.2f * r && d < 0.55f * r && fromGroove(p) < 0.08f * r;
    });
    head.rim = Mean(at, r, [&](glm::vec2 p) {
      const float d = glm::length(p);
      return d > 0.88f * r && d < 0.96f * r;
    });
    return head;
  }

  engine::Camera* camera = nullptr;
  std::unique_ptr<engine::RenderSystem> renderer;
  const engine::PixelBuffer* frame = nullptr;
  Brakmor::StageData stage;
};

TEST_F(BakedSkinReadabilityTest, EveryShippedSkinReadsAsDrawn) {
  ASSERT_GE(Spots().size(), 4u);
  ASSERT_GE(skins.SkinsCount(), 5);
  for (const Brakmor::PlankSkinData& skin : skins.Skins()) {
    const Brakmor::PlanksSkinData& data = skin.PlanksSkinData();
    Draw(skin);
    ASSERT_NE(frame, nullptr);
    std::vector<std::string> problems;
    auto check = [&](const std::string& pair, float a, float b) {
      const float r = LuminanceContrast(a, b);
      if (r < Brakmor::SkinReadability::MINIMUM_CONTRAST) {
        char text[32];
        std::snprintf(text, sizeof text, "%.2f:1", static_cast<double>(r));
        problems.push_back(pair + ": " + text + ", needs 3.00:1");
      }
    };
    // A stretch of board no piece covers, clear of the frame however wide it is.
    const glm::vec2 free{-2.0f, -5.6f};
    const float board = Mean(free, 0.3f, [](glm::vec2) { return true; });
    const Brakmor::ScrewLook& screw = data.Screw();
    // A head is told from what lies around it by its face or by its rim.
    auto headAgainst = [&](const std::string& what, const Head& head, float around) {
      const bool byFace = LuminanceContrast(head.face, around) >= LuminanceContrast(head.rim, around);
      check("the screw head's " + std::string(byFace ? "face" : "rim") + " against " + what, byFace ? head.face : head.rim,
            around);
    };
    const Head alone = HeadAt(LoneScrew(), screw);
    check("the screw's cross against its head", alone.mark, alone.face);
    headAgainst("the board", alone, board);
    const std::vector<glm::vec2>& spots = Spots();
    const float half = Brakmor::PlankShape::PLANK_THICKNESS / 2.0f;
    for (size_t i = 0; i < data.LayerColors().size(); ++i) {
      const std::string layer = "layerColors[" + std::to_string(i) + "]";
      const glm::vec2 at = Row(i);
      // The plank between its empty hole and its unused spot, clear of both
      // and of its edges; its outline along the lit upper edge.
      const glm::vec2 middle = at + (spots[1] + spots[2]) * 0.5f;
      const float plank = Mean(middle, 0.15f, [](glm::vec2 p) { return std::fabs(p.y) < 0.1f; });
      const float outlineY = half - std::max(0.01f, data.Plank().outlineWidth * 0.5f);
      const float outline =
          Mean(middle, half, [&](glm::vec2 p) { return std::fabs(p.x) < 0.15f && std::fabs(p.y - outlineY) < 0.006f; });
      const bool byBody = LuminanceContrast(plank, board) >= LuminanceContrast(outline, board);
      check(std::string("a ") + layer + " plank's " + (byBody ? "face" : "outline") + " against the board",
            byBody ? plank : outline, board);
      headAgainst("a " + layer + " plank", HeadAt(at + spots.front(), screw), plank);
      // An empty hole is told from its plank by its opening (here over a
      // free board hole) or by the ring drawn round it.
      const Brakmor::PlankHoleLook& holeLook = data.PlankHole();
      const float opening = Mean(at + spots[1], holeLook.radius,
                                 [&](glm::vec2 p) { return glm::length(p) < holeLook.radius * 0.7f; });
      const float ring = Mean(at + spots[1], holeLook.radius + holeLook.outlineWidth, [&](glm::vec2 p) {
        const float d = glm::length(p);
        return d > holeLook.radius + 0.015f && d < holeLook.radius + holeLook.outlineWidth - 0.015f;
      });
      const bool byOpening = LuminanceContrast(opening, plank) >= LuminanceContrast(ring, plank);
      check("an empty hole's " + std::string(byOpening ? "opening" : "ring") + " against its " + layer + " plank",
            byOpening ? opening : ring, plank);
    }
    for (const std::string& problem : problems) ADD_FAILURE() << skin.ID() << ": " << problem;
  }
}

}  // namespace
