// The skin store in the game scene, driven through taps: tabs that scroll
// past six tiles with a stepped scrollbar, video products counted up to
// their cost, coin products paid for (with coins from the store's video
// button), the open tab remembered and scrolled back to its start, and the
// first product given free; prices that read and a grid wide enough for
// every tile; tiles that name real skins in the shipped store.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <algorithm>
#include <string>

#include <glm/glm.hpp>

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
  // Counted in columns of two tiles, 7 or 8 products make four columns and expect 2 steps, 9 or 10
  // make five and expect 3: one step for the start and one for each column past the third.
  const Case cases[] = {{6, false, 0}, {7, true, 2}, {8, true, 2}, {9, true, 3}, {10, true, 3}};
  nlohmann::json store{{"tabs", nlohmann::json::array()}, {"products", nlohmann::json::array()}};
  for (int t = 0; t < static_cast<int>(std::size(cases)); ++t) {
    store["tabs"].push_back(Tab("tab" + std::to_string(t)));
    // The real product counts as the tab's first tile, so the dummies start at 1 to reach the
    // wanted total. The t * 100 + i in their names keeps them distinct between tabs while a tab
    // has at most 100 products.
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
    // An unscrolled tab expects 0 steps, so the last-step check below would ask for step -1.
    if (!c.scrolls) continue;
    // Scrolled to the far end, the handle stands on the last step.
    Page().productsScroll.Get()->SetNormalizedPosition({1.0f, 1.0f});
    Frames(2);
    // Steps are numbered from 0: with 3 of them the last is 2.
    EXPECT_EQ(Page().ScrollStep(), c.steps - 1);
  }
}

TEST_F(SkinStoreTest, AVideoProductCountsWatchedVideosAndIsOwnedAndSelectedOnTheThird) {
  // The free wood skin stands first because a tab's first product is given away on a fresh save;
  // with night first, it would be owned before any video was watched.
  UseStore({{"tabs", {Tab("boards")}},
            {"products", {Product("wood", 0, "wood", "InGameCurrency", 0), Product("night", 0, "night", "RewardedVideo", 3)}}});
  BuildAndLoad();
  OpenStore();
  EXPECT_EQ(Tile("night")->PriceText(), "0/3");
  TapTile("night");
  AnswerVideo(false);  // refused: nothing changes
  EXPECT_EQ(Tile("night")->PriceText(), "0/3");
  // Only the first two of the three videos: after each the count goes up, but the skin must stay
  // locked and the board must keep wood.
  for (const char* reads : {"1/3", "2/3"}) {
    TapTile("night");
    AnswerVideo(true);
    EXPECT_EQ(Tile("night")->PriceText(), reads);
    EXPECT_FALSE(Tile("night")->Data()->IsUnlocked());
    EXPECT_EQ(SelectedBoardSkin(), "wood");
  }
  // The count is read from the save record as well as from the tile, and before the third video,
  // while it still stands for a part-paid skin.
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
  // The numbers meet exactly: 100 coins at the start and 100 from the video make the 200 that
  // night costs, so the purchase must leave 0.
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
  // The reward is not there as soon as the video ends, so frames run until the balance reaches
  // 200. The extra frame after it comes before the buttons are read again.
  ASSERT_TRUE(RunUntil([] { return CurrenciesController::Get(CurrencyType::Coins) == 200; }, 3.0f));
  Frames(1);
  EXPECT_TRUE(Page().coinsForAdsButton.Get()->interactable);
  EXPECT_TRUE(Tile("night")->button.Get()->interactable);

  // One tap both pays for the skin and selects it; no second tap is made before the checks.
  TapTile("night");
  EXPECT_EQ(CurrenciesController::Get(CurrencyType::Coins), 0);
  EXPECT_TRUE(Tile("night")->IsSelected());
  EXPECT_FALSE(Tile("wood")->IsSelected());
  EXPECT_TRUE(Tile("wood")->button.Get()->interactable) << "an owned skin is selected again with a tap";
  CloseStore();

  StartLevel(0);
  // The expected colours come from the skin's own data, so a recoloured skin does not break the
  // test. The plank is compared with the colour of its own layer, so it does not matter which
  // plank comes first.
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
  // Both offers are tried with both ways of getting no reward, which makes four cases.
  for (const Case& c : {Case{"coins, closed early", false, false}, Case{"coins, no video", false, true},
                        Case{"video skin, closed early", true, false}, Case{"video skin, no video", true, true}}) {
    SCOPED_TRACE(c.what);
    // The framework sets the fixture up once per test, not per case, so each case tears the scene
    // down and builds it anew. Teardown comes first because a scene is already up, and the last
    // one is left for the framework to tear down.
    TearDown();
    SetUp();
    UseStore({{"tabs", {Tab("boards")}},
              {"coinsForAdsAmount", 100},
              {"products",
               {Product("wood", 0, "wood", "InGameCurrency", 0), Product("night", 0, "night", "RewardedVideo", 1)}}});
    BuildAndLoad();
    OpenStore();
    // The balance is taken after the store is open and just before the tap, so only what the offer
    // itself pays can change it.
    const int coins = CurrenciesController::Get(CurrencyType::Coins);
    if (c.noVideo) Brakmor::AdsManager::Reset();
    if (c.skin) {
      TapTile("night");
    } else {
      TapButtonOf(Page().coinsForAdsButton.Get());
    }
    // With advertising reset there is no video to close, so an answer is given only in the other
    // cases.
    if (!c.noVideo) AnswerVideo(false);
    // Video coins can arrive some frames after the answer, so a wrong payment would be missed if
    // the balance were read at once.
    Frames(120);
    EXPECT_EQ(CurrenciesController::Get(CurrencyType::Coins), coins);
    EXPECT_FALSE(Tile("night")->Data()->IsUnlocked());
    EXPECT_EQ(Tile("night")->PriceText(), "0/1");
    EXPECT_EQ(SelectedBoardSkin(), "wood");
  }
}

