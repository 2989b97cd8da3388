/*
 * Covers the life of pages under the controller: registration, showing, hiding, disabling and
 * resetting, then popup events, canvas scaling and the full-screen overlay. A page counts as
 * displayed from the moment it is shown until its closing animation ends, while the opened and
 * closed events fire at the ends of those animations. Most controller calls are static and act on
 * shared state, including a single pending close callback. Pages and overlay panels have to be in
 * the hierarchy before Init, which is when they are found.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/log/LogCapture.h"
#include "engine/time/Time.h"
#include "tests/ui/PageFixture.h"
#include "engine/ui/UIInput.h"
#include "ui/DummyOverlayPanel.h"
#include "ui/FadeOverlayPanel.h"
#include "ui/Overlay.h"

namespace ui_pages {
namespace {

using Brakmor::UIController;

// Starts each test with two registered, hidden pages and records both page events in one list, so
// that their order can be checked as well as their number.
class UIControllerTest : public PageTest {
 protected:
  void SetUp() override {
    PageTest::SetUp();
    UIController& controller = MakeRoot();
    menu = &AddPage<UIMainMenu>("Main Menu");
    pause = &AddPage<UIPause>("Pause");
    controller.Init();
    controller.InitPages();
    // The handlers capture the fixture and write to its list, so the events must not fire once the
    // fixture is gone.
    UIController::PageOpened().Add([this](Brakmor::UIPage& page, std::type_index) { events.push_back("opened " + page.DefaultName()); });
    UIController::PageClosed().Add([this](Brakmor::UIPage& page, std::type_index) { events.push_back("closed " + page.DefaultName()); });
  }

  UIMainMenu* menu = nullptr;
  UIPause* pause = nullptr;
  std::vector<std::string> events;
};

TEST_F(UIControllerTest, PagesAreFoundByClassAndStartHidden) {
  EXPECT_EQ(UIController::GetPage<UIMainMenu>(), menu);
  EXPECT_EQ(UIController::GetPage<UIPause>(), pause);
  // Pages are listed in the order in which they were added.
  EXPECT_EQ(UIController::Pages(), (std::vector<Brakmor::UIPage*>{menu, pause}));
  EXPECT_EQ(menu->initCalls, 1);
  EXPECT_FALSE(UIController::IsDisplayed<UIMainMenu>());
  EXPECT_FALSE(menu->Canvas()->Enabled());
  EXPECT_EQ(menu->DefaultName(), "Main Menu");
}

TEST_F(UIControllerTest, ShowTwicePlaysOnceAndIsDisplayedAtOnce) {
  UIController::ShowPage<UIMainMenu>();
  EXPECT_TRUE(UIController::IsDisplayed<UIMainMenu>());  // before the animation has ended
  EXPECT_TRUE(menu->Canvas()->Enabled());
  // No event yet: the page is displayed, but its opening animation is still playing. The second
  // ShowPage falls inside that span and must not start the animation again.
  EXPECT_TRUE(events.empty());
  UIController::ShowPage<UIMainMenu>();
  EXPECT_EQ(menu->showAnimations, 1);
  Frames(20);
  EXPECT_EQ(events, (std::vector<std::string>{"opened Main Menu"}));
  EXPECT_FLOAT_EQ(menu->GetComponent<engine::CanvasGroup>()->alpha, 1.0f);
}

TEST_F(UIControllerTest, HideThenShowBeforeTheEndStillCloses) {
  UIController::ShowPage<UIPause>();
  Frames(20);
  int closedCalls = 0;
  // Hiding opens a closing phase in which the page is still drawn and still counts as displayed,
  // but takes no input. A ShowPage in that phase neither cancels the closing nor drops this
  // callback.
  UIController::HidePage<UIPause>([&] { ++closedCalls; });
  EXPECT_FALSE(pause->GraphicRaycaster()->Enabled());  // closing: no input
  EXPECT_TRUE(UIController::IsDisplayed<UIPause>());
  UIController::ShowPage<UIPause>();  // ignored: still displayed
  EXPECT_EQ(pause->showAnimations, 1);
  Frames(20);
  EXPECT_FALSE(UIController::IsDisplayed<UIPause>());
  EXPECT_FALSE(pause->Canvas()->Enabled());
  EXPECT_EQ(closedCalls, 1);
  EXPECT_EQ(events, (std::vector<std::string>{"opened Pause", "closed Pause"}));
  // Shown again later, the receiver is back.
  UIController::ShowPage<UIPause>();
  // Hiding switched the raycaster off, so showing must switch it on again, or the page would
  // appear but ignore taps.
  EXPECT_TRUE(pause->GraphicRaycaster()->Enabled());
}

TEST_F(UIControllerTest, PageClosedCallbacks) {
  int hiddenCalls = 0;
  // With nothing to animate, the callback runs inside the call and no closed event is sent. A
  // caller waiting on it is therefore never left hanging.
  UIController::HidePage<UIPause>([&] { ++hiddenCalls; });  // hidden: at once
  EXPECT_EQ(hiddenCalls, 1);
  EXPECT_TRUE(events.empty());

  UIController::ShowPage<UIMainMenu>();
  UIController::ShowPage<UIPause>();
  Frames(20);
  int first = 0, second = 0;
  UIController::HidePage<UIMainMenu>([&] { ++first; });
  // The pending callback is one slot for all pages, not one per page. Hiding a second page before
  // the first has closed means the first callback never runs, although both pages close.
  UIController::HidePage<UIPause>([&] { ++second; });  // replaces the first
  Frames(20);
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);

  // Disabling closes at once and fires the pending callback.
  UIController::ShowPage<UIMainMenu>();
  Frames(20);
  UIController::HidePage<UIMainMenu>([&] { ++first; });
  UIController::DisablePage<UIMainMenu>();
  // The count was still 0 after the replaced callback above, so 1 here comes from DisablePage
  // alone, with no frame in between.
  EXPECT_EQ(first, 1);
  EXPECT_FALSE(UIController::IsDisplayed<UIMainMenu>());
}

TEST_F(UIControllerTest, ResetPagesUnloadsTheDisplayedOnes) {
  UIController::ShowPage<UIMainMenu>();
  UIController::ShowPage<UIPause>();
  // Called while both opening animations are still running, and checked without a frame passing,
  // so the reset cannot depend on them finishing.
  UIController::ResetPages();
  EXPECT_FALSE(UIController::IsDisplayed<UIMainMenu>());
  EXPECT_FALSE(UIController::IsDisplayed<UIPause>());
}

// Reports itself as open at all times, so the false recorded in the test below can only come from
// the event's own argument.
struct Popup final : Brakmor::IPopupWindow {
  bool IsOpened() const override { return true; }
};

TEST_F(UIControllerTest, PopupsReportTheirState) {
  std::vector<bool> states;
  UIController::PopupOpened().Add([&](Brakmor::IPopupWindow&, bool open) { states.push_back(open); });
  UIController::PopupClosed().Add([&](Brakmor::IPopupWindow&, bool open) { states.push_back(open); });
  Popup popup;
  UIController::OnPopupWindowOpened(popup);
  UIController::OnPopupWindowClosed(popup);
  EXPECT_EQ(states, (std::vector<bool>{true, false}));
}

// Adds no setup of its own, because these tests must arrange pages, panels or the screen size
// before Init runs.
class RegistrationTest : public PageTest {};

TEST_F(RegistrationTest, SecondPageOfAClassIsRefused) {
  UIController& controller = MakeRoot();
  UIPause& first = AddPage<UIPause>("Pause");
  AddPage<UIPause>("Pause Copy");
  engine::LogCapture log;
  controller.Init();
  // The duplicate is reported and skipped, not swapped in: the page found first stays registered.
  EXPECT_TRUE(log.Contains(
      "[UI Controller] Page ui_pages::UIPause is already added to the UIController. Please remove the duplicate "
      "object to resolve this issue."));
  EXPECT_EQ(UIController::GetPage<UIPause>(), &first);
  EXPECT_EQ(UIController::Pages().size(), 1u);
}

TEST_F(RegistrationTest, PhonesMatchWidthAndTabletsMatchHeight) {
  struct Case {
    int width, height;
    bool tablet;
  };
  // Height over width is about 2.17 and 1.78 for the phones and 1.33 for the tablet. The screen
  // size is set before a new controller is initialised, since Init makes the choice.
  for (const Case c : {Case{1080, 2340, false}, Case{1536, 2048, true}, Case{1080, 1920, false}}) {
    SCOPED_TRACE(c.width);
    engine::Screen::SetSize(c.width, c.height);
    UIController& controller = MakeRoot();
    controller.Init();
    EXPECT_EQ(UIController::IsTablet(), c.tablet);
    EXPECT_EQ(UIController::CanvasScaler()->matchWidthOrHeight, c.tablet ? 1.0f : 0.0f);
  }
}

// ---- overlay -------------------------------------------------------------

TEST_F(RegistrationTest, WithoutAPanelABlackOverlayIsDrawnOnTop) {
  UIController& controller = MakeRoot();
  AddPage<UIMainMenu>("Main Menu");
  controller.Init();
  controller.InitPages();
  Brakmor::IOverlayPanel* panel = Brakmor::Overlay::Panel();
  ASSERT_NE(panel, nullptr);
  // Overlay hands out only the interface, so the cast is what proves that the built-in fallback
  // was created.
  auto* dummy = dynamic_cast<Brakmor::DummyOverlayPanel*>(panel);
  ASSERT_NE(dummy, nullptr);
  engine::GameObject& object = dummy->GetGameObject();
  EXPECT_EQ(object.Name(), "[TEMP OVERLAY]");
  EXPECT_EQ(object.GetTransform().Parent(), &canvas->GetTransform());
  auto* overlayCanvas = object.GetComponent<engine::Canvas>();
  EXPECT_TRUE(overlayCanvas->overrideSorting);
  EXPECT_EQ(overlayCanvas->sortingOrder, 999);
  // Until it is shown, the overlay is both transparent and switched off, so despite its top
  // sorting order it covers nothing.
  EXPECT_FALSE(overlayCanvas->Enabled());
  ASSERT_NE(dummy->Image(), nullptr);
  EXPECT_EQ(dummy->Image()->GetGameObject().Name(), "Overlay Image");
  EXPECT_EQ(dummy->Image()->color, engine::Color(0, 0, 0, 0));

  // Covers in real time even with the game paused, then uncovers.
  engine::Time::SetTimeScale(0.0f);
  int covered = 0, uncovered = 0;
  Brakmor::Overlay::Show(0.3f, [&] { ++covered; });
  EXPECT_TRUE(overlayCanvas->Enabled());
  // Ten steps of 0.05 s give 0.5 s, enough for the 0.3 s fade even though the time scale is zero.
  Frames(10, 0.05f);
  EXPECT_EQ(covered, 1);
  EXPECT_FLOAT_EQ(dummy->Image()->color.a, 1.0f);
  // While covered the overlay takes the taps.
  Frames(1);
  EXPECT_TRUE(engine::UIInput::IsPointerOverUI(ScreenCenter()));
  Brakmor::Overlay::Hide(0.3f, [&] { ++uncovered; });
  Frames(10, 0.05f);
  EXPECT_EQ(uncovered, 1);
  EXPECT_FALSE(overlayCanvas->Enabled());
  EXPECT_FLOAT_EQ(dummy->Image()->color.a, 0.0f);
}

TEST_F(RegistrationTest, TheFirstPanelAmongTheChildrenIsUsed) {
  UIController& controller = MakeRoot();
  AddPage<UIMainMenu>("Main Menu");
  auto& overlay = engine::RectTransform::Create("Fade Overlay", &Root(*canvas));
  overlay.Stretch();
  overlay.GetGameObject().AddComponent<engine::Canvas>();
  auto& fade = overlay.GetGameObject().AddComponent<Brakmor::FadeOverlayPanel>();
  auto& loading = engine::RectTransform::Create("Loading", &overlay);
  // Assigned before Init, because Init is expected to switch the loading object off when it adopts
  // the panel.
  fade.loadingObject = &loading.GetGameObject();
  controller.Init();
  EXPECT_EQ(Brakmor::Overlay::Panel(), &fade);
  EXPECT_FALSE(loading.GetGameObject().ActiveSelf());
  // The last argument asks for the loading object too. It appears at once, without waiting for the
  // fade, and is gone again after Hide has run its course.
  Brakmor::Overlay::Show(0.2f, {}, true);
  EXPECT_TRUE(loading.GetGameObject().ActiveSelf());
  Frames(10, 0.05f);
  EXPECT_FLOAT_EQ(overlay.GetGameObject().GetComponent<engine::CanvasGroup>()->alpha, 1.0f);
  Brakmor::Overlay::Hide(0.2f, {});
  Frames(10, 0.05f);
  EXPECT_FALSE(loading.GetGameObject().ActiveSelf());
}

}  // namespace
}  // namespace ui_pages
