/*
 * Checks the message bar through its static calls, which act on one registered instance, so the
 * result depends on whether a bar exists yet. A message is shown at full opacity for its duration,
 * fades out in unscaled time, and can be cut short by a tap or by the loading panel. The fixture
 * creates the bar in SetUp; the first test stays outside that fixture because it needs the state
 * before creation.
 */
#include <gtest/gtest.h>

#include "engine/log/LogCapture.h"
#include "engine/time/Time.h"
#include "tests/ui/PageFixture.h"
#include "ui/SystemMessage.h"

namespace ui_pages {
namespace {

using Brakmor::SystemMessage;

// Uses PageTest directly, since SystemMessageTest would already have created the bar. The log
// capture has to be in place before the call whose output it checks.
TEST_F(PageTest, MessageBeforeTheBarExistsIsOnlyLogged) {
  engine::LogCapture log;
  SystemMessage::ShowMessage("Network error. Please try again later", 2.5f);
  EXPECT_TRUE(log.Contains("[System Message]: Network error. Please try again later"));
  EXPECT_TRUE(log.Contains("[System Message]: ShowMessage() method has called, but module isn't initialized!"));
}

class SystemMessageTest : public PageTest {
 protected:
  void SetUp() override {
    PageTest::SetUp();
    bar = &SystemMessage::Create();
  }
  engine::CanvasGroup& Group() { return *bar->messagePanelRectTransform->GetGameObject().GetComponent<engine::CanvasGroup>(); }
  SystemMessage* bar = nullptr;
};

TEST_F(SystemMessageTest, AMessageWaitsInRealTimeThenFadesAway) {
  EXPECT_EQ(SystemMessage::Instance(), bar);
  EXPECT_FALSE(bar->IsMessageShown());
  engine::Time::SetTimeScale(0.0f);  // a paused game still shows and hides messages
  SystemMessage::ShowMessage("Network error. Please try again later", 1.0f);
  EXPECT_TRUE(bar->IsMessageShown());
  EXPECT_EQ(bar->messageText->Text(), "Network error. Please try again later");
  // Ten steps of 0.1 s use up the 1 s duration with the alpha still at 1. Three more show the fade
  // under way, and by 1.7 s in total the message is gone.
  Frames(10, 0.1f);  // the wait
  EXPECT_TRUE(bar->IsMessageShown());
  EXPECT_FLOAT_EQ(Group().alpha, 1.0f);
  Frames(3, 0.1f);
  EXPECT_LT(Group().alpha, 1.0f);
  Frames(4, 0.1f);
  EXPECT_FALSE(bar->IsMessageShown());
}

TEST_F(SystemMessageTest, ATapOnTheMessageDismissesIt) {
  SystemMessage::ShowMessage("Tap me", 10.0f);
  Frames(1);
  Tap(bar->messageText->GetRectTransform().ScreenRect().Center());
  // Twenty steps of 0.05 s make 1 s, far short of the 10 s requested, so only the tap can have
  // hidden the message.
  Frames(20, 0.05f);
  EXPECT_FALSE(bar->IsMessageShown());
}

TEST_F(SystemMessageTest, TheLoadingPanelKeepsMessagesAwayAndTurnsItsIcon) {
  SystemMessage::ShowMessage("First", 5.0f);
  SystemMessage::ShowLoadingPanel();
  EXPECT_FALSE(bar->IsMessageShown());
  EXPECT_TRUE(bar->loadingPanelObject->ActiveSelf());
  SystemMessage::ShowMessage("Ignored", 5.0f);
  EXPECT_FALSE(bar->IsMessageShown());
  SystemMessage::ChangeLoadingMessage("Loading level 3");
  EXPECT_EQ(bar->loadingStatusText->Text(), "Loading level 3");
  Frames(10, 0.1f);
  // One second of turning gives 50 degrees clockwise. The angle is expected as -50, not as the
  // equal 310.
  EXPECT_NEAR(bar->loadingIconRectTransform->GetTransform().LocalEulerAngles().z, -50.0f, 0.5f);
  SystemMessage::HideLoadingPanel();
  EXPECT_FALSE(bar->loadingPanelObject->ActiveSelf());
  SystemMessage::ShowMessage("Shown", 1.0f);
  EXPECT_TRUE(bar->IsMessageShown());
}

TEST_F(SystemMessageTest, ASecondBarStaysInert) {
  EXPECT_EQ(&SystemMessage::Create(), bar);
  engine::GameObject* other = engine::GameObject::Create("Other Bar");
  // Adding the component by hand goes round Create, which would have returned the existing bar.
  // The newcomer must not take over as the instance.
  other->AddComponent<SystemMessage>();
  EXPECT_EQ(SystemMessage::Instance(), bar);
  SystemMessage::ShowMessage("Once", 1.0f);
  EXPECT_TRUE(bar->IsMessageShown());
}

}  // namespace
}  // namespace ui_pages
