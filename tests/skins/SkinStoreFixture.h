/*
 * Takes skin store tests from JSON to taps: the builders make tabs and products, UseStore reads
 * them into the content, BuildAndLoad starts the scene, and the remaining helpers act on the store
 * page. UseStore has to come before the build and the page helpers after it. A failed ASSERT in a
 * helper ends only that helper, not the calling test.
 */
#pragma once
// The game scene with coins and the offline ads, for the skin store: store
// content from JSON in place of the shipped one, the store opened from the
// menu's button, its tabs and tiles tapped, and the placeholder video
// answered watched or refused.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "core/save/SaveController.h"
#include "economy/CurrenciesController.h"
#include "economy/CurrenciesDatabase.h"
#include "engine/json/ContentFile.h"
#include "engine/json/JsonReader.h"
#include "engine/prefs/Preferences.h"
#include "skins/SkinsController.h"
#include "support/GameSceneFixture.h"
#include "support/OfflineAds.h"
#include "support/TempDir.h"
#include "ui/store/SkinStoreController.h"
#include "ui/store/UISkinStore.h"

namespace skins_test {

using Brakmor::CurrenciesController;
using Brakmor::CurrencyType;
using Brakmor::UISkinItem;
using Brakmor::UISkinStore;

inline nlohmann::json Tab(const std::string& id) { return {{"uniqueId", id}, {"name", id}, {"type", "Planks"}}; }
// `tab` is the tab's position in the store's list, counted from 0. `cost` counts coins for
// InGameCurrency and videos for RewardedVideo.
inline nlohmann::json Product(const std::string& id, int tab, const std::string& skin, const std::string& purchase,
                       int cost) {
  return {{"uniqueId", id}, {"tabId", tab}, {"skinId", skin}, {"purchaseType", purchase}, {"cost", cost}};
}
// A tile without a skin or a price, used to fill a tab up to a wanted number of tiles.
inline nlohmann::json Dummy(const std::string& id, int tab) { return {{"uniqueId", id}, {"tabId", tab}, {"isDummy", true}}; }

class SkinStoreTest : public testing_support::GameSceneTest {
 protected:
  // Preferences are read from this test's own folder, and the currencies are reset before they
  // start so that no balance is carried over from an earlier test.
  void SetUp() override {
    GameSceneTest::SetUp();
    engine::Preferences::Load(prefs.Path());
    CurrenciesController::Reset();
    StartCurrencies();
    testing_support::StartAds();
  }
  // Ads and currencies go before the base class takes the scene down, the reverse of SetUp.
  void TearDown() override {
    Brakmor::AdsManager::Reset();
    CurrenciesController::Reset();
    GameSceneTest::TearDown();
  }

  // The old store is emptied first so that no earlier tab or product is left among those read.
  void UseStore(const nlohmann::json& store) {
    engine::JsonReader reader(true);
    content.store = {};
    reader.Read(store, content.store, "");
    ASSERT_TRUE(reader.Ok()) << reader.Problems().front().path << ": " << reader.Problems().front().problem;
  }
  void BuildAndLoad() {
    Build();
    Frames(75);  // the first video loads
    ASSERT_TRUE(Brakmor::AdsManager::IsRewardBasedVideoLoaded());
  }

  static UISkinStore& Page() { return *Brakmor::UIController::GetPage<UISkinStore>(); }
  void OpenStore() {
    TapButtonOf(Brakmor::UIController::GetPage<Brakmor::UIMainMenu>()->skinsStoreButton.Get());
    Frames(45);
    ASSERT_TRUE(Page().IsPageDisplayed());
  }
  void CloseStore() {
    TapButtonOf(Page().closeButton.Get());
    Frames(45);
    ASSERT_FALSE(Page().IsPageDisplayed());
    Frames(40);  // the menu's side buttons slide back in
  }
  void OpenTab(int index) {
    ASSERT_LT(static_cast<size_t>(index), Page().Tabs().size());
    TapButtonOf(Page().Tabs()[static_cast<size_t>(index)]->button.Get());
    Frames(2);
  }
  // Looks only at the open tab and passes over items without data. Null means the product has no
  // tile there, so callers that dereference the result need the right tab open.
  static UISkinItem* Tile(const std::string& product) {
    for (UISkinItem* item : Page().Items()) {
      if (item->Data() != nullptr && item->Data()->ProductData->UniqueId() == product) return item;
    }
    return nullptr;
  }
  void TapTile(const std::string& product) {
    UISkinItem* tile = Tile(product);
    ASSERT_NE(tile, nullptr) << product;
    TapButtonOf(tile->button.Get());
    Frames(1);
  }
  // Waits up to 5 seconds for the next video, so that the next tap on a video product finds one
  // ready.
  void AnswerVideo(bool watch) {
    Frames(1);  // the placeholder takes taps from its first drawn frame
    ASSERT_TRUE(testing_support::DummyAds()->IsRewardedVideoShown());
    const auto& button = watch ? testing_support::DummyAds()->rewardedVideoRewardButton
                               : testing_support::DummyAds()->rewardedVideoCloseButton;
    TapScreen(testing_support::CentreOf(button));
    Frames(2);
    // The next video loads.
    ASSERT_TRUE(RunUntil([] { return Brakmor::AdsManager::IsRewardBasedVideoLoaded(); }, 5.0f));
  }
  static std::string SelectedBoardSkin() {
    return Brakmor::SkinsController::Instance()->GetSelectedSkin<Brakmor::PlanksSkinsDatabase>()->ID();
  }

  testing_support::TempDir prefs;
};

}  // namespace skins_test
