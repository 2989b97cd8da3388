#include <gtest/gtest.h>

#include <vector>

#include "core/save/SaveController.h"
#include "economy/lives/LivesManager.h"
#include "engine/io/FileWriter.h"
#include "engine/platform/DataDirectory.h"
#include "support/OfflineAds.h"
#include "support/TempDir.h"
#include "tests/ui/GamePagesFixture.h"
#include "ui/lives/AddLivesPanelLayout.h"

namespace ui_pages {
namespace {

using Brakmor::AddLivesPanel;
using Brakmor::LivesManager;

// Two add-lives panels over the pages (as the game-over page and the menu
// each have one), with the lives manager and the offline ads running.
class AddLivesPanelTest : public GamePagesTest {
 protected:
  void SetUp() override {
    GamePagesTest::SetUp();
    engine::DataDirectory::Set(dataDir.Path());
    Brakmor::SaveController::Init(0.0f, true, -1.0f);
    BuildPages();
    first = &Brakmor::AddLivesPanelLayout::Build(Root(*canvas));
    second = &Brakmor::AddLivesPanelLayout::Build(Root(*canvas));
    engine::GameObject::Create("Lives")->AddComponent<LivesManager>(lives);
    testing_support::StartAds();
    Frames(70);  // the first ads are loaded
    LivesManager::SetLifes(0);
  }
  void TearDown() override {
    engine::FileWriter::Flush();
    Brakmor::SaveController::Reset();
    GamePagesTest::TearDown();
  }

  const Brakmor::LivesData lives;
  testing_support::TempDir dataDir;
  AddLivesPanel* first = nullptr;
  AddLivesPanel* second = nullptr;
};

// The panel slides up into its place over a darkening screen, and back
// down when closed, then goes; IsPanelOpened counts the panels open.
TEST_F(AddLivesPanelTest, PanelsSlideInAndOutAndAreCountedWhileOpen) {
  EXPECT_FALSE(first->GetGameObject().ActiveSelf());
  std::vector<bool> closed;
  first->Show([&](bool won) { closed.push_back(won); });
  engine::RectTransform& card = *first->panel.Get();
  EXPECT_FLOAT_EQ(card.AnchoredPosition().y, first->hidePos.y);
  EXPECT_FLOAT_EQ(first->backgroundImage.Get()->color.a, 0.0f);
  second->Show({});
  first->Show([&](bool won) { closed.push_back(won); });  // again while open: still one panel
  Frames(30);
  EXPECT_FLOAT_EQ(card.AnchoredPosition().y, first->ShowPos().y);
  EXPECT_GT(first->backgroundImage.Get()->color.a, 0.5f);
  EXPECT_EQ(first->livesAmountText.Get()->Text(), "0");
  EXPECT_TRUE(AddLivesPanel::IsPanelOpened());

  // The later panel lies over the earlier one and takes the taps.
  TapButton(first->closeButton);
  EXPECT_TRUE(first->IsOpened());
  TapButton(second->closeButton);
  EXPECT_TRUE(AddLivesPanel::IsPanelOpened()) << "the first panel is still open";
  second->Hide();  // a second close while it slides away
  Frames(30);
  TapButton(first->closeButton);
  EXPECT_EQ(closed, std::vector<bool>{false});
  EXPECT_FALSE(AddLivesPanel::IsPanelOpened());
  Frames(30);
  EXPECT_FALSE(first->GetGameObject().ActiveSelf());
  EXPECT_EQ(LivesManager::Lives(), 0);
}

// A watched video gives a life and tells the owner true; a refused one
// tells it false. Either way the panel closes.
TEST_F(AddLivesPanelTest, TheVideoGivesALifeAndThePanelCloses) {
  struct Case {
    bool watched;
    int lives;
  };
  for (const Case& c : {Case{false, 0}, Case{true, 1}}) {
    SCOPED_TRACE(c.watched);
    std::vector<bool> closed;
    first->Show([&](bool won) { closed.push_back(won); });
    Frames(30);
    TapButton(first->button);
    Frames(1);
    TapButton(c.watched ? testing_support::DummyAds()->rewardedVideoRewardButton
                        : testing_support::DummyAds()->rewardedVideoCloseButton);
    Frames(1);
    EXPECT_EQ(closed, std::vector<bool>{c.watched});
    EXPECT_EQ(LivesManager::Lives(), c.lives);
    EXPECT_FALSE(AddLivesPanel::IsPanelOpened());
    EXPECT_EQ(first->livesAmountText.Get()->Text(), std::to_string(c.lives));
    Frames(30);
  }
}

}  // namespace
}  // namespace ui_pages
