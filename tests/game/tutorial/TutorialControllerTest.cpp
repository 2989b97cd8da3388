/*
 * Exercises the tutorial registry and two static text helpers without building a game scene. A
 * stub is registered and looked up by id, and its tally tells how often the registry initialised
 * it. The registry is static state shared by the whole test program, so a test must take out
 * whatever it puts in.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/tutorial/BaseTutorial.h"
#include "game/tutorial/TutorialController.h"

namespace tutorial_tests {
namespace {

using Brakmor::ITutorial;
using Brakmor::TutorialController;
using Brakmor::TutorialID;

// Does nothing but count Init calls; IsInitialised follows from that count, so a second lookup can
// see that the work is done.
class CountingTutorial final : public ITutorial {
 public:
  explicit CountingTutorial(TutorialID id) : id(id) {}
  TutorialID TutorialId() const override { return id; }
  bool IsActive() const override { return false; }
  bool IsFinished() const override { return false; }
  bool IsInitialised() const override { return inits > 0; }
  int Progress() const override { return 0; }
  void Init() override { ++inits; }
  void StartTutorial() override {}
  void FinishTutorial() override {}
  void Unload() override {}
  TutorialID id;
  int inits = 0;
};

// One entry per tutorial object however often it registers; the first
// match answers, initialised once; removing what is not there is harmless.
TEST(TutorialControllerTest, TheRegistryKeepsOneEntryPerTutorialAndInitialisesOnDemand) {
  // Two objects share an id, which tells one entry per object apart from one entry per id. They
  // live on the stack, so each registered one has to be removed before the test returns.
  CountingTutorial first(TutorialID::PUTimer);
  CountingTutorial second(TutorialID::PUTimer);
  CountingTutorial stranger(TutorialID::PUExtraHole);
  TutorialController::RegisterTutorial(first);
  TutorialController::RegisterTutorial(first);
  TutorialController::RegisterTutorial(second);
  TutorialController::RemoveTutorial(stranger);
  EXPECT_EQ(TutorialController::RegisteredTutorials().size(), 2u);
  EXPECT_EQ(TutorialController::GetTutorial(TutorialID::PUExtraHole), nullptr);
  EXPECT_EQ(TutorialController::GetTutorial(TutorialID::PUTimer), &first);
  EXPECT_EQ(TutorialController::GetTutorial(TutorialID::PUTimer), &first);
  EXPECT_EQ(first.inits, 1);
  EXPECT_EQ(second.inits, 0);
  // With the first gone, the same id finds the second, which had been kept behind it.
  TutorialController::RemoveTutorial(first);
  EXPECT_EQ(TutorialController::GetTutorial(TutorialID::PUTimer), &second);
  TutorialController::RemoveTutorial(second);
  EXPECT_TRUE(TutorialController::RegisteredTutorials().empty());
}

// Progress is saved under these strings, so a changed prefix or id name would lead to a different
// record than the one already saved.
TEST(TutorialControllerTest, RecordsAreNamedAfterTheTutorialIds) {
  EXPECT_EQ(ITutorial::SaveName(TutorialID::FirstLevel), "TUTORIAL:FirstLevel");
  EXPECT_EQ(ITutorial::SaveName(TutorialID::PURemovePlank), "TUTORIAL:PURemovePlank");
  EXPECT_EQ(ITutorial::SaveName(TutorialID::PUExtraHole), "TUTORIAL:PUExtraHole");
  EXPECT_EQ(ITutorial::SaveName(TutorialID::PURemoveScrew), "TUTORIAL:PURemoveScrew");
  EXPECT_EQ(ITutorial::SaveName(TutorialID::PUTimer), "TUTORIAL:PUTimer");
}

// The highlight colour goes into every "{0}" as #RRGGBB: channels clamped,
// scaled to a byte and cut (not rounded), alpha left out.
TEST(TutorialControllerTest, MessagesCarryTheHighlightColourAsHex) {
  struct Case {
    const char* format;
    engine::Color color;
    const char* expected;
  };
  // In the second case 0.5 * 255 = 127.5 is cut to 127, or 7F (rounding would give 80), 1.5 is
  // clamped to 1 and gives FF, and -0.2 to 0 and gives 00. In the third, 0.2 * 255 = 51 is 33 in
  // hex.
  for (const Case& c : {Case{"<color={0}>Tap</color>!", {1.0f, 0.0f, 0.0f, 1.0f}, "<color=#FF0000>Tap</color>!"},
                        Case{"{0}", {0.5f, 1.5f, -0.2f, 0.3f}, "#7FFF00"},
                        Case{"{0} and {0}", {0.0f, 0.2f, 1.0f, 1.0f}, "#0033FF and #0033FF"},
                        Case{"no colour here", {1.0f, 1.0f, 1.0f, 1.0f}, "no colour here"}}) {
    EXPECT_EQ(Brakmor::BaseTutorial::FormatMessage(c.format, c.color), c.expected) << c.format;
  }
}

}  // namespace
}  // namespace tutorial_tests
