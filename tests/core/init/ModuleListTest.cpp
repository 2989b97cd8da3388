// Reading module lists, and the screen settings module.
#include <gtest/gtest.h>

#include <fstream>

#include "core/init/ScreenSettings.h"
#include "tests/core/init/StartupFixture.h"

namespace startup_test {
namespace {

using Brakmor::InitModuleCatalog;
using Brakmor::ProjectInitSettings;
using Brakmor::ScreenSettings;

// The order is that of the catalog, not the alphabet, and the "known:" list in the unknown-module
// message below repeats it.
TEST(ModuleListTest, KnownModulesAreListedByOrder) {
  EXPECT_EQ(InitModuleCatalog::Core().KnownPaths(),
            (std::vector<std::string>{"Initializer Settings", "Save Controller", "Tween", "Audio Controller", "Haptic",
                                      "Screen Settings"}));
}

// Gives each test a content root of its own, writes a module list there and loads it through the
// real catalog.
class ModuleListFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process ID keeps test programs running at the same time out of each other's directories;
    // within one process TearDown removes the directory before the next test makes it again.
    root = std::filesystem::temp_directory_path() / ("sb-modules-" + std::to_string(::getpid()));
    std::filesystem::create_directories(root / "init");
    engine::ContentFile::SetRoot(root.string());
  }
  void TearDown() override { std::filesystem::remove_all(root); }

  // Returns the problems found; an empty list means that out was filled from the text.
  std::vector<std::string> LoadText(const std::string& text, ProjectInitSettings& out) {
    // The stream is a temporary, destroyed at the end of this statement, so the file is flushed
    // and closed before Load reads it. A named stream would need closing first.
    std::ofstream(root / "init" / "modules.json") << text;
    return ProjectInitSettings::Load(InitModuleCatalog::Core(), out);
  }

  std::filesystem::path root;
};

TEST_F(ModuleListFileTest, EmptyEntriesStayAndSettingsOverrideTheDefaults) {
  ProjectInitSettings settings;
  const auto problems = LoadText(R"({"modules": [null, {"module": "Save Controller", "settings": {"autoSaveDelay": 30}},
                                                {"module": "Tween"}, {"module": "Audio Controller"},
                                                {"module": "Initializer Settings"}]})",
                                 settings);
  ASSERT_TRUE(problems.empty()) << problems.front();
  // The null entry counts, so five entries come back for four modules, and the places in the list
  // match those in the file.
  ASSERT_EQ(settings.Modules().size(), 5u);
  EXPECT_EQ(settings.Modules()[0], nullptr);
  EXPECT_FLOAT_EQ(settings.Find<Brakmor::SaveInitModule>()->autoSaveDelay, 30.0f);
  // The Tween entry has no settings, so its field keeps the default of 30.
  EXPECT_EQ(settings.Find<Brakmor::TweenInitModule>()->tweensFixedUpdateCount, 30);
}

