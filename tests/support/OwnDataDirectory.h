#pragma once
// A data folder of the test's own, named after the test (test programs run
// side by side): the game's data directory from construction, before the
// fixture's SetUp starts the save, until destruction, after its TearDown,
// when pending writes are flushed, the former directory comes back and the
// folder is removed.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/io/FileWriter.h"
#include "engine/platform/DataDirectory.h"

namespace testing_support {

class OwnDataDirectory {
 public:
  explicit OwnDataDirectory(const std::string& prefix) : previous(engine::DataDirectory::Get()) {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    path = std::filesystem::temp_directory_path() / (prefix + "-" + std::string(info->test_suite_name()) + "-" +
                                                     info->name() + "-" + std::to_string(::getpid()));
    std::filesystem::remove_all(path);
    std::filesystem::create_directories(path);
    engine::DataDirectory::Set(path.string());
  }
  ~OwnDataDirectory() {
    engine::FileWriter::Flush();
    engine::DataDirectory::Set(previous);
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
  }
  OwnDataDirectory(const OwnDataDirectory&) = delete;
  OwnDataDirectory& operator=(const OwnDataDirectory&) = delete;

  const std::filesystem::path& Path() const { return path; }

 private:
  std::string previous;
  std::filesystem::path path;
};

}  // namespace testing_support
