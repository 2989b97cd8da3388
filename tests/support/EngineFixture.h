#pragma once
// A fresh engine for each test, driven frame by frame at a fixed interval.
#include <gtest/gtest.h>

#include <memory>

#include "engine/loop/Engine.h"

namespace testing_support {

class EngineTest : public ::testing::Test {
 protected:
  void SetUp() override { engine = std::make_unique<engine::Engine>(); }
  void TearDown() override { engine.reset(); }

  void Frames(int count, float dt = 1.0f / 60.0f) {
    for (int i = 0; i < count; ++i) engine->Frame(dt);
  }

  std::unique_ptr<engine::Engine> engine;
};

}  // namespace testing_support
