#pragma once
// A fresh engine, data directory and screen per test, a build order of the
// start-up scene and a small game scene whose background preparation is held
// until the test lets it finish, and probes that record when things happen.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <memory>
#include <thread>
#include <unistd.h>

#include "core/init/GameLoading.h"
#include "core/init/Initializer.h"
#include "core/init/InitializerInitModule.h"
#include "core/init/LoadingGraphics.h"
#include "core/init/ProjectInitSettings.h"
#include "core/init/StartupScene.h"
#include "core/save/SaveController.h"
#include "core/save/SaveInitModule.h"
#include "core/tween/TweenInitModule.h"
#include "engine/io/FileWriter.h"
#include "engine/json/ContentFile.h"
#include "engine/objects/GameObject.h"
#include "engine/platform/DataDirectory.h"
#include "engine/platform/FrameRate.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "support/EngineFixture.h"

namespace startup_test {

// What the game scene saw.
struct GameSceneProbe {
  int buildCount = 0;
  float builtAt = -1.0f;          // real time
  bool saveLoadedAtBuild = false;
  float readyDue = 0.0f;          // marks itself ready once real time reaches this
  bool marksReady = true;
  float markedAt = -1.0f;
};

// The game scene's controller: tells the loading screen it may hide on its
// first frame, or later when the probe says so.
class ReadyWhenDue final : public engine::Component {
 public:
  explicit ReadyWhenDue(GameSceneProbe& probe) : probe(probe) {}

 protected:
  void Start() override { MarkIfDue(); }
  void Update() override { MarkIfDue(); }

 private:
  void MarkIfDue() {
    const float now = engine::Time::RealtimeSinceStartup();
    if (!probe.marksReady || probe.markedAt >= 0.0f || now < probe.readyDue) return;
    probe.markedAt = now;
    Brakmor::GameLoading::MarkAsReadyToHide();
  }
  GameSceneProbe& probe;
};

// Counts its runs, to see which start-up ran the modules.
struct CountingModule final : Brakmor::InitModule {
  explicit CountingModule(int& runs) : runs(runs) {}
  std::string_view ModuleName() const override { return "Counting"; }
  void CreateComponent(engine::GameObject&) const override { ++runs; }
  int& runs;
};

class StartupTest : public testing_support::EngineTest {
 protected:
  static constexpr float DT = 0.05f;

  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    dir = std::filesystem::temp_directory_path() /
          ("sb-init-" + std::string(info->test_suite_name()) + "-" + info->name() + "-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    engine::DataDirectory::Set(dir.string());
    engine::ContentFile::SetRoot(SCREWBOARD_SOURCE_CONTENT_DIR);
    engine::Screen::Reset();
    engine::FrameRate::Reset();
    Brakmor::SaveController::Reset();
    Brakmor::GameLoading::Reset();
    gate = std::make_shared<std::atomic<bool>>(false);
    probe = GameSceneProbe{};
    EngineTest::SetUp();
  }

  void TearDown() override {
    gate->store(true);  // a held load must end before the engine joins it
    engine::FileWriter::Flush();
    EngineTest::TearDown();
    Brakmor::GameLoading::Reset();
    Brakmor::SaveController::Reset();
    engine::Screen::Reset();
    engine::FrameRate::Reset();
    std::filesystem::remove_all(dir);
  }

  // Save, tweens and the initializer settings, as the shipped list has them.
  static std::shared_ptr<Brakmor::ProjectInitSettings> CoreSettings(bool manualControlMode) {
    auto settings = std::make_shared<Brakmor::ProjectInitSettings>();
    settings->Add(std::make_unique<Brakmor::SaveInitModule>());
    settings->Add(std::make_unique<Brakmor::TweenInitModule>());
    auto initializer = std::make_unique<Brakmor::InitializerInitModule>();
    initializer->manualControlMode = manualControlMode;
    settings->Add(std::move(initializer));
    return settings;
  }

  // The start-up scene and the game scene, whose preparation takes until
  // real time reaches `gameSceneLoadTime`; then the start-up scene loads.
  void Boot(std::shared_ptr<const Brakmor::ProjectInitSettings> settings, bool withGameScene = true) {
    std::vector<engine::SceneDefinition> order{Brakmor::StartupScene::Definition(std::move(settings))};
    if (!withGameScene) gate->store(true);
    if (withGameScene) {
      auto held = gate;
      order.push_back({"Game",
                       [held] {
                         while (!held->load()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
                       },
                       [this](engine::Scene&) {
                         ++probe.buildCount;
                         probe.builtAt = engine::Time::RealtimeSinceStartup();
                         probe.saveLoadedAtBuild = Brakmor::SaveController::IsSaveLoaded();
                         engine::GameObject::Create("Game Controller")->AddComponent<ReadyWhenDue>(probe);
                       }});
    }
    engine->SetBuildOrder(std::move(order));
    engine->LoadScene(Brakmor::StartupScene::BUILD_INDEX);
  }

  // One frame; once its real time has reached the load time, the held
  // preparation is let go and waited for, so activation timing does not
  // depend on the worker thread's speed.
  void Step() {
    engine->Frame(DT);
    if (gate->load() || engine::Time::RealtimeSinceStartup() < gameSceneLoadTime) return;
    gate->store(true);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (std::chrono::steady_clock::now() < deadline) {
      auto load = Brakmor::GameLoading::LoadingOperation();
      if (load && load->Progress() >= 0.9f) break;
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // The flag that lets the engine take the scene is set just after progress.
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }

  void StepUntil(float realtime) {
    while (engine::Time::RealtimeSinceStartup() + DT * 0.5f < realtime) Step();
  }

  std::filesystem::path dir;
  std::shared_ptr<std::atomic<bool>> gate = std::make_shared<std::atomic<bool>>(false);
  float gameSceneLoadTime = 0.3f;
  GameSceneProbe probe;
};

}  // namespace startup_test
