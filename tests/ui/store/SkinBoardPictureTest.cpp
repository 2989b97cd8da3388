// The store's pictures of a sample board are drawn as the board is in play:
// with the skin's texture, light and bevels, not in flat colours.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <tuple>

#include "engine/json/ContentFile.h"
#include "game/board/PlanksSkinsDatabase.h"
#include "support/EngineFixture.h"
#include "ui/store/SkinBoardPicture.h"

namespace {

class SkinBoardPictureTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    savedRoot = engine::ContentFile::Root();
    engine::ContentFile::SetRoot(SCREWBOARD_SOURCE_CONTENT_DIR);
    const auto problems = Brakmor::PlanksSkinsDatabase::Load(skins);
    ASSERT_TRUE(problems.empty()) << problems.front();
  }
  void TearDown() override {
    Brakmor::SkinBoardPicture::Clear();
    engine::ContentFile::SetRoot(savedRoot);
    EngineTest::TearDown();
  }

  Brakmor::PlanksSkinsDatabase skins;
  std::string savedRoot;
};

// The distinct colours of a picture within 0.4 board units of the board's
// centre, where the sample board has no hole and no plank.
size_t ColoursAtTheCentre(const Brakmor::SkinBoardPicture::Layer& layer, float scale) {
  const engine::Picture& picture = *layer.picture;
  const int cx = static_cast<int>(-layer.area.x * scale);
  const int cy = static_cast<int>((layer.area.y + layer.area.height) * scale);
  const int reach = static_cast<int>(0.4f * scale);
  std::set<std::tuple<int, int, int>> seen;
  for (int y = std::max(0, cy - reach); y < std::min(picture.Height(), cy + reach); ++y) {
    for (int x = std::max(0, cx - reach); x < std::min(picture.Width(), cx + reach); ++x) {
      const std::uint8_t* p = picture.Pixels() + (static_cast<size_t>(y) * picture.Width() + x) * 4;
      seen.insert({p[0], p[1], p[2]});
    }
  }
  return seen.size();
}

TEST_F(SkinBoardPictureTest, EverySkinsBoardFaceIsTexturedAndShadedAsInPlay) {
  for (const Brakmor::PlankSkinData& skin : skins.Skins()) {
    const auto& layers = Brakmor::SkinBoardPicture::Layers(skin.PlanksSkinData());
    ASSERT_FALSE(layers.empty()) << skin.ID();
    // A flat face is one colour there; a textured and lit one is many.
    using Brakmor::SkinBoardPicture;
    EXPECT_GT(ColoursAtTheCentre(layers.front(), SkinBoardPicture::LAYER_SCALE), 8u) << skin.ID();
    EXPECT_GT(ColoursAtTheCentre(SkinBoardPicture::Flat(skin.PlanksSkinData()), SkinBoardPicture::FLAT_SCALE), 8u)
        << skin.ID();
  }
}

}  // namespace
