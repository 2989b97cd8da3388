/*
 * Checks what pointer state a frame shows after events are queued. Queue and QueueTap only store
 * events; the next frame takes them in, and the static queries then describe that frame. Down and
 * Up last one frame, while Held stays true from the press until the release.
 */
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "support/EngineFixture.h"

namespace {

using engine::Input;
using engine::PointerEvent;

class InputTest : public testing_support::EngineTest {};

TEST_F(InputTest, PressHoldAndReleaseAreSeenInTheirFrames) {
  Input::Queue({PointerEvent::Type::Down, {10, 20}});
  Frames(1);
  EXPECT_TRUE(Input::PointerDown());
  EXPECT_TRUE(Input::PointerHeld());
  EXPECT_FALSE(Input::PointerUp());
  EXPECT_EQ(Input::PressPosition(), glm::vec2(10, 20));

  Input::Queue({PointerEvent::Type::Move, {30, 40}});
  Frames(1);
  EXPECT_FALSE(Input::PointerDown());
  EXPECT_TRUE(Input::PointerHeld());
  EXPECT_EQ(Input::PointerPosition(), glm::vec2(30, 40));

  Input::Queue({PointerEvent::Type::Up, {31, 41}});
  Frames(1);
  EXPECT_TRUE(Input::PointerUp());
  EXPECT_FALSE(Input::PointerHeld());
  Frames(1);
  EXPECT_FALSE(Input::PointerUp());
  EXPECT_FALSE(Input::PointerDown());
}

TEST_F(InputTest, ScriptedTapIsAPressAndReleaseInOneFrame) {
  Input::QueueTap({100, 200});
  EXPECT_FALSE(Input::PointerDown());  // queued events wait for the next frame
  Frames(1);
  EXPECT_TRUE(Input::PointerDown());
  EXPECT_TRUE(Input::PointerUp());
  // Held describes the end of the frame, so a tap that starts and ends within it reports both
  // edges but no hold.
  EXPECT_FALSE(Input::PointerHeld());
  EXPECT_EQ(Input::PressPosition(), glm::vec2(100, 200));
  ASSERT_EQ(Input::Events().size(), 2u);
  Frames(1);
  EXPECT_FALSE(Input::PointerDown());
  EXPECT_TRUE(Input::Events().empty());
}

TEST_F(InputTest, ANewEngineStartsWithNoPointer) {
  Input::Queue({PointerEvent::Type::Down, {1, 1}});
  Frames(1);
  // The new engine is built before the old one is destroyed, and the press must not survive that
  // overlap in the static Input state.
  engine = std::make_unique<engine::Engine>();
  Frames(1);
  EXPECT_FALSE(Input::PointerHeld());
  EXPECT_FALSE(Input::PointerDown());
}

}  // namespace
