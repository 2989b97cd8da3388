#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/objects/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/powerups/PUBehavior.h"
#include "game/powerups/PUController.h"
#include "game/powerups/PUIcons.h"
#include "game/powerups/PUReward.h"
#include "game/powerups/PURewardUIBehavior.h"
#include "game/powerups/PUSettings.h"
#include "support/GameSceneFixture.h"
#include "ui/UIController.h"
#include "ui/complete/UIComplete.h"

namespace pu_reward_test {
namespace {

using Brakmor::PUController;
using Brakmor::PUPrice;
using Brakmor::PUType;

class PURewardTest : public testing_support::GameSceneTest {
 protected:
  void SetUp() override {
    GameSceneTest::SetUp();
    Build();
  }
  static Brakmor::PURewardPanel& Tiles() {
    return Brakmor::UIController::GetPage<Brakmor::UIComplete>()->powerUpsRewardPanel;
  }
};

// One tile per reward with the booster's icon and its amount, popping in
// one after the other from the base delay; no rewards hide the row.
TEST_F(PURewardTest, TheRewardTilesShowEachBoosterAndPopInInTurn) {
  Brakmor::PURewardPanel& panel = Tiles();
  panel.Show({PUPrice{PUType::Timer, 2}, PUPrice{PUType::AddExtraHole, 1}}, 0.5f);
  std::vector<engine::GameObject*> tiles = panel.ActiveTiles();
  ASSERT_EQ(tiles.size(), 2u);
  std::vector<std::string> amounts;
  for (engine::GameObject* tile : tiles) {
    const auto* behavior = tile->GetComponent<Brakmor::PURewardUIBehavior>();
    amounts.push_back(behavior->amountText.Get()->Text());
    EXPECT_FLOAT_EQ(tile->GetTransform().LocalScale().x, 0.0f);
  }
  EXPECT_EQ(amounts, (std::vector<std::string>{"x2", "x1"}));
  // Each tile shows its booster's own icon on the booster's colour, as the bar does.
  for (size_t i = 0; i < tiles.size(); ++i) {
    const auto* behavior = tiles[i]->GetComponent<Brakmor::PURewardUIBehavior>();
    const Brakmor::PUSettings& settings =
        PUController::GetPowerUpBehavior(i == 0 ? PUType::Timer : PUType::AddExtraHole)->Settings();
    const engine::Image& icon = *behavior->iconImage.Get();
    EXPECT_EQ(icon.shape, engine::Image::Shape::Picture);
    EXPECT_EQ(icon.picture, Brakmor::PUIcons::Get(settings.Icon()));
    EXPECT_TRUE(Brakmor::PUIcons::Exists(settings.Icon())) << settings.Icon();
    EXPECT_EQ(icon.color, engine::Color::White());
    EXPECT_EQ(behavior->backgroundImage.Get()->color, settings.BackgroundColor());
  }
  Frames(46);  // past 0.5 s + 0.24 s: the first is in, the second still growing
  EXPECT_NEAR(tiles[0]->GetTransform().LocalScale().x, 1.0f, 1e-4f);
  EXPECT_LT(tiles[1]->GetTransform().LocalScale().x, 0.999f);
  Frames(10);
  EXPECT_NEAR(tiles[1]->GetTransform().LocalScale().x, 1.0f, 1e-4f);

  panel.Show({PUPrice{PUType::RemoveScrew, 3}}, 0.0f);  // shown again: the old tiles go back
  EXPECT_EQ(panel.ActiveTiles().size(), 1u);
  panel.Show({}, 0.0f);
  EXPECT_FALSE(panel.containerTransform.Get()->GetGameObject().ActiveSelf());
}

// Its icon shows the booster's icon. Applied, the reward adds the boosters, and its "+N" rises from its rest
// place, fades, and is back at rest and hidden a second later.
TEST_F(PURewardTest, AnAppliedRewardAddsTheBoostersAndFloatsItsAmount) {
  auto& holder = engine::RectTransform::Create("Reward", &engine::RectTransform::Of(
                                                             Brakmor::UIController::MainCanvas()->GetGameObject()));
  auto& text = engine::RectTransform::Create("Floating Text", &holder);
  text.SetAnchoredPosition({10.0f, 20.0f});
  auto& label = text.GetGameObject().AddComponent<engine::Label>();
  text.GetGameObject().SetActive(false);
  auto& reward = holder.GetGameObject().AddComponent<Brakmor::PUReward>();
  Brakmor::PUReward::PUData entry;
  entry.powerUpType = PUType::RemoveScrew;
  entry.amount = 2;
  entry.purchaseFloatingText = &label;
  auto& iconRect = engine::RectTransform::Create("Icon", &holder);
  auto& icon = iconRect.GetGameObject().AddComponent<engine::Image>();
  entry.iconImage = &icon;
  reward.powerUpsData.push_back(entry);
  reward.Init();
  EXPECT_EQ(icon.picture,
            Brakmor::PUIcons::Get(PUController::GetPowerUpBehavior(PUType::RemoveScrew)->Settings().Icon()));
  const int before = PUController::PowerUpAmount(PUType::RemoveScrew);

  reward.ApplyReward();
  EXPECT_EQ(PUController::PowerUpAmount(PUType::RemoveScrew), before + 2);
  EXPECT_TRUE(text.GetGameObject().ActiveSelf());
  EXPECT_EQ(label.Text(), "+2");
  Frames(30);
  EXPECT_GT(text.AnchoredPosition().y, 20.0f);
  EXPECT_LT(label.color.a, 1.0f);
  Frames(40);
  EXPECT_FALSE(text.GetGameObject().ActiveSelf());
  EXPECT_EQ(text.AnchoredPosition(), glm::vec2(10.0f, 20.0f));
}

}  // namespace
}  // namespace pu_reward_test
