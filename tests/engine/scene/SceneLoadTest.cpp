/*
 * Exercises loading a scene by its place in the build order. Each entry there holds a name, a
 * preparation step and a function that fills the scene, and a load passes from preparation, at
 * progress 0.9, to activation at 1.0 inside a later frame. The handle given back can hold
 * activation off between the two. The cases cover preparation on a worker thread, preparation
 * inside the call itself, and an index with no entry.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "engine/objects/GameObject.h"
#include "engine/scene/Scene.h"
#include "support/EngineFixture.h"

namespace {

using testing_support::EngineTest;

using SceneLoadTest = EngineTest;

TEST_F(SceneLoadTest, BackgroundLoadWaitsForActivation) {
  // Atomic because the worker thread writes it while this thread goes on.
  std::atomic<bool> prepared{false};
  engine->SetBuildOrder({{"Start", {}, {}},
                         {"Game", [&] { prepared = true; }, [](engine::Scene&) { engine::GameObject::Create("board"); }}});
  std::shared_ptr<engine::SceneLoad> load = engine->LoadSceneAsync(1);
  ASSERT_NE(load, nullptr);
  // Set before the first frame, so no frame can activate the scene while the loop waits.
  load->SetAllowSceneActivation(false);
  // The preparation runs on a worker thread: give it real time.
  for (int i = 0; i < 5000 && load->Progress() < 0.9f; ++i) {
    engine->Frame(0.01f);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  EXPECT_TRUE(prepared);
  EXPECT_FLOAT_EQ(load->Progress(), 0.9f);
  engine->Frame(0.01f);
  EXPECT_FALSE(load->IsDone());
  EXPECT_NE(engine->ActiveScene().Name(), "Game");

  load->SetAllowSceneActivation(true);
  engine->Frame(0.01f);
  EXPECT_TRUE(load->IsDone());
  EXPECT_FLOAT_EQ(load->Progress(), 1.0f);
  EXPECT_EQ(engine->ActiveScene().Name(), "Game");
  EXPECT_EQ(engine->ActiveScene().BuildIndex(), 1);
  EXPECT_EQ(engine->LoadedSceneCount(), 1);
}

TEST_F(SceneLoadTest, AnIndexOutsideTheBuildOrderIsRefused) {
  engine->SetBuildOrder({{"Start", {}, {}}});
  EXPECT_EQ(engine->LoadSceneAsync(3), nullptr);
  engine->Frame(0.01f);
  EXPECT_EQ(engine->ActiveScene().Name(), "Default");
}

}  // namespace

namespace {

TEST_F(SceneLoadTest, WithoutBackgroundLoadingTheSceneIsPreparedAtOnce) {
  bool prepared = false;
  engine->SetBuildOrder({{"Start", {}, {}}, {"Game", [&] { prepared = true; }, {}}});
  engine->SetLoadsInBackground(false);
  std::shared_ptr<engine::SceneLoad> load = engine->LoadSceneAsync(1);
  // Checked before any frame, so the preparation must have run inside LoadSceneAsync.
  EXPECT_TRUE(prepared);
  EXPECT_FLOAT_EQ(load->Progress(), 0.9f);
  load->SetAllowSceneActivation(false);
  engine->Frame(0.01f);
  EXPECT_FALSE(load->IsDone());  // activation is still held back
  load->SetAllowSceneActivation(true);
  engine->Frame(0.01f);
  EXPECT_TRUE(load->IsDone());
}

}  // namespace
