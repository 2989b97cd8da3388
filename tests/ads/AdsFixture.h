#pragma once
// Advertising on a fresh engine: the tween driver, a clear save, the
// preferences in a temporary folder (a first launch ever), 1080 x 1920.
// Frames run at 60 per second of game time; taps go through the pointer path.
#include <gtest/gtest.h>

#include "ads/AdsManager.h"
#include "core/save/SaveController.h"
#include "core/tween/TweenInitModule.h"
#include "engine/input/Input.h"
#include "engine/io/FileWriter.h"
#include "engine/platform/Screen.h"
#include "engine/prefs/Preferences.h"
#include "support/EngineFixture.h"
#include "support/OfflineAds.h"
#include "support/TempDir.h"

namespace ads_testing {

class AdsTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    engine::Screen::Reset();
    engine::Screen::SetSize(1080, 1920);
    EngineTest::SetUp();
    engine::Preferences::Load(dir.Path());
    Brakmor::TweenInitModule().CreateComponent(*engine::GameObject::Create("Tween Driver"));
    Brakmor::SaveController::Init(0.0f, true, -1.0f);
    Brakmor::AdsManager::Reset();
  }
  void TearDown() override {
    Brakmor::AdsManager::Reset();
    EngineTest::TearDown();
    Brakmor::SaveController::Reset();
    engine::FileWriter::Flush();
    engine::Screen::Reset();
  }

  void RunSeconds(float seconds) { Frames(static_cast<int>(seconds * 60.0f + 0.5f)); }
  void Tap(glm::vec2 screen) {
    engine::Input::QueueTap(screen);
    Frames(1);
  }

  testing_support::TempDir dir;
};

// Counts a callback's answers.
struct Answers {
  int calls = 0;
  int rewarded = 0;
  Brakmor::AdsManager::AdvertisementCallback Callback() {
    return [this](bool result) {
      ++calls;
      if (result) ++rewarded;
    };
  }
};

}  // namespace ads_testing
