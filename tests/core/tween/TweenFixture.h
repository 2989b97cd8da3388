#pragma once
// A fresh engine with the tween driver set up as the start-up module does.
#include "core/tween/Tween.h"
#include "core/tween/TweenInitModule.h"
#include "engine/objects/GameObject.h"
#include "support/EngineFixture.h"

namespace tween_tests {

class TweenTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    driverObject = engine::GameObject::Create("Tween Driver");
    settings.CreateComponent(*driverObject);
  }

  Brakmor::TweenInitModule settings;
  engine::GameObject* driverObject = nullptr;
};

}  // namespace tween_tests
