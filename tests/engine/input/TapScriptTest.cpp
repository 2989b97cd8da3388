#include <gtest/gtest.h>

#include "engine/input/TapScript.h"

namespace {

using engine::ScriptedTap;
using engine::TapScript;

TEST(TapScriptTest, ReadsScreenAndWorldTapsAndSkipsComments) {
  const TapScript script = TapScript::Parse(
      "# select the screw, then the hole\n"
      "30 270 800\n"
      "\n"
      "  45 world -1.5 2   # the first board hole\n");
  ASSERT_EQ(script.error, "");
  ASSERT_EQ(script.taps.size(), 2u);
  EXPECT_EQ(script.taps[0].frame, 30);
  EXPECT_EQ(script.taps[0].space, ScriptedTap::Space::Screen);
  EXPECT_FLOAT_EQ(script.taps[0].y, 800.0f);
  EXPECT_EQ(script.taps[1].space, ScriptedTap::Space::World);
  EXPECT_FLOAT_EQ(script.taps[1].x, -1.5f);
}

TEST(TapScriptTest, AMalformedLineRefusesTheScriptWithItsLineNumber) {
  const struct {
    const char* text;
    const char* error;
  } cases[] = {
      {"10 1 2\n11 one 2\n", "line 2: X and Y must be numbers"},
      {"-1 1 2\n", "line 1: the frame must be a whole number from 0 up"},
      {"1.5 1 2\n", "line 1: the frame must be a whole number from 0 up"},
      {"10 1\n", "line 1: expected \"FRAME X Y\" or \"FRAME world X Y\""},
      {"10 screen 1 2\n", "line 1: expected \"FRAME X Y\" or \"FRAME world X Y\""},
      {"\n\n10 1 2 3 4\n", "line 3: expected \"FRAME X Y\" or \"FRAME world X Y\""},
      {"10 nan 2\n", "line 1: X and Y must be numbers"},
  };
  for (const auto& c : cases) {
    const TapScript script = TapScript::Parse(c.text);
    EXPECT_EQ(script.error, c.error) << c.text;
    EXPECT_TRUE(script.taps.empty());
  }
}

}  // namespace
