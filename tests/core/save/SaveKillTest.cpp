// A process killed while writing the save never leaves it unreadable or
// older than what was on the disk before: each round starts a writer,
// kills it at a random moment and reads the file it left.
//
// More rounds, by hand: build/tests/core_tests --gtest_filter='SaveKillTest.*' --gtest_repeat=50
#include <gtest/gtest.h>

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <thread>

#include "core/common/NameHash.h"
#include "core/save/Serializer.h"
#include "core/save/SimpleSave.h"
#include "support/TempDir.h"

extern char** environ;

namespace {

// Starting a sanitized writer takes several times longer: fewer rounds keep
// the test as quick there.
#if defined(__SANITIZE_ADDRESS__)
constexpr int ROUNDS = 60;
#else
constexpr int ROUNDS = 200;
#endif

// The counter the writer stores, or -1 when the file cannot be read.
int StoredCounter(const std::string& path, std::string& error) {
  const auto save = Brakmor::Serializer::ReadFile(path, error);
  if (save == nullptr) return -1;
  for (const auto& entry : save->saveObjects) {
    if (entry->Hash() != Brakmor::NameHash("kills")) continue;
    Brakmor::SimpleIntSave counter;
    engine::JsonReader reader(false);
    reader.ReadText(entry->Json(), counter);
    if (!reader.Ok()) error = "the counter's text does not read: " + entry->Json();
    return reader.Ok() ? counter.value : -1;
  }
  error = "the file holds no counter";
  return -1;
}

TEST(SaveKillTest, AWriterKilledAtRandomMomentsAlwaysLeavesTheOldOrANewerReadableSave) {
  testing_support::TempDir dir;
  const std::string path = dir.File("save");
  std::mt19937 random(20261224);
  int last = 0;
  int roundsThatWrote = 0;
  for (int round = 0; round < ROUNDS; ++round) {
    std::string folder = dir.Path();
    std::string program = SCREWBOARD_SAVE_WRITER_CHILD;
    char* argv[] = {program.data(), folder.data(), nullptr};
    // The writer says on a pipe when it has read the save and starts writing.
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ready[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, ready[0]);
    pid_t child = 0;
    const int spawned = ::posix_spawn(&child, program.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(ready[1]);
    ASSERT_EQ(spawned, 0);
    char byte = 0;
    const bool started = ::read(ready[0], &byte, 1) == 1;
    ::close(ready[0]);
    ASSERT_TRUE(started) << "round " << round << ": the writer did not start";
    // The kill lands anywhere from the first write to a few dozen writes on;
    // every fourth round waits up to ten times longer, so that writers on a
    // busy machine (a sanitized one starts slowly) still finish some writes.
    const unsigned window = round % 4 == 3 ? 40000 : 4000;
    std::this_thread::sleep_for(std::chrono::microseconds(random() % window));
    ::kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the writer ended by itself with status " << status;

    if (last == 0 && !std::filesystem::exists(path)) continue;  // killed during its first write
    std::string error;
    const int stored = StoredCounter(path, error);
    ASSERT_GE(stored, 0) << "round " << round << ": " << error;
    ASSERT_GE(stored, last) << "round " << round << ": an older save came back";
    if (stored > last) ++roundsThatWrote;
    last = stored;
  }
  EXPECT_GT(roundsThatWrote, 0) << "no writer lived long enough to write: the kills proved nothing";
}

}  // namespace
