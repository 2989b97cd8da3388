/*
 * Checks that an orthographic camera is enlarged on a narrow screen and left alone on a wide one.
 * Each test sets the screen size before calling ScaledCamera and runs no frame afterwards, so the
 * scaling must be done by the time that call returns.
 */
#include <gtest/gtest.h>

#include "engine/io/FileWriter.h"
#include "engine/objects/GameObject.h"
#include "engine/prefs/Preferences.h"
#include "engine/render/Camera.h"
#include "engine/platform/Screen.h"
#include "game/CameraScaler.h"
#include "support/EngineFixture.h"
#include "support/TempDir.h"

namespace {

class CameraScalerTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::Preferences::Load(folder.Path());
  }
  void TearDown() override {
    // Pending writes finish while the temporary folder still exists; it goes with the fixture,
    // after this.
    engine::FileWriter::Flush();
    EngineTest::TearDown();
  }

  engine::Camera& ScaledCamera(float size) {
    engine::GameObject& o = *engine::GameObject::Create("camera");
    // Inactive during assembly, so the components start with the size already set.
    o.SetActive(false);
    auto& camera = o.AddComponent<engine::Camera>();
    camera.SetOrthographicSize(size);
    o.AddComponent<Brakmor::CameraScaler>();
    o.SetActive(true);
    return camera;
  }

  testing_support::TempDir folder;  // a fresh one per test: test programs run side by side
};

TEST_F(CameraScalerTest, NarrowScreenEnlargesTheCameraToShowTheMinimumWidth) {
  engine::Screen::SetSize(900, 1000);  // aspect 0.9: half-width 0.9 × 5 = 4.5
  engine::Camera& camera = ScaledCamera(5.0f);
  EXPECT_FLOAT_EQ(camera.OrthographicSize(), 5.0f * 6.0f / 4.5f);
  EXPECT_FLOAT_EQ(camera.Aspect() * camera.OrthographicSize(), 6.0f);
  // The stored value is the half-width before enlarging, 4.5 and not 6.
  EXPECT_FLOAT_EQ(engine::Preferences::GetFloat("CameraScalerWidth"), 4.5f);
}

TEST_F(CameraScalerTest, WideEnoughScreenKeepsTheSize) {
  engine::Screen::SetSize(1600, 1000);  // half-width 8
  engine::Camera& camera = ScaledCamera(5.0f);
  EXPECT_FLOAT_EQ(camera.OrthographicSize(), 5.0f);
  EXPECT_FLOAT_EQ(engine::Preferences::GetFloat("CameraScalerWidth"), 8.0f);
}

}  // namespace