TEST_F(ModuleListFileTest, BadListsAreRefusedWithFileAndField) {
  struct Case {
    const char* text;
    const char* problem;
  };
  const Case cases[] = {
      {R"({"modules": [{"module": "Save Controller"}, {"module": "Weather"}]})",
       "modules.json: modules[1].module: unknown module \"Weather\" (known: Initializer Settings, "
       "Save Controller, Tween, Audio Controller, Haptic, Screen Settings)"},
      {R"({"modules": [{"settings": {}}]})", "modules.json: modules[0].module: expected the name of a module"},
      {R"({"modules": [{"module": "Tween", "settings": {"tweenCount": 3}}]})",
       "modules.json: modules[0].settings.tweenCount: is not a known field"},
      {R"({"modules": [{"module": "Screen Settings", "settings": {"defaultFrameRate": 45}}]})",
       "modules.json: modules[0].settings.defaultFrameRate: expected 30, 60, 90 or 120"},
      {R"({"modules": [7]})", "modules.json: modules[0]: expected an object or null, found number"},
      {R"({"module": []})", "modules.json: module: is not a known field"},
      // Read as every content file is: the place of a syntax error, a key given twice.
      {"{\"modules\": [\n  {\"module\": \"Tween\",}]}", "modules.json: is not valid JSON at line 2, column 22"},
      {R"({"modules": [{"module": "Tween", "module": "Haptic"}]})",
       "modules.json: modules[0].module: is given twice in one object"},
      {R"({"modules": [{"module": "Tween", "settings": {"tweensUpdateCount": 1e999}}]})",
       "modules.json: is not valid JSON at line 1, column 68: number overflow"},
      // Without the save or the tween module no level starts, or the loading never ends.
      {R"({"modules": [{"module": "Initializer Settings"}, {"module": "Save Controller"}, {"module": "Audio Controller"}]})",
       "modules.json: modules: lacks the \"Tween\" module: the game needs it"},
      {R"({"modules": [{"module": "Initializer Settings"}, {"module": "Tween"}, {"module": "Audio Controller"}]})",
       "modules.json: modules: lacks the \"Save Controller\" module: the game needs it"},
      {R"({"modules": [{"module": "Initializer Settings"}, {"module": "Save Controller"}, {"module": "Tween"},
                       {"module": "Audio Controller"}, {"module": "Haptic"}, null, {"module": "Haptic"}]})",
       "modules.json: modules[6].module: lists \"Haptic\" a second time: each module appears once"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    ProjectInitSettings settings;
    // One entry is put in beforehand, so the size check at the end shows that a refused list
    // neither clears the record nor adds to it.
    settings.Add(nullptr);
    const auto problems = LoadText(c.text, settings);
    // Ends the test when a bad list is accepted, as front() on an empty vector is undefined.
    ASSERT_FALSE(problems.empty());
    // Each problem text begins with "modules.json", so putting "init/" and the content root in
    // front gives the file's path followed by the message.
    const std::string expected = engine::ContentFile::PathOf(std::string("init/") + c.problem);
    // Compares only the beginning of the first problem, so further detail after the expected text
    // and further problems are allowed.
    EXPECT_EQ(problems.front().substr(0, expected.size()), expected);
    EXPECT_EQ(settings.Modules().size(), 1u) << "a refused list leaves the record as it was";
  }
}

// Screen and frame rate are static state that outlives a test's engine, so both are reset after it
// is torn down.
class ScreenSettingsTest : public testing_support::EngineTest {
 protected:
  void TearDown() override {
    EngineTest::TearDown();
    engine::Screen::Reset();
    engine::FrameRate::Reset();
  }
};

TEST_F(ScreenSettingsTest, TheTargetFrameRateFollowsTheDisplayOnlyWhenAskedAndKnown) {
  struct Case {
    bool automatic;
    engine::RefreshRate display;
    int expected;
  };
  // The display rate is a fraction: 60000/1001 is 59.94, cut to 59, not rounded to 60. A zero
  // denominator must be caught before dividing and falls back to 60.
  const Case cases[] = {
      {true, {120, 1}, 120},       // a 120 Hz screen
      {true, {0, 0}, 60},          // the display does not say: the default
      {true, {120, 0}, 60},        // half a fraction is no rate either
      {true, {60000, 1001}, 59},   // 59.94 Hz: the fraction is dropped
      {false, {120, 1}, 60},       // not following the display
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected);
    engine::Screen::SetRefreshRate(c.display);
    // A new object per case leaves the other fields at their defaults. The engine is shared by the
    // cases, so each one must overwrite the target rate the last one set.
    ScreenSettings settings;
    settings.setFrameRateAutomatically = c.automatic;
    settings.sleepTimeout = 90;
    engine::GameObject& startup = *engine::GameObject::Create("Initializer");
    settings.CreateComponent(startup);
    EXPECT_EQ(engine::FrameRate::Target(), c.expected);
    // The interval follows the whole-number target: for the 59.94 Hz display it is 1/59 s, not
    // 1001/60000 s.
    EXPECT_DOUBLE_EQ(engine::FrameRate::FrameInterval(), 1.0 / c.expected);
    // 90 is not the default, so this holds only if the setting was really passed on to the screen.
    EXPECT_EQ(engine::Screen::SleepTimeout(), 90);
  }
  const ScreenSettings defaults;
  EXPECT_EQ(defaults.sleepTimeout, engine::Screen::NEVER_SLEEP);
  EXPECT_EQ(defaults.batterySaveFrameRate, Brakmor::AllowedFrameRates::Rate30);
}

}  // namespace
}  // namespace startup_test
