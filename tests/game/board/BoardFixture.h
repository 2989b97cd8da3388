/*
 * Gives board tests a stage loader that works on a clean engine, with sounds, vibrations and
 * particles that can be inspected. SetUp brings up the static controllers first, then loads the
 * skins and builds the loader on top of the skins manager; TearDown takes these apart in reverse.
 * A test normally calls LoadAndSettle with its stage, acts on the board, and then reads Confetti,
 * LastSound or vibrations. The controllers and the content root are shared by the whole process,
 * so whatever a test changes there must be reset or put back.
 */
#pragma once
// A fresh engine with what a stage needs: the tween driver, empty pool
// registry, the board's physics layers, default tuning, and the skins of the
// source tree's content loaded into a SkinsManager.
#include <memory>

#include "core/audio/AudioController.h"
#include "core/audio/GameSounds.h"
#include "core/haptic/Haptic.h"
#include "core/particles/ParticlesController.h"
#include "core/pool/PoolManager.h"
#include "core/tween/TweenInitModule.h"
#include "engine/json/ContentFile.h"
#include "engine/objects/GameObject.h"
#include "engine/random/Random.h"
#include "game/GameController.h"
#include "game/GameParticles.h"
#include "game/LevelController.h"
#include "game/board/BoardPhysics.h"
#include "game/board/PlanksSkinsDatabase.h"
#include "game/board/SkinsManager.h"
#include "game/board/StageLoader.h"
#include "support/EngineFixture.h"
#include "support/RecordingHapticWrapper.h"

namespace board_tests {

class BoardTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Brakmor::TweenInitModule().CreateComponent(*engine::GameObject::Create("Tween Driver"));
    Brakmor::PoolManager::Init();
    Brakmor::BoardPhysics::Apply();
    Brakmor::GameController::SetData(Brakmor::GameData());
    Brakmor::LevelController::ResetDestroyedPlanks();
    Brakmor::AudioController::Reset();
    Brakmor::AudioController::Init(&Brakmor::GameSounds::Clips(), 4);
    Brakmor::Haptic::Reset();
    Brakmor::Haptic::SetWrapper(std::make_unique<testing_support::RecordingHapticWrapper>(vibrations));
    Brakmor::Haptic::Init();
    // Cleared after Init, so a test starts from an empty list even if the set-up itself recorded
    // something.
    vibrations.clear();
    auto& particles = engine::GameObject::Create("Particles")->AddComponent<Brakmor::ParticlesController>();
    Brakmor::GameParticles::AddTo(particles);
    particles.Init();
    // A fixed seed makes random draws repeat from run to run. Seeding after the particles are set
    // up keeps any draws made there from shifting the sequence.
    engine::Random::Seed(7);
    // Saved before anything below can fail, so TearDown has the right root to restore even when
    // the skins do not load.
    savedRoot = engine::ContentFile::Root();
    engine::ContentFile::SetRoot(SCREWBOARD_SOURCE_CONTENT_DIR);
    const auto problems = Brakmor::PlanksSkinsDatabase::Load(skins);
    // A failure leaves SetUp at this point with skinsManager and loader still null, which is why
    // TearDown tests loader before using it. The message is evaluated only on failure, so front()
    // is not called on an empty list.
    ASSERT_TRUE(problems.empty()) << problems.front();
    skinsManager = std::make_unique<Brakmor::SkinsManager>();
    skinsManager->LoadSkin(skins.GetSkinData(0)->PlanksSkinData());
    loader = std::make_unique<Brakmor::StageLoader>(*skinsManager);
  }
  void TearDown() override {
    if (loader) loader->UnloadStage(false);
    // The loader was built on *skinsManager, so it has to go first. The stage is unloaded before
    // that, while the engine is still up.
    loader.reset();
    skinsManager.reset();
    engine::ContentFile::SetRoot(savedRoot);
    EngineTest::TearDown();
    Brakmor::AudioController::Reset();
    Brakmor::Haptic::Reset();
  }

  // The confetti effects playing now.
  static std::vector<const Brakmor::ParticleCase*> Confetti() {
    std::vector<const Brakmor::ParticleCase*> out;
    for (const Brakmor::ParticleCase* c : Brakmor::ParticlesController::ActiveParticles()) {
      if (c->Name() == Brakmor::GameParticles::CONFETTI) out.push_back(c);
    }
    return out;
  }

  // The clip name of the last sound started; empty before the first.
  static std::string LastSound() {
    const auto& started = Brakmor::AudioController::StartedSounds();
    return started.empty() ? std::string() : started.back();
  }

  // Builds the stage and runs past the 0.2 s physics hold.
  void LoadAndSettle(Brakmor::StageData& stage, int frames = 15) {
    loader->LoadStage(stage);
    Frames(frames);
  }

  std::vector<std::string> vibrations;
  Brakmor::PlanksSkinsDatabase skins;
  std::unique_ptr<Brakmor::SkinsManager> skinsManager;
  std::unique_ptr<Brakmor::StageLoader> loader;
  std::string savedRoot;
};

}  // namespace board_tests
