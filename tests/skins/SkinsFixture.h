/*
 * Prepares the ground for skin tests and leaves creating the controller to them. SetUp chooses the
 * data folder and content root, starts the engine, loads the boards and then starts the save; only
 * after that can a test call Start(), and Restart() later if it needs one. The databases are
 * fixture members, so they outlast each engine and serve the controllers on both sides of a
 * restart.
 */
#pragma once
// The shipped board skins and a second, small database of another kind
// under one skins controller, over a save in an empty data folder; Restart()
// saves and starts again on the same folder, as reopening the game does.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

#include "core/save/SaveController.h"
#include "engine/io/FileWriter.h"
#include "engine/json/ContentFile.h"
#include "engine/objects/GameObject.h"
#include "engine/platform/DataDirectory.h"
#include "game/board/PlanksSkinsDatabase.h"
#include "skins/AbstractSkinData.h"
#include "skins/GenericSkinsDatabase.h"
#include "skins/SkinsController.h"
#include "support/EngineFixture.h"

namespace skins_test {

// A skin of another kind than the board's, named in code.
class BadgeSkin : public Brakmor::AbstractSkinData {
 public:
  explicit BadgeSkin(std::string skinId) { id = std::move(skinId); }
};
// A type of its own lets GetSelectedSkin<BadgeSkinsDatabase>() tell it from the boards. The
// inherited constructors take the list of skins.
class BadgeSkinsDatabase : public Brakmor::GenericSkinsDatabase<BadgeSkin> {
 public:
  using GenericSkinsDatabase::GenericSkinsDatabase;
};

class SkinsTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    dir = std::filesystem::temp_directory_path() /
          ("sb-skins-" + std::string(info->test_suite_name()) + "-" + info->name() + "-" + std::to_string(::getpid()));
    // Clears what an earlier run with the same test name and process id may have left.
    std::filesystem::remove_all(dir);
    engine::DataDirectory::Set(dir.string());
    savedRoot = engine::ContentFile::Root();
    engine::ContentFile::SetRoot(SCREWBOARD_SOURCE_CONTENT_DIR);
    EngineTest::SetUp();
    const auto problems = Brakmor::PlanksSkinsDatabase::Load(boards);
    ASSERT_TRUE(problems.empty()) << problems.front();
    Brakmor::SaveController::Reset();
    Brakmor::SaveController::Init(0.0f, false, -1.0f);
  }
  void TearDown() override {
    // Pending writes must finish before the folder they go to is removed below.
    engine::FileWriter::Flush();
    Brakmor::SaveController::Reset();
    EngineTest::TearDown();
    engine::ContentFile::SetRoot(savedRoot);
    std::filesystem::remove_all(dir);
  }

  Brakmor::SkinsController& Start() {
    auto& controller = engine::GameObject::Create("Skins")->AddComponent<Brakmor::SkinsController>(
        Brakmor::SkinsHandler({&boards, &badges}));
    controller.Init();
    return controller;
  }

  Brakmor::SkinsController& Restart() {
    Brakmor::SaveController::MarkAsSaveIsRequired();
    Brakmor::SaveController::Save(false, false);
    // The file must be complete before the new save controller reads it.
    engine::FileWriter::Flush();
    Brakmor::SaveController::Reset();
    // Destroys the old engine first; assigning alone would construct the new one while the old
    // still existed.
    engine.reset();
    engine = std::make_unique<engine::Engine>();
    Brakmor::SaveController::Init(0.0f, false, -1.0f);
    return Start();
  }

  std::filesystem::path dir;
  std::string savedRoot;
  Brakmor::PlanksSkinsDatabase boards;
  // The order matters: "badge-star" comes first and is therefore the default the tests expect.
  BadgeSkinsDatabase badges{std::vector<BadgeSkin>{BadgeSkin("badge-star"), BadgeSkin("badge-moon")}};
};

}  // namespace skins_test
