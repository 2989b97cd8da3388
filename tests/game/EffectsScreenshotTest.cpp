// The game's particle effects over a real level, drawn headless at
// 1080 x 1920 into PNGs (named by the test, in SCREWBOARD_EFFECT_SHOTS or
// the temporary folder), each checked for the effect's colours on screen.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "core/particles/ParticlesController.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SoftwareBackend.h"
#include "game/GameParticles.h"
#include "support/GameSceneFixture.h"
#include "support/ShotPath.h"

namespace {

using Brakmor::GameParticles;
using Brakmor::ParticleCase;
using Brakmor::ParticlesController;

// Each test reads an effect's colours, sets the effect off over level 0, then has Shoot count the
// matching pixels in one drawn frame.
class EffectsScreenshotTest : public testing_support::GameSceneTest {
 protected:
  void SetUp() override {
    GameSceneTest::SetUp();
    Build();
    StartLevel(0);
  }
  void TearDown() override {
    // The renderer was built on the engine, so it must go before the base class tears down.
    renderer.reset();
    GameSceneTest::TearDown();
  }

  // Draws one frame `frames` frames on and answers how many of its pixels
  // have one of `colours`.
  int Shoot(int frames, const std::vector<engine::Color>& colours) {
    // Only the last frame is drawn: Shoot(20) runs 19 frames without a renderer, then makes one
    // and draws the 20th. `frames` must be at least 1.
    Frames(frames - 1);
    renderer = std::make_unique<engine::RenderSystem>(*engine, std::make_unique<engine::SoftwareBackend>(1080, 1920));
    Frames(1);
    const std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    EXPECT_TRUE(renderer->SaveScreenshot(testing_support::ShotPath("SCREWBOARD_EFFECT_SHOTS", name + ".png")));
    const engine::PixelBuffer& frame = *renderer->Backend().LastFrame();
    int count = 0;
    // Every second pixel in both directions is sampled, one in four, so a count of 300 stands for
    // roughly 1200 pixels on screen.
    for (int y = 0; y < frame.Height(); y += 2) {
      for (int x = 0; x < frame.Width(); x += 2) {
        const engine::Color p = frame.PixelAt(x, y);
        for (const engine::Color& c : colours) {
          // 0.01 is about two and a half steps of an 8-bit channel, so particles blended well away
          // from their own colour don't count. Alpha is not compared.
          if (std::fabs(p.r - c.r) < 0.01f && std::fabs(p.g - c.g) < 0.01f && std::fabs(p.b - c.b) < 0.01f) {
            ++count;
            // A pixel close to two of the colours still counts once.
            break;
          }
        }
      }
    }
    return count;
  }
  static std::vector<engine::Color> Colours(const char* effect) {
    ParticleCase* playing = ParticlesController::PlayParticle(effect, 10.0f);  // a copy to read, never started
    // The colours are copied out before the effect is disabled, so the result doesn't depend on it
    // afterwards.
    const std::vector<engine::Color> colours = playing->ParticleSystem()->settings.colors;
    playing->ForceDisable(engine::ParticleSystemStopBehavior::StopEmittingAndClear);
    return colours;
  }

  std::unique_ptr<engine::RenderSystem> renderer;
};

TEST_F(EffectsScreenshotTest, plank_burst) {
  const auto colours = Colours(GameParticles::CONFETTI);
  Brakmor::PlankBehavior& plank = *Loader().Planks()[0];
  // No effect is played by hand here: discarding the plank with true has to set off the confetti
  // itself.
  plank.Discard(true);
  EXPECT_GT(Shoot(20, colours), 300);
}

TEST_F(EffectsScreenshotTest, destroy_plank_booster) {
  const auto colours = Colours(GameParticles::DESTROY_PLANK);
  Brakmor::PlankBehavior& plank = *Loader().Planks()[0];
  // Played before the discard, so the position and rotation are read while the plank is still in
  // place.
  ParticlesController::PlayParticle(GameParticles::DESTROY_PLANK)
      ->SetPosition(plank.Position())
      .SetRotation(plank.GetTransform().Rotation());
  plank.Discard(false);  // the booster takes the plank away (uncounted here, so the stage stays)
  EXPECT_GT(Shoot(8, colours), 200);
}

TEST_F(EffectsScreenshotTest, extra_hole_booster) {
  const auto colours = Colours(GameParticles::EXTRA_HOLE);
  // A fixed point on the board, since this effect belongs to no plank or screw.
  ParticlesController::PlayParticle(GameParticles::EXTRA_HOLE)->SetPosition({2.0f, 3.0f, 0.9f});
  EXPECT_GT(Shoot(6, colours), 50);
}

TEST_F(EffectsScreenshotTest, remove_screw_booster) {
  const auto colours = Colours(GameParticles::REMOVE_SCREW);
  const Brakmor::ScrewBehavior& screw = *Loader().Screws()[0];
  // The screw only lends its position and stays in the level; just the effect is under test.
  ParticlesController::PlayParticle(GameParticles::REMOVE_SCREW)->SetPosition(screw.Position());
  EXPECT_GT(Shoot(6, colours), 50);
}

TEST_F(EffectsScreenshotTest, tutorial_complete) {
  const auto colours = Colours(GameParticles::TUTORIAL_COMPLETE);
  ParticlesController::PlayParticle(GameParticles::TUTORIAL_COMPLETE)->SetPosition({0.0f, -3.0f, 0.0f});
  EXPECT_GT(Shoot(15, colours), 100);
}

}  // namespace
