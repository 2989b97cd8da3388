#pragma once
// A fresh engine with a tween driver and a save in an empty data folder for
// each economy test; Restart() saves, forgets everything and loads again
// from the same folder, as closing and reopening the game does.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>

#include "core/save/SaveController.h"
#include "core/tween/TweenInitModule.h"
#include "economy/CurrenciesController.h"
#include "economy/CurrenciesDatabase.h"
#include "engine/io/FileWriter.h"
#include "engine/json/ContentFile.h"
#include "engine/objects/GameObject.h"
#include "engine/platform/DataDirectory.h"
#include "support/EngineFixture.h"

namespace economy_test {

class EconomyTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    dir = std::filesystem::temp_directory_path() /
          ("sb-economy-" + std::string(info->test_suite_name()) + "-" + info->name() + "-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    engine::DataDirectory::Set(dir.string());
    savedRoot = engine::ContentFile::Root();
    engine::ContentFile::SetRoot(SCREWBOARD_SOURCE_CONTENT_DIR);
    EngineTest::SetUp();
    Brakmor::SaveController::Reset();
    Brakmor::CurrenciesController::Reset();
    StartServices();
  }
  void TearDown() override {
    engine::FileWriter::Flush();
    Brakmor::CurrenciesController::Reset();
    Brakmor::SaveController::Reset();
    EngineTest::TearDown();
    engine::ContentFile::SetRoot(savedRoot);
    std::filesystem::remove_all(dir);
  }

  // The start-up modules: save, tweens, and the shipped currency database.
  void StartServices() {
    Brakmor::SaveController::Init(0.0f, false, -1.0f);
    Brakmor::TweenInitModule().CreateComponent(*engine::GameObject::Create("Tween Driver"));
    database = Brakmor::CurrenciesDatabase{};
    const auto problems = Brakmor::CurrenciesDatabase::Load(database);
    ASSERT_TRUE(problems.empty()) << problems.front();
    Brakmor::CurrenciesController::Init(database);
  }

  // Saves as a loss of focus does, then starts a new run on the same folder.
  void Restart() {
    Brakmor::SaveController::Save(false, false);
    engine::FileWriter::Flush();
    Brakmor::CurrenciesController::Reset();
    Brakmor::SaveController::Reset();
    engine.reset();
    engine = std::make_unique<engine::Engine>();
    StartServices();
  }

  std::filesystem::path dir;
  std::string savedRoot;
  Brakmor::CurrenciesDatabase database;
};

}  // namespace economy_test
