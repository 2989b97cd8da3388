/*
 * Drives the settings page of a fully built game scene with simulated taps and checks what changes
 * outside it: the panel's height, the addresses passed on for opening, the audio volumes and the
 * vibration switch. Most tests start with OpenSettings, which sets up monetisation before the
 * scene is built and then reaches the page through the menu's own button. Later taps look their
 * button up by name among the active ones. Monetisation settings and the browser opener are shared
 * by the whole process, so the fixture replaces them for a test and puts them back afterwards.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ads/Monetization.h"
#include "core/audio/AudioController.h"
#include "core/haptic/Haptic.h"
#include "engine/objects/GameObject.h"
#include "engine/platform/Browser.h"
#include "engine/ui/ActiveButtons.h"
#include "engine/ui/Image.h"
#include "support/GameSceneFixture.h"
#include "ui/UIController.h"
#include "ui/settings/SettingsPanelButton.h"
#include "ui/settings/SettingsSoundToggleButton.h"
#include "ui/settings/UISettings.h"
#include "ui/settings/UISettingsLayout.h"

namespace {

using Brakmor::AudioController;
using Brakmor::AudioType;
using Brakmor::UIController;
using Brakmor::UISettings;
using Brakmor::UISettingsLayout;

class SettingsTest : public testing_support::GameSceneTest {
 protected:
  void SetUp() override {
    GameSceneTest::SetUp();
    // The active flag is read separately through IsActive and written into the copy, so that the
    // one Init in TearDown brings back both the links and the module's state.
    saved = Brakmor::Monetization::Settings();
    saved.isModuleActive = Brakmor::Monetization::IsActive();
    // Links end up in a list instead of a real browser, which lets a test compare addresses and
    // their order.
    engine::Browser::SetOpener([this](const std::string& url) { opened.push_back(url); });
  }
  void TearDown() override {
    engine::Browser::SetOpener({});
    Brakmor::Monetization::Init(saved);
    GameSceneTest::TearDown();
  }

  // The menu, with the monetisation settings given, and its settings page open.
  void OpenSettings(bool monetization, const std::string& privacy, const std::string& terms) {
    // Init has to come before Build, so the scene and its settings page are created with this
    // test's links already in place.
    Brakmor::MonetizationSettings settings;
    settings.isModuleActive = monetization;
    settings.privacyLink = privacy;
    settings.termsOfUseLink = terms;
    Brakmor::Monetization::Init(settings);
    SetData({{"showTutorial", false}});
    Build();
    Frames(60);
    TapButtonOf(Named(Brakmor::SettingsPanelButton::NAME));
    Frames(30);
    ASSERT_TRUE(UIController::IsDisplayed<UISettings>());
  }

  // Finds the first active button of that name. A hidden or misspelt one records a failure and
  // gives null, so a caller that needs a hidden button must fetch it beforehand.
  static engine::Button* Named(const std::string& name) {
    for (const engine::ActiveButton& b : engine::ActiveButtons()) {
      if (b.name == name) return b.button;
    }
    ADD_FAILURE() << "no active button " << name;
    return nullptr;
  }
  static float PanelHeight() { return UIController::GetPage<UISettings>()->panelRectTransform.Get()->SizeDelta().y; }

  Brakmor::MonetizationSettings saved;
  std::vector<std::string> opened;
};

TEST_F(SettingsTest, ThePanelFitsTheButtonsShown) {
  const float all = UISettingsLayout::BOTTOM_PADDING + UISettingsLayout::TITLE_HEIGHT +
                    UISettingsLayout::SWITCHES_HEIGHT + 2 * UISettingsLayout::LINK_HEIGHT;
  // With the module off both links go, although their addresses are set; with it on, an empty
  // address removes just its own link, so the third case is one LINK_HEIGHT short of the full
  // panel.
  const struct {
    bool module;
    const char* privacy;
    const char* terms;
    float height;
  } cases[] = {
      {true, "https://example.com/privacy", "https://example.com/terms", all},
      {false, "https://example.com/privacy", "https://example.com/terms", all - 2 * UISettingsLayout::LINK_HEIGHT},
      {true, "", "https://example.com/terms", all - UISettingsLayout::LINK_HEIGHT},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.module ? "module on, " : "module off, ") + "privacy \"" + c.privacy + "\"");
    OpenSettings(c.module, c.privacy, c.terms);
    EXPECT_FLOAT_EQ(PanelHeight(), c.height);
    // Each case needs a fresh scene, because the links are fixed before Build. Ending on SetUp
    // leaves a live fixture for the TearDown that gtest runs after the test body.
    TearDown();
    SetUp();
  }
}

// The switches share a row; with every switch of it hidden the row adds
// nothing, and it counts again as soon as one comes back.
TEST_F(SettingsTest, ARowWhoseSwitchesAreAllHiddenAddsNothing) {
  OpenSettings(true, "https://example.com/privacy", "https://example.com/terms");
  UISettings& page = *UIController::GetPage<UISettings>();
  const float shown = PanelHeight();
  // The row is reached through one of its buttons while that is still active; once the loop has
  // hidden them, Named could no longer find it.
  engine::Transform& row = *Named("Music Toggle")->GetGameObject().GetTransform().Parent();
  for (size_t i = 0; i < row.ChildCount(); ++i) row.GetChild(i).GetGameObject().SetActive(false);
  page.RecalculatePanelSize();
  EXPECT_FLOAT_EQ(PanelHeight(), shown - UISettingsLayout::SWITCHES_HEIGHT);
  // One visible switch is enough for the full row height, even with its neighbours still hidden.
  row.GetChild(0).GetGameObject().SetActive(true);
  page.RecalculatePanelSize();
  EXPECT_FLOAT_EQ(PanelHeight(), shown);
}

TEST_F(SettingsTest, LinksOpenTheirAddressesAndTheCloseButtonShutsThePage) {
  OpenSettings(true, "https://example.com/privacy", "https://example.com/terms");
  TapButtonOf(Named("Privacy Policy Button"));
  TapButtonOf(Named("Terms Of Use Button"));
  EXPECT_EQ(opened, (std::vector<std::string>{"https://example.com/privacy", "https://example.com/terms"}));
  TapButtonOf(Named("Settings Close Button"));
  Frames(30);
  EXPECT_FALSE(UIController::IsDisplayed<UISettings>());
}

TEST_F(SettingsTest, OnlyWebAddressesAreOpened) {
  // Refused here are other schemes, an address with no host, one with a space, one with text
  // before the scheme, and an empty one.
  for (const char* url : {"file:///etc/passwd", "javascript:alert(1)", "https://", "https://a b", "-x https://a", ""}) {
    EXPECT_FALSE(engine::Browser::OpenURL(url)) << url;
  }
  EXPECT_TRUE(engine::Browser::OpenURL("HTTPS://example.com/terms?a=1"));
  // The single entry is the accepted address, so none of the refused ones reached the opener; the
  // upper-case scheme shows that case is ignored.
  EXPECT_EQ(opened.size(), 1u);
}

TEST_F(SettingsTest, TheSwitchesDriveTheVolumesAndTheVibration) {
  OpenSettings(true, "", "");
  // The volume changes before the click, so the click of "off" is silent.
  std::vector<float> soundVolumes;
  AudioController::VolumeChanged().Add([&](AudioType type, float volume) {
    if (type == AudioType::Sound) soundVolumes.push_back(volume);
  });
  // A switched-off tile is greyed over its colour, not told apart by its slash and "OFF" alone.
  const auto greyed = [](const char* name) {
    return Named(name)->GetComponent<Brakmor::SettingsSoundToggleButton>()->look.offCover.Get()->ActiveSelf();
  };
  EXPECT_FALSE(greyed("Sound Toggle"));
  TapButtonOf(Named("Sound Toggle"));
  EXPECT_EQ(AudioController::GetVolume(AudioType::Sound), 0.0f);
  EXPECT_EQ(AudioController::GetVolume(AudioType::Music), 1.0f);
  EXPECT_TRUE(greyed("Sound Toggle"));
  EXPECT_FALSE(greyed("Music Toggle"));
  TapButtonOf(Named("Music Toggle"));
  EXPECT_EQ(AudioController::GetVolume(AudioType::Music), 0.0f);
  TapButtonOf(Named("Sound Toggle"));
  EXPECT_EQ(AudioController::GetVolume(AudioType::Sound), 1.0f);
  EXPECT_FALSE(greyed("Sound Toggle"));
  // Two entries for three taps: the music tap in between is filtered out by type, leaving sound
  // off (0) and on again (1).
  EXPECT_EQ(soundVolumes, (std::vector<float>{0.0f, 1.0f}));

  TapButtonOf(Named("Vibration Toggle"));
  EXPECT_FALSE(Brakmor::Haptic::IsActive());
  TapButtonOf(Named("Vibration Toggle"));
  EXPECT_TRUE(Brakmor::Haptic::IsActive());
}

TEST_F(SettingsTest, APressOnTheDimmedBackgroundClosesThePage) {
  OpenSettings(true, "", "");
  // Halfway across the 1080-wide screen and 60 pixels from its edge, clear of the panel.
  TapScreen({540.0f, 60.0f});
  Frames(30);
  EXPECT_FALSE(UIController::IsDisplayed<UISettings>());
}

TEST_F(SettingsTest, AUniversalToggleIsOnOnlyWhileEveryChannelIsAndTurnsThemAllTogether) {
  OpenSettings(true, "", "");
  engine::RectTransform& panel = *UIController::GetPage<UISettings>()->panelRectTransform.Get();
  engine::RectTransform& rect = engine::RectTransform::Create("All Sound Toggle", &panel);
  rect.Place({0.5f, 0.0f}, {200.0f, 200.0f}, {0.0f, -120.0f});
  rect.GetGameObject().AddComponent<engine::Image>();
  rect.GetGameObject().AddComponent<engine::Button>();
  auto& all = rect.GetGameObject().AddComponent<Brakmor::SettingsSoundToggleButton>();
  all.universal = true;
  all.Bind();
  Frames(1);
  EXPECT_TRUE(all.IsActive());

  AudioController::SetVolume(AudioType::Sound, 0.0f);
  EXPECT_FALSE(all.IsActive()) << "music on, sound off";
  // With music at 1 and sound at 0 the toggle reads as off, so this tap switches on: music stays
  // at 1 and sound rises to 1. The next tap finds both on and takes both to 0.
  TapButtonOf(all.Button());
  EXPECT_EQ(AudioController::GetVolume(AudioType::Music), 1.0f);
  EXPECT_EQ(AudioController::GetVolume(AudioType::Sound), 1.0f);
  EXPECT_TRUE(all.IsActive());
  TapButtonOf(all.Button());
  EXPECT_EQ(AudioController::GetVolume(AudioType::Music), 0.0f);
  EXPECT_EQ(AudioController::GetVolume(AudioType::Sound), 0.0f);
  AudioController::SetVolume(AudioType::Music, 1.0f);
  EXPECT_FALSE(all.IsActive()) << "music on, sound still off";
}

}  // namespace