TEST_F(SkinStoreTest, TheStoreReopensOnTheTabOpenedLastScrolledToItsStart) {
  nlohmann::json products{Product("wood", 0, "wood", "InGameCurrency", 0), Product("night", 1, "night", "RewardedVideo", 2)};
  // Nine dummies and night make ten tiles on the second tab, enough for it to scroll.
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
  // The scroll must really have left the start, or finding step 0 after reopening would prove
  // nothing.
  ASSERT_GT(Page().ScrollStep(), 0);
  CloseStore();
  OpenStore();
  EXPECT_EQ(Brakmor::SkinStoreController::Instance()->SelectedTabData()->uniqueId, "videos");
  EXPECT_TRUE(Page().Tabs()[1]->IsSelected());
  EXPECT_EQ(Page().ScrollStep(), 0);
  // The step is a whole number and could hide a small leftover offset, so the position itself is
  // checked too.
  EXPECT_NEAR(Page().productsScroll.Get()->NormalizedPosition().x, 0.0f, 1e-3f);
}

// The rectangles are where the tiles stand on screen at the time of the call, so they move with
// the scroll; take them again after scrolling or changing tabs.
std::vector<engine::Rect> TileRects(const UISkinStore& page) {
  std::vector<engine::Rect> rects;
  for (UISkinItem* tile : page.Items()) rects.push_back(engine::RectTransform::Of(tile->GetGameObject()).ScreenRect());
  return rects;
}

