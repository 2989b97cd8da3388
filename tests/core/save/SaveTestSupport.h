#pragma once
// A fresh engine and an empty data directory for each save test, and a few
// save records shaped like the game's.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <tuple>
#include <unistd.h>

#include "core/save/ISaveObject.h"
#include "core/save/SaveController.h"
#include "engine/io/FileWriter.h"
#include "engine/platform/DataDirectory.h"
#include "support/EngineFixture.h"

namespace save_test {

// Shaped like the level progress record: -1 is its one non-zero default.
struct LevelRecord : Brakmor::ISaveObject {
  int MaxReachedLevelIndex = 0;
  int RealLevelIndex = 0;
  int DisplayLevelIndex = 0;
  bool IsPlayingRandomLevel = false;
  int LastPlayerLevelIndex = -1;
  static constexpr auto Fields() {
    return std::tuple{engine::Field("MaxReachedLevelIndex", &LevelRecord::MaxReachedLevelIndex),
                      engine::Field("RealLevelIndex", &LevelRecord::RealLevelIndex),
                      engine::Field("DisplayLevelIndex", &LevelRecord::DisplayLevelIndex),
                      engine::Field("IsPlayingRandomLevel", &LevelRecord::IsPlayingRandomLevel),
                      engine::Field("LastPlayerLevelIndex", &LevelRecord::LastPlayerLevelIndex)};
  }
};

// Keeps a live counter that it copies into its stored field on Flush.
struct CoinsRecord : Brakmor::ISaveObject {
  int amount = 0;
  int live = 0;
  void Flush() override { amount = live; }
  static constexpr auto Fields() { return std::tuple{engine::Field("amount", &CoinsRecord::amount)}; }
};

inline std::string ReadBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void WriteBytes(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

class SaveTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    dir = std::filesystem::temp_directory_path() /
          ("sb-save-" + std::string(info->test_suite_name()) + "-" + info->name() + "-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    engine::DataDirectory::Set(dir.string());
    Brakmor::SaveController::Reset();
  }
  void TearDown() override {
    engine::FileWriter::Flush();
    Brakmor::SaveController::Reset();
    EngineTest::TearDown();
    std::filesystem::remove_all(dir);
  }

  std::filesystem::path SavePath() const { return dir / "save"; }
  // The game's start: the save module's call.
  void Start(float autoSaveDelay = 0.0f) { Brakmor::SaveController::Init(autoSaveDelay, false, -1.0f); }

  std::filesystem::path dir;
};

}  // namespace save_test
