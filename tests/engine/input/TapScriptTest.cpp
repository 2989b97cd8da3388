/*
 * Checks the parser that turns a text of timed taps into a list of records. Parse takes the whole
 * text, one tap to a line, and returns a script holding either the taps or an error. The word
 * after the frame number picks the kind of tap, and with it which fields of the record are filled;
 * plain numbers there mean a screen position.
 */
#include <gtest/gtest.h>

#include <string>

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

// A name may hold spaces, so it runs to the comment or the line's end, and the blanks before the
// comment are dropped: "Next Button   # ..." gives "Next Button". Lines are counted from 1.
TEST(TapScriptTest, ButtonTapsTakeTheRestOfTheLineAsTheName) {
  const TapScript script = TapScript::Parse(
      "200 button Next Button   # on the complete page\n"
      "210 button Play\n");
  ASSERT_EQ(script.error, "");
  ASSERT_EQ(script.taps.size(), 2u);
  EXPECT_EQ(script.taps[0].space, ScriptedTap::Space::Button);
  EXPECT_EQ(script.taps[0].button, "Next Button");
  EXPECT_EQ(script.taps[0].line, 1);
  EXPECT_EQ(script.taps[1].button, "Play");
  EXPECT_EQ(script.taps[1].frame, 210);
}

TEST(TapScriptTest, DragsGiveBothEndsAndTheirLength) {
  const TapScript script = TapScript::Parse("120 drag 270 300 270.5 700 12  # pull the map down\n");
  ASSERT_EQ(script.error, "");
  ASSERT_EQ(script.taps.size(), 1u);
  const ScriptedTap& drag = script.taps[0];
  EXPECT_EQ(drag.space, ScriptedTap::Space::Drag);
  EXPECT_EQ(drag.frame, 120);
  EXPECT_FLOAT_EQ(drag.x, 270.0f);
  EXPECT_FLOAT_EQ(drag.y, 300.0f);
  EXPECT_FLOAT_EQ(drag.toX, 270.5f);
  EXPECT_FLOAT_EQ(drag.toY, 700.0f);
  EXPECT_EQ(drag.frames, 12);
}

TEST(TapScriptTest, AMalformedLineRefusesTheScriptWithItsLineNumber) {
  // The general message is for lines that match no form. Once button or drag is recognised, the
  // message names that form alone, as "10 drag 1 2 3 4" shows with its last number absent.
  const std::string expected =
      "line 1: expected \"FRAME X Y\", \"FRAME world X Y\", \"FRAME button NAME\" or \"FRAME drag X0 Y0 X1 Y1 FRAMES\"";
  const struct {
    const char* text;
    std::string error;
  } cases[] = {
      {"10 1 2\n11 one 2\n", "line 2: X and Y must be numbers"},
      {"-1 1 2\n", "line 1: the frame must be a whole number from 0 up"},
      {"1.5 1 2\n", "line 1: the frame must be a whole number from 0 up"},
      {"10 1\n", expected},
      {"10 screen 1 2\n", expected},
      {"\n\n10 1 2 3 4\n", "line 3: expected \"FRAME X Y\", \"FRAME world X Y\", \"FRAME button NAME\" or \"FRAME drag X0 Y0 X1 Y1 FRAMES\""},
      {"10 nan 2\n", "line 1: X and Y must be numbers"},
      {"10 button\n", "line 1: expected \"FRAME button NAME\""},
      {"x button Play\n", "line 1: the frame must be a whole number from 0 up"},
      {"10 drag 1 2 3 4\n", "line 1: expected \"FRAME drag X0 Y0 X1 Y1 FRAMES\""},
      {"10 drag 1 2 3 y 5\n", "line 1: X0, Y0, X1 and Y1 must be numbers"},
      {"10 drag 1 2 3 4 0\n", "line 1: FRAMES must be a whole number from 1 up"},
      {"10 drag 1 2 3 4 2.5\n", "line 1: FRAMES must be a whole number from 1 up"},
  };
  for (const auto& c : cases) {
    const TapScript script = TapScript::Parse(c.text);
    EXPECT_EQ(script.error, c.error) << c.text;
    EXPECT_TRUE(script.taps.empty());
  }
}

}  // namespace