// A tab of a few tiles fills cells of the same grid as a tab of many, from
// the left, also after that other tab was scrolled: tiles stand alike on
// every tab.
TEST_F(SkinStoreTest, ATabOfFewTilesFillsTheCellsOfAFullTabsGrid) {
  nlohmann::json products{Product("wood", 0, "wood", "InGameCurrency", 0), Product("night", 0, "night", "InGameCurrency", 200),
                          Product("pastel", 0, "pastel", "InGameCurrency", 300)};
  // The ten products share one skin and differ only by id, which is enough here because only the
  // places of the tiles are compared.
  for (int i = 0; i < 10; ++i) products.push_back(Product("more" + std::to_string(i), 1, "contrast", "InGameCurrency", 100));
  UseStore({{"tabs", {Tab("boards"), Tab("more")}}, {"products", products}});
  BuildAndLoad();
  OpenStore();
  OpenTab(1);
  // The cells are measured before the scroll below, while the full tab stands at its start; later
  // they would be shifted and match nothing.
  const std::vector<engine::Rect> cells = TileRects(Page());
  // The full tab is left scrolled to its end on purpose: an offset carried over to the short tab
  // would push its tiles out of the view or off the cells.
  Page().productsScroll.Get()->SetNormalizedPosition({1.0f, 1.0f});
  Frames(2);
  OpenTab(0);
  Frames(1);
  const engine::Rect view = engine::RectTransform::Of(Page().productsScroll.Get()->GetGameObject()).ScreenRect();
  ASSERT_EQ(Page().Items().size(), 3u);
  for (const engine::Rect& rect : TileRects(Page())) {
    EXPECT_GE(rect.Min().x, view.Min().x);
    EXPECT_LE(rect.Max().x, view.Max().x);
    // Both corners must match within a pixel, so a tile of another size fails even if it starts at
    // the right place.
    const bool inCell = std::any_of(cells.begin(), cells.end(), [&](const engine::Rect& cell) {
      return glm::length(cell.Min() - rect.Min()) < 1.0f && glm::length(cell.Max() - rect.Max()) < 1.0f;
    });
    EXPECT_TRUE(inCell) << "a tile at " << rect.Min().x << ", " << rect.Min().y << " stands in no cell of the full tab";
  }
}

// Every price, one the player cannot afford too, reads against the pill it
// stands on at 4.5:1, as body text must.
TEST_F(SkinStoreTest, EveryPriceReadsAgainstItsPillAtFourAndAHalfToOne) {
  BuildAndLoad();
  OpenStore();  // the shipped store: 100 coins, one skin affordable, others not, and video skins
  // These count the two kinds of price met on the way. Without them the test would still pass if
  // the shipped store came to hold no such tile.
  int unaffordable = 0, videos = 0;
  for (int tab = 0; tab < static_cast<int>(Page().Tabs().size()); ++tab) {
    if (tab > 0) OpenTab(tab);
    for (UISkinItem* tile : Page().Items()) {
      // A tile without a price, such as that of an owned skin, has nothing to compare.
      if (!tile->ShowsPrice()) continue;
      SCOPED_TRACE(tile->GetGameObject().Name());
      const Brakmor::SkinStoreProductData& product = *tile->Data()->ProductData;
      // Videos are sorted out first because their cost is a number of videos, which must not be
      // held against the coin balance.
      if (product.GetPurchaseType() == Brakmor::SkinStoreProductData::PurchaseType::RewardedVideo) {
        ++videos;
      } else if (!CurrenciesController::HasAmount(product.Currency(), product.Cost())) {
        ++unaffordable;
      }
      EXPECT_GE(Brakmor::SkinReadability::ContrastRatio(tile->costText.Get()->color, tile->costBackground.Get()->color),
                4.5f);
    }
  }
  EXPECT_GE(unaffordable, 1);
  EXPECT_GE(videos, 1);
}

