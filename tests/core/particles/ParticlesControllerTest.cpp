/*
 * Checks the life of pooled particle effects: immediate and delayed starts, time limits, forced
 * stops, the return to the pool and refused registrations. The fixture sets up a controller with a
 * short effect, whose copies report to a counting listener, and one whose pieces live 30 s and so
 * do not run out during a test. Tests play through static calls and move time on with `Frames`.
 * The frame counts fit about 60 frames to a second, plus up to seven until a finished or expired
 * effect is noticed.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/common/NameHash.h"
#include "core/particles/ParticleBehaviour.h"
#include "core/particles/ParticlesController.h"
#include "core/pool/PoolManager.h"
#include "core/tween/TweenInitModule.h"
#include "engine/log/LogCapture.h"
#include "engine/objects/GameObject.h"
#include "engine/particles/ParticleSystem.h"
#include "support/EngineFixture.h"

namespace {

using Brakmor::ParticleCase;
using Brakmor::ParticlesController;

// Counts what its copy hears.
class Listener : public engine::Cloneable<Listener, Brakmor::ParticleBehaviour> {
 public:
  void OnParticleActivated() override { ++Activated(); }
  void OnParticleDisabled() override { ++DisabledCount(); }
  // Effects play on clones of the prefab, so the count is static and shared by the clones. It
  // outlives a test, which is why `SetUp` sets it back to zero.
  static int& Activated() {
    static int count = 0;
    return count;
  }
  static int& DisabledCount() {
    static int count = 0;
    return count;
  }
};

// Builds a prefab that emits all its pieces in one burst. Both ends of the lifetime range are
// equal, so the pieces die together and a test can predict the frame. The caller owns the result
// and must keep it for as long as copies may be made from it.
std::unique_ptr<engine::Prefab> Burst(const char* name, int pieces, float lifetime, bool listener = false) {
  auto prefab = std::make_unique<engine::Prefab>(name);
  engine::ParticleSettings& s = prefab->Root().AddComponent<engine::ParticleSystem>().settings;
  s.burst = pieces;
  s.duration = 0.0f;
  s.lifetime = {lifetime, lifetime};
  if (listener) prefab->Root().AddComponent<Listener>();
  return prefab;
}

class ParticlesControllerTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Brakmor::TweenInitModule().CreateComponent(*engine::GameObject::Create("Tween Driver"));
    Brakmor::PoolManager::Init();
    Listener::Activated() = 0;
    Listener::DisabledCount() = 0;
    controller = &engine::GameObject::Create("Particles")->AddComponent<ParticlesController>();
    // Both effects are handed over, with their prefabs, before `Init`; just this one carries the
    // listener.
    controller->AddParticle("Confetti", Burst("Confetti", 20, 0.5f, true));
    controller->AddParticle("Long", Burst("Long", 5, 30.0f));
    controller->Init();
  }
  // The order matters: the controller is destroyed and given a frame to go away while the engine
  // still runs. Only then is the late prefab freed, because the controller was given a bare
  // pointer into it.
  void TearDown() override {
    engine::GameObject::Destroy(&controller->GetGameObject());
    Frames(1);
    later.reset();
    EngineTest::TearDown();
  }

  static std::vector<std::string> ActiveNames() {
    std::vector<std::string> names;
    for (const ParticleCase* c : ParticlesController::ActiveParticles()) names.push_back(c->Name());
    return names;
  }

  // Not owned; it must point to a live component when `TearDown` runs.
  ParticlesController* controller = nullptr;
  std::unique_ptr<engine::Prefab> later;  // an effect registered after Init
};

TEST_F(ParticlesControllerTest, AnEffectStartsAtOnceOrWaitsStoppedForItsDelay) {
  ParticleCase* now = ParticlesController::PlayParticle("Confetti", 0.0f);
  ASSERT_NE(now, nullptr);
  EXPECT_EQ(ActiveNames(), std::vector<std::string>{"Confetti"});
  EXPECT_TRUE(now->ParticleSystem()->IsEmitting());
  EXPECT_EQ(Listener::Activated(), 1);

  // Plays the same effect by hash instead of by name. The first copy is still in use, so the pool
  // has to supply another.
  ParticleCase* later = ParticlesController::PlayParticle(Brakmor::NameHash("Confetti"), 0.5f);
  ASSERT_NE(later, nullptr);
  EXPECT_NE(later->ParticleSystem(), now->ParticleSystem()) << "a second copy from the pool";
  EXPECT_TRUE(later->ParticleSystem()->GetGameObject().ActiveSelf());
  EXPECT_FALSE(later->ParticleSystem()->IsAlive()) << "stopped until its time";
  EXPECT_EQ(ParticlesController::DelayedCount(), 1);
  Frames(1);
  EXPECT_EQ(now->ParticleSystem()->ParticleCount(), 20);
  // Makes 27 frames in all, about 0.45 s, which is short of the 0.5 s delay; the five frames after
  // it pass the mark.
  Frames(26);
  EXPECT_FALSE(later->ParticleSystem()->IsAlive());
  Frames(5);
  EXPECT_EQ(ParticlesController::DelayedCount(), 0);
  EXPECT_TRUE(later->ParticleSystem()->IsAlive());
  // The first effect has had its half second as well, but it still counts as active, since
  // finished effects are taken off the list with a lag of some frames.
  EXPECT_EQ(ActiveNames().size(), 2u);
}

TEST_F(ParticlesControllerTest, ATimeLimitedCaseStopsAtTheFirstCheckAfterItAndIsGivenBackWhenItsPiecesAreGone) {
  ParticleCase* playing = ParticlesController::PlayParticle("Long", 0.0f);
  // The pieces live 30 s, so only this limit can end the effect within the test.
  playing->SetDuration(1.0f);
  engine::ParticleSystem* system = playing->ParticleSystem();
  Frames(60);
  EXPECT_TRUE(system->IsEmitting() || system->ParticleCount() > 0);
  // The limit is not checked on every frame, so a stop may come up to seven frames after the
  // second is over.
  Frames(7);  // the first check past 1 s
  EXPECT_TRUE(playing->IsForceDisabledRequired());
  EXPECT_FALSE(system->IsEmitting());
  EXPECT_EQ(system->ParticleCount(), 5) << "stopping lets the pieces fly on";
  EXPECT_TRUE(system->GetGameObject().ActiveSelf());
  // Given back once they are gone: force them out.
  system->Stop(engine::ParticleSystemStopBehavior::StopEmittingAndClear);
  // With no pieces left, the next check finds the effect finished and returns the copy.
  Frames(7);
  EXPECT_FALSE(system->GetGameObject().ActiveSelf());
  EXPECT_TRUE(ActiveNames().empty());
}

TEST_F(ParticlesControllerTest, FinishedCopiesGoBackToThePoolWithinSevenFramesAndAreReused) {
  int disabled = 0;
  ParticleCase* first = ParticlesController::PlayParticle("Confetti", 0.0f);
  first->Disabled.Add([&] { ++disabled; });
  // Taken while the effect plays; the checks after its return use the system and leave the case
  // alone.
  engine::ParticleSystem* system = first->ParticleSystem();
  Frames(31);  // the pieces live half a second
  EXPECT_EQ(system->ParticleCount(), 0);
  Frames(7);
  EXPECT_TRUE(ActiveNames().empty());
  EXPECT_FALSE(system->GetGameObject().ActiveSelf());
  EXPECT_EQ(disabled, 1);
  EXPECT_EQ(Listener::DisabledCount(), 1);
  // Getting the same system again shows that the pool reused the copy instead of making a new one.
  EXPECT_EQ(ParticlesController::PlayParticle("Confetti", 0.0f)->ParticleSystem(), system);
}

TEST_F(ParticlesControllerTest, ACopyParentedWithSetTargetIsDetachedWhenGivenBack) {
  engine::GameObject& holder = *engine::GameObject::Create("Holder");
  holder.GetTransform().SetPosition({3.0f, 4.0f, 0.0f});
  ParticleCase* playing = ParticlesController::PlayParticle("Confetti", 0.0f);
  playing->SetTarget(holder.GetTransform(), {1.0f, 0.0f, 0.0f});
  engine::Transform& t = playing->ParticleSystem()->GetTransform();
  EXPECT_EQ(t.Parent(), &holder.GetTransform());
  // The offset is added to the holder's position: (3, 4, 0) + (1, 0, 0) = (4, 4, 0).
  EXPECT_EQ(t.Position(), glm::vec3(4.0f, 4.0f, 0.0f));
  // Acts at once, with no frame in between. Were the copy still a child of the holder, destroying
  // the holder would take a pooled object with it.
  playing->DisableCase();
  EXPECT_EQ(t.Parent(), nullptr);
  EXPECT_FALSE(t.GetGameObject().ActiveSelf());
}

TEST_F(ParticlesControllerTest, ForceDisableStopsTheCopyAndTellsAtOnce) {
  ParticleCase* playing = ParticlesController::PlayParticle("Long", 0.0f);
  int disabled = 0;
  playing->Disabled.Add([&] { ++disabled; });
  // The event fires inside this call, whereas the case leaves the active list only at a later
  // check, hence the seven frames below.
  playing->ForceDisable(engine::ParticleSystemStopBehavior::StopEmittingAndClear);
  EXPECT_EQ(disabled, 1);
  EXPECT_TRUE(playing->IsForceDisabledRequired());
  Frames(7);
  EXPECT_TRUE(ActiveNames().empty());
}

TEST_F(ParticlesControllerTest, BadRegistrationsAndMissingEffectsAreLoggedAndRefused) {
  engine::LogCapture log;
  // The prefab is a temporary that dies at the end of this statement, so the refused registration
  // must not keep the pointer.
  EXPECT_EQ(ParticlesController::RegisterParticle("Confetti", &Burst("x", 1, 1.0f)->Root()), -1);
  EXPECT_TRUE(log.Contains("[Particle Controller]: Particle with name Confetti already register!"));
  EXPECT_EQ(ParticlesController::RegisterParticle("", nullptr), -1);
  EXPECT_TRUE(log.Contains("[Particle Controller]: Particle can't be initialized with empty name!"));
  EXPECT_EQ(ParticlesController::RegisterParticle("Sparks", nullptr), -1);
  EXPECT_TRUE(log.ContainsFragment("Particle Sparks has no linked template"));

  EXPECT_EQ(ParticlesController::PlayParticle("Sparks", 0.0f), nullptr);
  EXPECT_TRUE(log.Contains("[Particles System]: Particle with type Sparks is missing!"));
  // The typed 42 selects the overload that takes a hash, and the message then names the hash
  // instead of a name.
  EXPECT_EQ(ParticlesController::PlayParticle(std::int32_t{42}, 0.0f), nullptr);
  EXPECT_TRUE(log.Contains("[Particles System]: Particle with hash 42 is missing!"));
  // The cast selects the overload that takes a `Particle` pointer.
  EXPECT_EQ(ParticlesController::PlayParticle(static_cast<Brakmor::Particle*>(nullptr), 0.0f), nullptr);
  EXPECT_TRUE(
      log.Contains("PlayParticle error: 'particle' cannot be null. Please provide a valid Particle instance."));
  EXPECT_TRUE(ActiveNames().empty());

  // A later registration (a booster's effect) plays like the controller's own.
  later = Burst("Sparks", 3, 1.0f);
  EXPECT_EQ(ParticlesController::RegisterParticle("Sparks", &later->Root()), Brakmor::NameHash("Sparks"));
  EXPECT_NE(ParticlesController::PlayParticle("Sparks", 0.0f), nullptr);
}

TEST_F(ParticlesControllerTest, TheControllerGoingAwayEndsEveryEffectAndEmptiesTheRegistry) {
  ParticlesController::PlayParticle("Confetti", 0.0f);
  ParticlesController::PlayParticle("Long", 2.0f);
  engine::GameObject::Destroy(&controller->GetGameObject());
  Frames(1);
  EXPECT_TRUE(ActiveNames().empty());
  EXPECT_EQ(ParticlesController::DelayedCount(), 0);
  EXPECT_FALSE(ParticlesController::IsRegistered("Confetti"));
  // About 2.5 s, which is past the 2 s delay of the second effect.
  Frames(150);  // the killed delayed start never comes
  EXPECT_TRUE(ActiveNames().empty());
  // `TearDown` destroys the controller's object, so it needs a live one in place of the one
  // destroyed above.
  controller = &engine::GameObject::Create("Particles")->AddComponent<ParticlesController>();
}

}  // namespace
