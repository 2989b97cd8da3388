// The purchase popup names the booster it sells and says in a line what it
// does, from the booster's own settings; on phones from 9:16 to 9:21 and on
// a 3:4 tablet every shipped description fits its place on the card, clear
// of the title, the picture, the amount and the buttons.
#include <gtest/gtest.h>

#include <vector>

#include "BoostersFixture.h"
#include "engine/math/Rect.h"
#include "engine/objects/GameObject.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/powerups/PUUIController.h"
#include "game/powerups/PUUIPurchasePanel.h"

namespace boosters_test {
namespace {

engine::Rect ScreenRectOf(const engine::Component& component) {
  return engine::RectTransform::Of(component.GetGameObject()).ScreenRect();
}

bool Overlap(const engine::Rect& a, const engine::Rect& b) {
  const engine::Rect both = a.Intersect(b);
  return both.width > 0.5f && both.height > 0.5f;
}

class PUPurchaseLayoutTest : public BoostersTest {};

TEST_F(PUPurchaseLayoutTest, EveryBoosterIsNamedAndDescribedInOneClearPlace) {
  for (const glm::ivec2 size : {glm::ivec2{1080, 1920}, glm::ivec2{1080, 2520}, glm::ivec2{1080, 1440}}) {
    SCOPED_TRACE(testing::Message() << size.x << "x" << size.y);
    TearDown();
    SetUp();
    engine::Screen::SetSize(size.x, size.y);
    Build();
    Brakmor::PUUIPurchasePanel& popup = *PUController::PowerUpsUIController()->PowerUpPurchasePanel();
    for (const PUType type : {PUType::AddExtraHole, PUType::RemoveScrew, PUType::DestroyPlank, PUType::Timer}) {
      const Brakmor::PUSettings& settings = Booster(type).Settings();
      SCOPED_TRACE(settings.Title());
      popup.Show(settings);
      Frames(1);  // laid out
      const engine::Label& description = *popup.powerUpPurchaseDescriptionText.Get();
      ASSERT_FALSE(settings.Description().empty());
      EXPECT_EQ(description.Text(), settings.Description());
      EXPECT_EQ(popup.powerUpPurchaseTitleText.Get()->Text(), settings.Title());
      const engine::RectTransform& place = engine::RectTransform::Of(description.GetGameObject());
      EXPECT_LE(description.PreferredHeight(place.GetRect().width), place.GetRect().height) << "the text fits its place";
      const engine::Rect text = ScreenRectOf(description);
      const std::vector<const engine::Component*> others = {
          popup.powerUpPurchaseTitleText.Get(), popup.powerUpPurchasePreview.Get(),
          popup.powerUpPurchaseAmountText.Get(), popup.purchaseButton.Get(), popup.purchaseRVButton.Get(),
          popup.bigCloseButton.Get(), popup.smallCloseButton.Get()};
      for (const engine::Component* other : others) {
        EXPECT_FALSE(Overlap(text, ScreenRectOf(*other))) << other->GetGameObject().Name();
      }
      popup.ClosePurchasePUPanel();
    }
  }
}

}  // namespace
}  // namespace boosters_test