// The shipped store sells real skins only: on every tab, every tile (those
// beyond a scroll too) shows its skin's board and names it in one line, no
// two tiles look alike (name and backdrop), and the preview turns.
TEST_F(SkinStoreTest, EveryTileOfTheShippedStoreShowsAndNamesARealSkinAndThePreviewTurnsOnEveryTab) {
  BuildAndLoad();
  OpenStore();
  struct Seen {
    std::string name;
    engine::Color backdrop;
  };
  // Kept over all tabs, so a tile is also compared with those of the tabs before it.
  std::vector<Seen> seen;
  for (int tab = 0; tab < static_cast<int>(Page().Tabs().size()); ++tab) {
    if (tab > 0) OpenTab(tab);
    SCOPED_TRACE(tab);
    ASSERT_FALSE(Page().Items().empty());
    for (UISkinItem* tile : Page().Items()) {
      SCOPED_TRACE(tile->GetGameObject().Name());
      EXPECT_FALSE(tile->Data()->ProductData->IsDummy());
      const engine::RawImage* picture = tile->productImage.Get();
      // A picture that is set but fully transparent would look blank too, so both are asked for.
      EXPECT_TRUE(picture->picture != nullptr && picture->color.a > 0.0f) << "a blank tile";
      const engine::Label* name = tile->nameText.Get();
      EXPECT_FALSE(name->Text().empty());
      EXPECT_EQ(name->Text(), content.skins.GetSkinData(tile->Data()->ProductData->SkinId())->DisplayName());
      EXPECT_EQ(name->LineCount(), 1);
      const engine::Color backdrop = tile->backdropImage.Get()->color;
      for (const Seen& other : seen) {
        EXPECT_NE(other.name, name->Text());
        // The distance is the sum of the differences in red, green and blue. Backdrops 0.02, 0.03
        // and 0.02 apart give 0.07 and count as alike; 0.03 in each gives 0.09 and passes.
        const float apart = std::abs(other.backdrop.r - backdrop.r) + std::abs(other.backdrop.g - backdrop.g) +
                            std::abs(other.backdrop.b - backdrop.b);
        EXPECT_GT(apart, 0.08f) << "the backdrop is the one of " << other.name;
      }
      seen.push_back({name->Text(), backdrop});
    }
    const Brakmor::SkinPreview3D* preview = Page().storePreview3D.Get();
    ASSERT_TRUE(preview->GetGameObject().ActiveInHierarchy());
    ASSERT_NE(preview->Model(), nullptr);
    // The angle is compared with itself ten frames later, so a turn either way counts.
    const float before = preview->TurnDegrees();
    Frames(10);
    EXPECT_NE(preview->TurnDegrees(), before) << "the preview stands still";
  }
  EXPECT_GE(seen.size(), 9u);
}

engine::Rect ScreenRectOf(const engine::Component& part) {
  return engine::RectTransform::Of(part.GetGameObject()).ScreenRect();
}

// Parts that touch or share up to half a pixel do not overlap, which leaves room for rounding:
// spans 0 to 10 and 9.6 to 20 share only 0.4. Both directions must exceed the limit.
bool Overlap(const engine::Rect& a, const engine::Rect& b) {
  const engine::Rect both = a.Intersect(b);
  return both.width > 0.5f && both.height > 0.5f;
}

// Each side may stick out by half a pixel: with the whole ending at 100, a part ending at 100.4 is
// inside and one ending at 100.6 is not.
bool Inside(const engine::Rect& part, const engine::Rect& whole) {
  return part.Min().x >= whole.Min().x - 0.5f && part.Min().y >= whole.Min().y - 0.5f &&
         part.Max().x <= whole.Max().x + 0.5f && part.Max().y <= whole.Max().y + 0.5f;
}

