/*
 * Stores preferences in a temporary folder and loads them again to stand in for a restart.
 * Preferences keeps its values behind static calls, so each test starts with Load on a fresh
 * folder. Flush comes between setting and reloading, so that pending writes have reached the disk.
 * The last test checks the file writer underneath.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/io/FileWriter.h"
#include "engine/prefs/Preferences.h"
#include "support/TempDir.h"

namespace {

using engine::Preferences;

TEST(PreferencesTest, ValuesSurviveARestart) {
  testing_support::TempDir dir;
  Preferences::Load(dir.Path());
  EXPECT_FALSE(Preferences::HasKey("CameraScalerWidth"));
  EXPECT_FLOAT_EQ(Preferences::GetFloat("CameraScalerWidth", 4.5f), 4.5f);
  Preferences::SetFloat("CameraScalerWidth", 6.25f);
  Preferences::SetInt("FIRST_LAUNCH", 1);
  Preferences::SetString("name", "quote \" and ü");
  engine::FileWriter::Flush();

  Preferences::Load(dir.Path());  // as the next run would
  // 6.25 is exact in binary, so the trip through text has nothing to round.
  EXPECT_FLOAT_EQ(Preferences::GetFloat("CameraScalerWidth"), 6.25f);
  EXPECT_EQ(Preferences::GetInt("FIRST_LAUNCH"), 1);
  EXPECT_EQ(Preferences::GetString("name"), "quote \" and ü");
  // A key read as another type answers the fallback rather than a guess.
  EXPECT_EQ(Preferences::GetInt("CameraScalerWidth", -1), -1);

  Preferences::DeleteKey("FIRST_LAUNCH");
  engine::FileWriter::Flush();
  Preferences::Load(dir.Path());
  EXPECT_FALSE(Preferences::HasKey("FIRST_LAUNCH"));
}

TEST(PreferencesTest, AnUnreadableFileStartsEmpty) {
  testing_support::TempDir dir;
  std::ofstream(dir.File(Preferences::FILE_NAME)) << "{ not json";
  Preferences::Load(dir.Path());
  EXPECT_FALSE(Preferences::HasKey("anything"));
  // The broken file must not block later writes: the new value replaces it and survives the next
  // load.
  Preferences::SetInt("a", 3);
  engine::FileWriter::Flush();
  Preferences::Load(dir.Path());
  EXPECT_EQ(Preferences::GetInt("a"), 3);
}

TEST(PreferencesTest, ValuesOutsideTheirTypeAndDeeplyNestedFilesGiveTheFallback) {
  testing_support::TempDir dir;
  std::ofstream(dir.File(Preferences::FILE_NAME))
      << R"({"big":{"f":1e300,"i":4294967296},"neg":{"i":-2147483649},"ok":{"f":0.5,"i":-7}})";
  // 1e300 is past the largest float. 4294967296 is 2^32 and would wrap to 0 in 32 bits, and
  // -2147483649 is one below the smallest int and would wrap to 2147483647.
  Preferences::Load(dir.Path());
  EXPECT_EQ(Preferences::GetFloat("big", 2.0f), 2.0f);
  EXPECT_EQ(Preferences::GetInt("big", 3), 3);
  EXPECT_EQ(Preferences::GetInt("neg", 3), 3);
  EXPECT_EQ(Preferences::GetFloat("ok"), 0.5f);
  EXPECT_EQ(Preferences::GetInt("ok"), -7);

  // Reopening the stream truncates the earlier text. A parser that recursed through 100000 levels
  // could exhaust the stack, so the test has to end normally as well as find no key.
  std::ofstream(dir.File(Preferences::FILE_NAME)) << R"({"deep":)" << std::string(100000, '[') << std::string(100000, ']') << "}";
  Preferences::Load(dir.Path());
  EXPECT_FALSE(Preferences::HasKey("deep"));
}

TEST(FileWriterTest, AFailedWriteLeavesTheOldFileAndReportsTheError) {
  testing_support::TempDir dir;
  const std::string path = dir.File("save");
  // WriteNow answers with an empty string on success and with the error's text otherwise.
  EXPECT_EQ(engine::FileWriter::WriteNow(path, "old"), "");
  // A folder where the temporary file should go makes the write fail.
  std::filesystem::create_directory(path + ".tmp");
  EXPECT_NE(engine::FileWriter::WriteNow(path, "new"), "");
  std::ifstream in(path);
  // The extra parentheses keep this from being parsed as a function declaration.
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(text, "old");
}

}  // namespace
