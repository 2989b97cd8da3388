// The skin store in the game scene, driven through taps: tabs that scroll
// past six tiles with a stepped scrollbar, video products counted up to
// their cost, coin products paid for (with coins from the store's video
// button), the open tab remembered and scrolled back to its start, and the
// first product given free; prices that read and a grid wide enough for
// every tile.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "game/board/PlankBehavior.h"
#include "game/board/SkinReadability.h"
#include "ui/store/UISkinItemsGrid.h"
#include "tests/skins/SkinStoreFixture.h"

namespace skins_test {
namespace {

TEST_F(SkinStoreTest, TabsOfMoreThanSixTilesScrollWithOneScrollbarStepPerTwoColumnsBeyondThree) {
  struct Case {
    int products;
    bool scrolls;
    int steps;
  };
  const Case cases[] = {{6, false, 0}, {7, true, 2}, {8, true, 2}, {9, true, 3}, {10, true, 3}};
  nlohmann::json store{{"tabs", nlohmann::json::array()}, {"products", nlohmann::json::array()}};
  for (int t = 0; t < static_cast<int>(std::size(cases)); ++t) {
    store["tabs"].push_back(Tab("tab" + std::to_string(t)));
    store["products"].push_back(Product("wood" + std::to_string(t), t, "wood", "InGameCurrency", 0));
    for (int i = 1; i < cases[t].products; ++i) store["products"].push_back(Dummy("d" + std::to_string(t * 100 + i), t));
  }
  UseStore(store);
  BuildAndLoad();
  OpenStore();
  for (int t = 0; t < static_cast<int>(std::size(cases)); ++t) {
    const Case& c = cases[t];
    SCOPED_TRACE(c.products);
    if (t > 0) OpenTab(t);
    EXPECT_EQ(Page().Items().size(), static_cast<size_t>(c.products));
    EXPECT_EQ(Page().IsScrollEnabled(), c.scrolls);
    EXPECT_EQ(Page().ScrollSteps(), c.steps);
    if (!c.scrolls) continue;
    // Scrolled to the far end, the handle stands on the last step.
    Page().productsScroll.Get()->SetNormalizedPosition({1.0f, 1.0f});
    Frames(2);
    EXPECT_EQ(Page().ScrollStep(), c.steps - 1);
  }
}

TEST_F(SkinStoreTest, AVideoProductCountsWatchedVideosAndIsOwnedAndSelectedOnTheThird) {
  UseStore({{"tabs", {Tab("boards")}},
            {"products", {Product("wood", 0, "wood", "InGameCurrency", 0), Product("night", 0, "night", "RewardedVideo", 3)}}});
  BuildAndLoad();
  OpenStore();
  EXPECT_EQ(Tile("night")->PriceText(), "0/3");
  TapTile("night");
  AnswerVideo(false);  // refused: nothing changes
  EXPECT_EQ(Tile("night")->PriceText(), "0/3");
  for (const char* reads : {"1/3", "2/3"}) {
    TapTile("night");
    AnswerVideo(true);
    EXPECT_EQ(Tile("night")->PriceText(), reads);
    EXPECT_FALSE(Tile("night")->Data()->IsUnlocked());
    EXPECT_EQ(SelectedBoardSkin(), "wood");
  }
  EXPECT_EQ(Brakmor::SaveController::GetSaveObject<Brakmor::SkinStoreProductSave>("Skin Store Product :night")
                ->rewardedVideoWatchedAmount,
            2);
  TapTile("night");
  AnswerVideo(true);
  EXPECT_TRUE(Tile("night")->Data()->IsUnlocked());
  EXPECT_TRUE(Tile("night")->IsSelected());
  EXPECT_EQ(Tile("night")->PriceText(), "");
  EXPECT_EQ(SelectedBoardSkin(), "night");
}

TEST_F(SkinStoreTest, CoinsFromTheStoresVideoButtonPayForASkinAndTheNextLevelIsBuiltInIt) {
  UseStore({{"tabs", {Tab("boards")}},
            {"coinsForAdsAmount", 100},
            {"products", {Product("wood", 0, "wood", "InGameCurrency", 0), Product("night", 0, "night", "InGameCurrency", 200)}}});
  BuildAndLoad();
  OpenStore();
  ASSERT_EQ(CurrenciesController::Get(CurrencyType::Coins), 100);
  EXPECT_FALSE(Tile("night")->button.Get()->interactable) << "200 coins are not affordable with 100";
  EXPECT_TRUE(Page().coinsForAdsButton.Get()->GetGameObject().ActiveSelf());
  TapButtonOf(Page().coinsForAdsButton.Get());
  AnswerVideo(true);
  EXPECT_FALSE(Page().coinsForAdsButton.Get()->interactable) << "until the coins have flown in";
  ASSERT_TRUE(RunUntil([] { return CurrenciesController::Get(CurrencyType::Coins) == 200; }, 3.0f));
  Frames(1);
  EXPECT_TRUE(Page().coinsForAdsButton.Get()->interactable);
  EXPECT_TRUE(Tile("night")->button.Get()->interactable);

  TapTile("night");
  EXPECT_EQ(CurrenciesController::Get(CurrencyType::Coins), 0);
  EXPECT_TRUE(Tile("night")->IsSelected());
  EXPECT_FALSE(Tile("wood")->IsSelected());
  EXPECT_TRUE(Tile("wood")->button.Get()->interactable) << "an owned skin is selected again with a tap";
  CloseStore();

  StartLevel(0);
  const Brakmor::PlanksSkinData& night = content.skins.GetSkinData("night")->PlanksSkinData();
  EXPECT_EQ(engine::Camera::Main()->BackgroundColor(), night.Board().backgroundColor);
  ASSERT_FALSE(Loader().Planks().empty());
  const Brakmor::PlankBehavior& plank = *Loader().Planks().front();
  EXPECT_EQ(plank.Color(), night.GetLayerColor(plank.Layer()));
}

// The store's two video offers, coins and a skin paid in videos, pay nothing
// for a video closed early or when no video can be shown.
TEST_F(SkinStoreTest, TheStoresVideosPayNothingUnlessWatched) {
  struct Case {
    const char* what;
    bool skin;     // the video skin's tile, or the coins-for-a-video button
    bool noVideo;  // advertising is gone before the tap
  };
  for (const Case& c : {Case{"coins, closed early", false, false}, Case{"coins, no video", false, true},
                        Case{"video skin, closed early", true, false}, Case{"video skin, no video", true, true}}) {
    SCOPED_TRACE(c.what);
    TearDown();
    SetUp();
    UseStore({{"tabs", {Tab("boards")}},
              {"coinsForAdsAmount", 100},
              {"products",
               {Product("wood", 0, "wood", "InGameCurrency", 0), Product("night", 0, "night", "RewardedVideo", 1)}}});
    BuildAndLoad();
    OpenStore();
    const int coins = CurrenciesController::Get(CurrencyType::Coins);
    if (c.noVideo) Brakmor::AdsManager::Reset();
    if (c.skin) {
      TapTile("night");
    } else {
      TapButtonOf(Page().coinsForAdsButton.Get());
    }
    if (!c.noVideo) AnswerVideo(false);
    Frames(120);
    EXPECT_EQ(CurrenciesController::Get(CurrencyType::Coins), coins);
    EXPECT_FALSE(Tile("night")->Data()->IsUnlocked());
    EXPECT_EQ(Tile("night")->PriceText(), "0/1");
    EXPECT_EQ(SelectedBoardSkin(), "wood");
  }
}

TEST_F(SkinStoreTest, TheStoreReopensOnTheTabOpenedLastScrolledToItsStart) {
  nlohmann::json products{Product("wood", 0, "wood", "InGameCurrency", 0), Product("night", 1, "night", "RewardedVideo", 2)};
  for (int i = 0; i < 9; ++i) products.push_back(Dummy("soon" + std::to_string(i), 1));
  UseStore({{"tabs", {Tab("boards"), Tab("videos")}}, {"products", products}});
  BuildAndLoad();
  OpenStore();
  EXPECT_EQ(Brakmor::SkinStoreController::Instance()->SelectedTabData()->uniqueId, "boards");
  OpenTab(1);
  EXPECT_EQ(Brakmor::SkinStoreController::Instance()->SelectedTabData()->uniqueId, "videos");
  EXPECT_FALSE(Page().Tabs()[1]->button.Get()->interactable) << "the open tab";
  Page().productsScroll.Get()->SetNormalizedPosition({1.0f, 1.0f});
  Frames(2);
  ASSERT_GT(Page().ScrollStep(), 0);
  CloseStore();
  OpenStore();
  EXPECT_EQ(Brakmor::SkinStoreController::Instance()->SelectedTabData()->uniqueId, "videos");
  EXPECT_TRUE(Page().Tabs()[1]->IsSelected());
  EXPECT_EQ(Page().ScrollStep(), 0);
  EXPECT_NEAR(Page().productsScroll.Get()->NormalizedPosition().x, 0.0f, 1e-3f);
}

TEST_F(SkinStoreTest, ATabThatFitsItsTilesShowsThemCentredAlsoAfterAnotherTabWasScrolled) {
  nlohmann::json products{Product("wood", 0, "wood", "InGameCurrency", 0), Product("night", 0, "night", "InGameCurrency", 200),
                          Product("pastel", 0, "pastel", "InGameCurrency", 300)};
  for (int i = 0; i < 10; ++i) products.push_back(Dummy("soon" + std::to_string(i), 1));
  UseStore({{"tabs", {Tab("boards"), Tab("soon")}}, {"products", products}});
  BuildAndLoad();
  OpenStore();
  OpenTab(1);
  Page().productsScroll.Get()->SetNormalizedPosition({1.0f, 1.0f});
  Frames(2);
  OpenTab(0);
  Frames(1);
  const engine::Rect view = engine::RectTransform::Of(Page().productsScroll.Get()->GetGameObject()).ScreenRect();
  float left = view.Max().x, right = view.Min().x;
  for (UISkinItem* tile : Page().Items()) {
    const engine::Rect rect = engine::RectTransform::Of(tile->GetGameObject()).ScreenRect();
    EXPECT_GE(rect.Min().x, view.Min().x) << tile->GetGameObject().Name();
    EXPECT_LE(rect.Max().x, view.Max().x) << tile->GetGameObject().Name();
    left = std::min(left, rect.Min().x);
    right = std::max(right, rect.Max().x);
  }
  EXPECT_NEAR(left - view.Min().x, view.Max().x - right, 2.0f) << "the tiles stand in the middle";
}

TEST_F(SkinStoreTest, EveryPriceReadsAgainstItsBadgeAtThreeToOne) {
  BuildAndLoad();
  OpenStore();  // the shipped store: one skin affordable, others not, and a video skin
  int prices = 0;
  for (int tab = 0; tab < static_cast<int>(Page().Tabs().size()); ++tab) {
    if (tab > 0) OpenTab(tab);
    for (UISkinItem* tile : Page().Items()) {
      if (!tile->ShowsPrice()) continue;
      SCOPED_TRACE(tile->GetGameObject().Name());
      ++prices;
      EXPECT_GE(Brakmor::SkinReadability::ContrastRatio(tile->costText.Get()->color, tile->costBackground.Get()->color), 3.0f);
    }
  }
  EXPECT_GE(prices, 3);
}

TEST(SkinItemsGridTest, TheGridHasAColumnForEveryTile) {
  struct Case {
    int tiles, rows, columns;
  };
  for (const Case& c : {Case{0, 2, 0}, Case{1, 2, 1}, Case{6, 2, 3}, Case{7, 2, 4}, Case{10, 2, 5}, Case{3, 3, 1},
                        Case{4, 3, 2}, Case{5, 1, 5}}) {
    EXPECT_EQ(Brakmor::UISkinItemsGrid::Columns(c.tiles, c.rows), c.columns) << c.tiles << " tiles, " << c.rows << " rows";
  }
}

TEST_F(SkinStoreTest, TheFirstProductOfATabKindIsOwnedOnAFreshSaveWithoutBeingSelected) {
  UseStore({{"tabs", {Tab("boards")}},
            {"products", {Product("night", 0, "night", "InGameCurrency", 500), Product("wood", 0, "wood", "InGameCurrency", 0)}}});
  BuildAndLoad();
  EXPECT_TRUE(Brakmor::SkinsController::Instance()->IsSkinUnlocked("night"));
  EXPECT_EQ(SelectedBoardSkin(), "wood");
  OpenStore();
  EXPECT_FALSE(Tile("night")->IsSelected());
  EXPECT_EQ(Tile("night")->PriceText(), "") << "owned: no price";
  EXPECT_EQ(CurrenciesController::Get(CurrencyType::Coins), 100);
}

}  // namespace
}  // namespace skins_test
