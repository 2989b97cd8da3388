/*
 * Plays particle systems through the engine fixture and checks how many pieces live, which child
 * objects draw them and where they are. Each test fills the settings, calls Play, advances with
 * Frames and then looks at the system's children; Play alone emits nothing until the next step. A
 * system in the world draws through SpriteRenderer children, one below a Canvas through Image
 * children. The expected numbers rest on 60 frames to a second.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/objects/GameObject.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "support/EngineFixture.h"

namespace {

using engine::ParticleSystem;

class ParticleSystemTest : public testing_support::EngineTest {
 protected:
  // Puts a system on a new object of its own and hands it over configured but not yet playing, so
  // a test can still place it or choose when to start.
  ParticleSystem& System(const engine::ParticleSettings& settings) {
    auto& system = engine::GameObject::Create("Effect")->AddComponent<ParticleSystem>();
    system.settings = settings;
    return system;
  }
  // Counts direct children that are switched on and carry a T. Inactive ones are skipped, so the
  // result is the same whether a dead piece is removed or merely hidden.
  template <class T>
  static int ActiveChildrenWith(ParticleSystem& system) {
    int count = 0;
    engine::Transform& t = system.GetTransform();
    for (size_t i = 0; i < t.ChildCount(); ++i) {
      engine::GameObject& child = t.GetChild(i).GetGameObject();
      if (child.ActiveSelf() && child.GetComponent<T>() != nullptr) ++count;
    }
    return count;
  }
};

TEST_F(ParticleSystemTest, ABurstAndARateEmitOverTheDurationAndPiecesDieAtTheEndOfTheirLives) {
  engine::ParticleSettings s;
  s.burst = 10;
  s.rate = 60.0f;
  s.duration = 0.5f;
  // Equal ends of the range give every piece a life of exactly one second, which makes the counts
  // below predictable.
  s.lifetime = {1.0f, 1.0f};
  ParticleSystem& system = System(s);
  system.Play();
  EXPECT_EQ(system.ParticleCount(), 0) << "the burst waits for the next step";
  Frames(1);
  // The burst of 10 plus one piece from the rate, 60 per second times 1/60 s.
  EXPECT_EQ(system.ParticleCount(), 11);
  Frames(29);
  // After half a second the rate has added 30 to the burst of 10. The tolerance of one allows for
  // rounding of the summed frame times.
  EXPECT_NEAR(system.ParticleCount(), 40, 1);
  EXPECT_FALSE(system.IsEmitting());
  // One more second outlasts even the pieces emitted at the very end of the duration.
  Frames(60);
  EXPECT_EQ(system.ParticleCount(), 0);
  EXPECT_FALSE(system.IsAlive());
  EXPECT_EQ(ActiveChildrenWith<engine::SpriteRenderer>(system), 0) << "no piece left drawn";
}

TEST_F(ParticleSystemTest, WorldPiecesAreSpritesThatFallUnderGravityAndNeverExceedTheCap) {
  engine::ParticleSettings s;
  s.burst = 100;
  s.maxParticles = 24;
  s.duration = 0.0f;
  s.speed = {0.0f, 0.0f};
  s.gravity = {0.0f, -10.0f};
  s.sortingOrder = 1234;
  ParticleSystem& system = System(s);
  system.Play();
  system.GetTransform().SetPosition({2.0f, 5.0f, 0.0f});  // placed after playing, as cases are
  Frames(1);
  EXPECT_EQ(system.ParticleCount(), 24);
  Frames(29);
  ASSERT_EQ(ActiveChildrenWith<engine::SpriteRenderer>(system), 24);
  const engine::Transform& piece = system.GetTransform().GetChild(0);
  EXPECT_NEAR(piece.Position().x, 2.0f, 1e-4f);
  // Half a second of fall is 1.25, so the piece should be near 3.75; the bound of 4 leaves room
  // for the error of stepwise integration.
  EXPECT_LT(piece.Position().y, 4.0f);  // about 5 - 10 * 0.5² / 2
  EXPECT_EQ(piece.GetGameObject().GetComponent<engine::SpriteRenderer>()->SortingOrder(), 1234);
  // Moving the system leaves flying pieces where they are.
  system.GetTransform().SetPosition({-20.0f, 0.0f, 0.0f});
  // The pieces are children of the moved transform, yet their world position must hold. It is read
  // after a further step, so nothing is said about the moment between the move and that step.
  Frames(1);
  EXPECT_NEAR(piece.Position().x, 2.0f, 1e-3f);
}

TEST_F(ParticleSystemTest, StoppingEndsEmissionAndClearingHidesEveryPiece) {
  engine::ParticleSettings s;
  s.rate = 100.0f;
  // Far longer than the test runs, so only Stop can have ended the emission.
  s.duration = 10.0f;
  ParticleSystem& system = System(s);
  system.Play();
  Frames(10);
  system.Stop();
  const int flying = system.ParticleCount();
  EXPECT_GT(flying, 0);
  Frames(1);
  // Pieces may die in this frame but none may join; a rate of 100 would otherwise add one or two.
  EXPECT_LE(system.ParticleCount(), flying);
  EXPECT_TRUE(system.IsAlive());
  system.Stop(engine::ParticleSystemStopBehavior::StopEmittingAndClear);
  // Checked without another frame: clearing takes effect within the call.
  EXPECT_FALSE(system.IsAlive());
  EXPECT_EQ(ActiveChildrenWith<engine::SpriteRenderer>(system), 0);
}

TEST_F(ParticleSystemTest, AnInterfaceSystemDrawsItsPiecesAsInterfaceImagesInCanvasUnits) {
  engine::RectTransform& root = engine::RectTransform::Create("Canvas");
  root.GetGameObject().AddComponent<engine::Canvas>();
  engine::RectTransform& effect = engine::RectTransform::Create("Effect", &root);
  auto& system = effect.GetGameObject().AddComponent<ParticleSystem>();
  system.settings.burst = 5;
  system.settings.duration = 0.0f;
  system.settings.gravity = {0.0f, -500.0f};
  system.settings.speed = {0.0f, 0.0f};
  system.settings.colors = {engine::Color(1.0f, 0.0f, 0.0f)};
  system.Play();
  Frames(30);
  ASSERT_EQ(ActiveChildrenWith<engine::Image>(system), 5);
  EXPECT_EQ(ActiveChildrenWith<engine::SpriteRenderer>(system), 0);
  engine::GameObject& piece = effect.GetTransform().GetChild(0).GetGameObject();
  // Gravity counts in canvas units here: 500 * 0.5² / 2 is a fall of about 62 units, safely past
  // 50.
  EXPECT_LT(engine::RectTransform::Of(piece).AnchoredPosition().y, -50.0f);
  EXPECT_FALSE(piece.GetComponent<engine::Image>()->raycastTarget) << "confetti never takes a tap";
  EXPECT_EQ(piece.GetComponent<engine::Image>()->color.r, 1.0f);
}

TEST_F(ParticleSystemTest, TwoSystemsWithTheSameSettingsThrowDifferentPieces) {
  engine::ParticleSettings s;
  s.burst = 3;
  s.duration = 0.0f;
  ParticleSystem& a = System(s);
  ParticleSystem& b = System(s);
  a.Play();
  b.Play();
  Frames(5);
  // Settings, place and timing are equal, so only the systems' own random draws can set the pieces
  // apart.
  EXPECT_NE(a.GetTransform().GetChild(0).Position(), b.GetTransform().GetChild(0).Position());
}

// An emission area puts every piece inside its outline, holes left out, as
// the system is placed and turned, and covers all of it.
TEST_F(ParticleSystemTest, AnEmissionAreaThrowsPiecesFromInsideItsOutlineOnly) {
  engine::ParticleSettings s;
  s.burst = 200;
  s.maxParticles = 200;
  s.duration = 0.0f;
  // Without speed or gravity a piece is still where it was thrown when the first frame ends.
  s.speed = {0.0f, 0.0f};
  s.gravity = {0.0f, 0.0f};
  s.boxSize = {0.2f, 0.2f};  // the area comes first
  // A 4 x 1 bar with a square hole in its right half.
  s.emissionArea = {{{-2.0f, -0.5f}, {2.0f, -0.5f}, {2.0f, 0.5f}, {-2.0f, 0.5f}},
                    {{0.5f, -0.3f}, {1.1f, -0.3f}, {1.1f, 0.3f}, {0.5f, 0.3f}}};
  ParticleSystem& system = System(s);
  engine::Transform& t = system.GetTransform();
  t.SetPosition({3.0f, 1.0f, 0.0f});
  t.SetEulerAngles({0.0f, 0.0f, 90.0f});
  system.Play();
  Frames(1);
  ASSERT_EQ(system.ParticleCount(), 200);
  float lowest = 1e9f;
  float highest = -1e9f;
  for (size_t i = 0; i < t.ChildCount(); ++i) {
    // Undoes the placement: a quarter turn takes local (x, y) to (-y, x), then (3, 1) is added.
    // The bar's corner (2, 0.5) thus lands at (2.5, 3), and the line below turns that back into
    // (2, 0.5).
    const glm::vec3 world = t.GetChild(i).Position();
    // Turned a quarter round: the bar stands upright on (3, 1).
    const glm::vec2 local{world.y - 1.0f, 3.0f - world.x};
    EXPECT_LE(std::fabs(local.x), 2.0f + 1e-4f);
    EXPECT_LE(std::fabs(local.y), 0.5f + 1e-4f);
    EXPECT_FALSE(local.x > 0.5f && local.x < 1.1f && std::fabs(local.y) < 0.3f) << "a piece in the hole";
    lowest = std::min(lowest, local.x);
    highest = std::max(highest, local.x);
  }
  // The bar runs from -2 to 2. With an even spread about one piece in seven falls beyond 1.5 on
  // either side, so 200 pieces practically cannot miss an end, while pieces from the small box
  // could not reach one.
  EXPECT_LT(lowest, -1.5f);
  EXPECT_GT(highest, 1.5f);
}

}  // namespace