// No text runs into another part: a tile's name stays inside its tile and
// clear of the price pill, and the coins-for-a-video label clear of its
// play and coin icons.
TEST_F(SkinStoreTest, NamesAndPricesKeepClearOfOneAnother) {
  BuildAndLoad();
  OpenStore();
  int priced = 0;
  for (int tab = 0; tab < static_cast<int>(Page().Tabs().size()); ++tab) {
    if (tab > 0) OpenTab(tab);
    for (UISkinItem* tile : Page().Items()) {
      SCOPED_TRACE(tile->GetGameObject().Name());
      const engine::Rect whole = ScreenRectOf(*tile);
      const engine::Rect name = ScreenRectOf(*tile->nameText.Get());
      EXPECT_TRUE(Inside(name, whole));
      // The name is checked on owned tiles too; only the price checks need a price on show.
      if (!tile->ShowsPrice()) continue;
      // Counted so that the test cannot pass without having compared a name with a price.
      ++priced;
      const engine::Rect price = ScreenRectOf(*tile->costOutline.Get());
      EXPECT_TRUE(Inside(price, whole));
      EXPECT_FALSE(Overlap(name, price));
    }
  }
  EXPECT_GE(priced, 1);
  const engine::Button& coins = *Page().coinsForAdsButton.Get();
  const engine::Rect label = ScreenRectOf(*Page().coinsForAdsText.Get());
  EXPECT_TRUE(Inside(label, ScreenRectOf(coins)));
  // The icons are looked up by the names of their objects under the button, so renaming one there
  // fails the assertion before the pointer is used.
  for (const char* icon : {"Video Icon", "Currency"}) {
    const engine::Transform* part = coins.GetTransform().Find(icon);
    ASSERT_NE(part, nullptr) << icon;
    EXPECT_FALSE(Overlap(label, engine::RectTransform::Of(part->GetGameObject()).ScreenRect())) << icon;
  }
}

TEST_F(SkinStoreTest, TheCoinsForAVideoButtonSaysWhatItGivesInOneLine) {
  BuildAndLoad();
  OpenStore();
  const engine::Label* label = Page().coinsForAdsText.Get();
  // The store here is the shipped one, so a change of its video reward has to be followed in this
  // text.
  EXPECT_EQ(label->Text(), "GET 100");
  EXPECT_EQ(label->LineCount(), 1);
}

TEST(SkinItemsGridTest, TheGridHasAColumnForEveryTile) {
  struct Case {
    int tiles, rows, columns;
  };
  // Tiles divided by rows, rounded up: 7 tiles in 2 rows need 4 columns, the last one half filled,
  // and no tiles need none.
  for (const Case& c : {Case{0, 2, 0}, Case{1, 2, 1}, Case{6, 2, 3}, Case{7, 2, 4}, Case{10, 2, 5}, Case{3, 3, 1},
                        Case{4, 3, 2}, Case{5, 1, 5}}) {
    EXPECT_EQ(Brakmor::UISkinItemsGrid::Columns(c.tiles, c.rows), c.columns) << c.tiles << " tiles, " << c.rows << " rows";
  }
}

TEST_F(SkinStoreTest, TheFirstProductOfATabKindIsOwnedOnAFreshSaveWithoutBeingSelected) {
  // Night costs 500 against the 100 coins of a new player and stands first, so it can only be
  // owned as the tab's gift. Wood comes second to show that the gift does not take over the
  // selection.
  UseStore({{"tabs", {Tab("boards")}},
            {"products", {Product("night", 0, "night", "InGameCurrency", 500), Product("wood", 0, "wood", "InGameCurrency", 0)}}});
  BuildAndLoad();
  // Asked before the store is opened: the gift must be there from loading on, not from the first
  // visit.
  EXPECT_TRUE(Brakmor::SkinsController::Instance()->IsSkinUnlocked("night"));
  EXPECT_EQ(SelectedBoardSkin(), "wood");
  OpenStore();
  EXPECT_FALSE(Tile("night")->IsSelected());
  EXPECT_EQ(Tile("night")->PriceText(), "") << "owned: no price";
  // The starting coins are untouched, so the skin was given and not bought.
  EXPECT_EQ(CurrenciesController::Get(CurrencyType::Coins), 100);
}

}  // namespace
}  // namespace skins_test
