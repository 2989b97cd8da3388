// The save system as the game uses it: start, fetch live records, change
// them, lose focus, start again.
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "core/common/NameHash.h"
#include "core/save/SaveCallbackReceiver.h"
#include "core/save/SaveFileCodec.h"
#include "core/save/Serializer.h"
#include "core/save/SimpleSave.h"
#include "engine/log/LogCapture.h"
#include "engine/objects/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "SaveTestSupport.h"

namespace save_test {
namespace {

using Brakmor::GlobalSave;
using Brakmor::SaveController;
using Brakmor::SaveFileCodec;

// EXPECT is used because ASSERT only compiles in functions returning void. A file that cannot be
// read therefore records a failure with the decoder's message, and the null pointer still goes
// back to the caller.
std::unique_ptr<GlobalSave> DecodeFile(const std::filesystem::path& path) {
  std::string error;
  auto save = Brakmor::Serializer::ReadFile(path.string(), error);
  EXPECT_NE(save, nullptr) << error;
  return save;
}

// Entries carry only the hash of their name, so the name is hashed for the comparison. The pointer
// belongs to the save passed in: with a temporary from DecodeFile it is good only until the end of
// that full expression, so it may be chained but not stored.
const Brakmor::SavedDataContainer* EntryOf(const GlobalSave& save, std::string_view name) {
  for (const auto& entry : save.saveObjects) {
    if (entry->Hash() == Brakmor::NameHash(name)) return entry.get();
  }
  return nullptr;
}

// Adds nothing to SaveTest; the type gives these tests their own suite name.
class SaveControllerTest : public SaveTest {};

TEST_F(SaveControllerTest, FirstStartGivesDefaultsAndARestartReadsTheSavedValues) {
  engine::LogCapture log;
  Start();
  EXPECT_TRUE(SaveController::IsSaveLoaded());
  EXPECT_TRUE(log.Contains("[Save Controller]: Save is loaded!"));
  EXPECT_EQ(log.Lines().size(), 1u) << "a missing file is not an error";

  LevelRecord* level = SaveController::GetSaveObject<LevelRecord>("level");
  ASSERT_NE(level, nullptr);
  EXPECT_EQ(level->MaxReachedLevelIndex, 0);
  // A default other than zero shows that the record's own initial values are used, not zeroed
  // memory.
  EXPECT_EQ(level->LastPlayerLevelIndex, -1);
  // The file can be decoded right after this call, without FileWriter::Flush, and nothing had to
  // be marked as required beforehand.
  SaveController::Save(true, false);
  EXPECT_TRUE(log.Contains("[Save Controller]: Game is saved!"));

  Start();  // the next run
  level = SaveController::GetSaveObject<LevelRecord>("level");
  EXPECT_EQ(level->LastPlayerLevelIndex, -1);
  level->MaxReachedLevelIndex = 8;
  level->IsPlayingRandomLevel = true;
  SaveController::Save(true, false);
  // Comparing the whole text fixes the order of the fields and shows that fields still holding
  // their defaults are written too.
  EXPECT_EQ(EntryOf(*DecodeFile(SavePath()), "level")->Json(),
            R"({"MaxReachedLevelIndex":8,"RealLevelIndex":0,"DisplayLevelIndex":0,"IsPlayingRandomLevel":true,)"
            R"("LastPlayerLevelIndex":-1})");

  Start();
  level = SaveController::GetSaveObject<LevelRecord>("level");
  EXPECT_EQ(level->MaxReachedLevelIndex, 8);
  EXPECT_TRUE(level->IsPlayingRandomLevel);
}

// One entry is stored and never asked for, another is created during the run. A save must carry
// the first over as text, since parsing and writing it again would lose the spacing, the trailing
// zero of 1.50 and the unknown field.
TEST_F(SaveControllerTest, ARecordNotRequestedInARunKeepsItsStoredTextByteForByte) {
  // Text the game would never write itself: spaces, a field no record knows.
  const std::string stored = R"({ "value" : 1.50, "later": [true, {"x": "\u00e9"}] })";
  GlobalSave file;
  file.saveObjectsList.push_back(
      std::make_shared<Brakmor::SavedDataContainer>(Brakmor::NameHash("haptic"), stored, true));
  // Entries are put in saveObjectsList, while the tests look them up in saveObjects, so Flush runs
  // after the list is filled and before Encode.
  file.Flush(false);
  std::filesystem::create_directories(dir);
  WriteBytes(SavePath(), SaveFileCodec::Encode(file));

  Start();
  SaveController::GetSaveObject<Brakmor::SimpleIntSave>("audio")->value = 3;
  SaveController::Save(true, false);

  const auto saved = DecodeFile(SavePath());
  ASSERT_EQ(saved->saveObjects.size(), 2u);
  EXPECT_EQ(EntryOf(*saved, "haptic")->Json(), stored);
  // The entry went into the file with this flag true. Saving writes it anew: false for the entry
  // no one requested in this run, true for \"audio\", which was requested.
  EXPECT_FALSE(EntryOf(*saved, "haptic")->Restored());
  EXPECT_EQ(EntryOf(*saved, "audio")->Json(), R"({"value":3})");
  EXPECT_TRUE(EntryOf(*saved, "audio")->Restored());
}

TEST_F(SaveControllerTest, FocusLossWritesOnlyWhenASaveIsRequired) {
  Start();
  auto* coins = SaveController::GetSaveObject<CoinsRecord>("currency:0");
  coins->live = 5;
  // The value was changed but nothing was marked, so neither the focus loss nor the two frames
  // after it may start a write.
  engine->SetFocus(false);
  Frames(2);
  // Waiting for queued writes first gives the check for a missing file its meaning; otherwise a
  // write still under way could be overlooked.
  engine::FileWriter::Flush();
  EXPECT_FALSE(std::filesystem::exists(SavePath())) << "nothing was marked";

  // A coin change marks the save as required.
  coins->live = 25;
  SaveController::MarkAsSaveIsRequired();
  // Focus was already lost above and has not come back, so the test relies on every
  // SetFocus(false) call reaching the save system.
  engine->SetFocus(false);
  engine::FileWriter::Flush();
  ASSERT_TRUE(std::filesystem::exists(SavePath()));
  // The record's live value is copied into its stored amount when the save is made: live 25
  // becomes \"amount\":25.
  EXPECT_EQ(EntryOf(*DecodeFile(SavePath()), "currency:0")->Json(), R"({"amount":25})");

  // Written once; the next focus loss has nothing to write.
  coins->live = 99;
  // The previous write used up the mark. Live is now 99 but unmarked, so the file must still say
  // 25.
  engine->SetFocus(false);
  engine::FileWriter::Flush();
  EXPECT_EQ(EntryOf(*DecodeFile(SavePath()), "currency:0")->Json(), R"({"amount":25})");
}

TEST_F(SaveControllerTest, ACorruptFileLogsTheDecoderErrorStartsCleanAndIsReplacedOnlyAtTheNextSave) {
  std::filesystem::create_directories(dir);
  GlobalSave file;
  file.saveObjectsList.push_back(
      std::make_shared<Brakmor::SavedDataContainer>(Brakmor::NameHash("level"), R"({"MaxReachedLevelIndex":4})", true));
  file.Flush(false);
  std::string bytes = SaveFileCodec::Encode(file);
  // The text is 26 bytes long and the cut leaves only its first two, so no whole entry remains to
  // be recovered and the run starts from defaults.
  bytes.resize(bytes.find("MaxReached"));  // cut off in the only entry's text
  WriteBytes(SavePath(), bytes);

  engine::LogCapture log;
  Start();
  std::string decoderError;
  // Decoding the same bytes directly yields the expected message, so the log check below does not
  // depend on the decoder's wording.
  EXPECT_EQ(SaveFileCodec::Decode({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()}, decoderError),
            nullptr);
  EXPECT_TRUE(log.ContainsFragment("[Save Controller]: The save file could not be read: " + decoderError + "; it is kept as"))
      << decoderError;
  EXPECT_TRUE(log.Contains("[Save Controller]: Save is loaded!"));
  EXPECT_EQ(SaveController::GetSaveObject<LevelRecord>("level")->MaxReachedLevelIndex, 0);
  EXPECT_EQ(ReadBytes(SavePath()), bytes) << "the damaged file stays until the next save";

  SaveController::Save(true, false);
  // The first 26 characters are the first field with its comma, which keeps the check independent
  // of the fields that follow.
  EXPECT_EQ(EntryOf(*DecodeFile(SavePath()), "level")->Json().substr(0, 26), R"({"MaxReachedLevelIndex":0,)");
}

// The files kept beside the save after refusals, oldest first.
std::vector<std::filesystem::path> Refused(const std::filesystem::path& dir) {
  std::vector<std::filesystem::path> kept;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    // rfind with position 0 can match only at the start of the name, which makes this a prefix
    // test.
    if (entry.path().filename().string().rfind("save.refused-", 0) == 0) kept.push_back(entry.path());
  }
  // directory_iterator gives no fixed order. Sorting makes two listings comparable as vectors, and
  // \"oldest first\" holds as far as the file names sort by age.
  std::sort(kept.begin(), kept.end());
  return kept;
}

TEST_F(SaveControllerTest, ADamagedFileIsKeptBesideTheSaveAndEveryWholeEntryIsRecovered) {
  std::filesystem::create_directories(dir);
  GlobalSave file;
  // \"audio\" holds the text of a CoinsRecord so that it can be fetched as one later: an amount of
  // 31 would mean the damaged entry was recovered, 0 means it was dropped.
  for (const auto& [name, text] : {std::pair{"level", R"({"MaxReachedLevelIndex":4})"},
                                   std::pair{"audio", R"({"amount":31})"},
                                   std::pair{"currency:0", R"({"amount":25})"}}) {
    file.saveObjectsList.push_back(std::make_shared<Brakmor::SavedDataContainer>(Brakmor::NameHash(name), text, true));
  }
  file.Flush(false);
  std::string bytes = SaveFileCodec::Encode(file);
  // The middle entry's text length no longer fits: the whole stream is refused.
  const size_t text = bytes.find(R"({"amount":31})");
  ASSERT_NE(text, std::string::npos);
  // The byte before the text is its length, 13, in the format's 7-bit encoding. 0xFF has the
  // continuation bit set, so the following '{' (0x7B) is read as part of the length too: 127 + 123
  // * 128 = 15871, more than this small stream holds.
  bytes[text - 1] = static_cast<char>(0xFF);
  WriteBytes(SavePath(), bytes);

  engine::LogCapture log;
  Start();
  EXPECT_TRUE(log.ContainsFragment("[Save Controller]: The save file could not be read: "));
  EXPECT_TRUE(log.ContainsFragment("2 entries of the damaged save file were recovered"));
  ASSERT_EQ(Refused(dir).size(), 1u);
  EXPECT_EQ(ReadBytes(Refused(dir)[0]), bytes) << "the refused file is kept as it was";
  EXPECT_TRUE(log.ContainsFragment("it is kept as " + Refused(dir)[0].string()));
  EXPECT_EQ(SaveController::GetSaveObject<LevelRecord>("level")->MaxReachedLevelIndex, 4);
  EXPECT_EQ(SaveController::GetSaveObject<CoinsRecord>("currency:0")->amount, 25);
  EXPECT_EQ(SaveController::GetSaveObject<CoinsRecord>("audio")->amount, 0) << "the damaged entry starts afresh";

  // Read again before anything replaced it, by a look at the stored save
  // and by the next start: the same file is not kept twice.
  const std::filesystem::path kept = Refused(dir)[0];
  // The damaged file is still in place, so the stored save is recovered from it again and has the
  // two whole entries.
  EXPECT_EQ(SaveController::GetGlobalSave()->saveObjects.size(), 2u);
  SaveController::GetGlobalSave();
  Start();
  EXPECT_EQ(Refused(dir), std::vector{kept});
  // Nothing has been saved since the damage, so this value comes from a second recovery and not
  // from a repaired file.
  EXPECT_EQ(SaveController::GetSaveObject<LevelRecord>("level")->MaxReachedLevelIndex, 4);

  // Only this save replaces the damaged file. It must hold the recovered values, and the copy kept
  // beside it must survive the write.
  SaveController::Save(true, false);
  EXPECT_EQ(EntryOf(*DecodeFile(SavePath()), "level")->Json().substr(0, 26), R"({"MaxReachedLevelIndex":4,)");
  EXPECT_EQ(Refused(dir).size(), 1u);
}

TEST_F(SaveControllerTest, OnlyTheNewestFewRefusedFilesAreKept) {
  std::filesystem::create_directories(dir);
  std::vector<std::string> kept;
  for (int i = 0; i < 5; ++i) {
    // Each round has different content, because a file equal to one already kept would not be kept
    // again.
    WriteBytes(SavePath(), "refused " + std::to_string(i));
    kept.push_back(Brakmor::Serializer::KeepRefused(SavePath().string()));
  }
  const auto left = Refused(dir);
  ASSERT_EQ(left.size(), Brakmor::Serializer::MAX_REFUSED_KEPT);
  std::vector<std::string> texts;
  for (const auto& path : left) texts.push_back(ReadBytes(path));
  // Sorted by content, so this check does not rely on how the kept files are named.
  std::sort(texts.begin(), texts.end());
  EXPECT_EQ(texts, (std::vector<std::string>{"refused 2", "refused 3", "refused 4"}));
  EXPECT_EQ(ReadBytes(kept.back()), "refused 4");

  // The newest refused file refused again pushes none of the others out.
  EXPECT_EQ(Brakmor::Serializer::KeepRefused(SavePath().string()), kept.back());
  EXPECT_EQ(Refused(dir), left);
}

TEST_F(SaveControllerTest, OneLiveObjectPerNameForTheWholeRun) {
  Start();
  LevelRecord* first = SaveController::GetSaveObject<LevelRecord>("level");
  LevelRecord* second = SaveController::GetSaveObject<LevelRecord>("level");
  EXPECT_EQ(first, second);
  // Writing through one pointer and reading through the other confirms that there is a single
  // object, not two equal copies.
  first->DisplayLevelIndex = 6;
  EXPECT_EQ(second->DisplayLevelIndex, 6);
  EXPECT_EQ(SaveController::GetSaveObject<LevelRecord>(1594891052), first) << "\"level\" hashes to 1594891052";

  SaveController::Save(true, false);
  Start();
  // Start builds the container anew, so the record is fetched again; pointers from the previous
  // run are not used past this point.
  LevelRecord* restored = SaveController::GetSaveObject<LevelRecord>("level");
  EXPECT_EQ(SaveController::GetSaveObject<LevelRecord>("level"), restored);
  EXPECT_EQ(restored->DisplayLevelIndex, 6);
  // An entry already holding another record type answers nothing.
  EXPECT_EQ(SaveController::GetSaveObject<Brakmor::SimpleIntSave>("level"), nullptr);
}

// Start is deliberately not called here, so there is no container for the lookup or the save to
// work on.
TEST_F(SaveControllerTest, ALookupBeforeTheContainerIsLoadedIsLoggedAndAnswersNothing) {
  engine::LogCapture log;
  EXPECT_EQ(SaveController::GetSaveObject<LevelRecord>("level"), nullptr);
  EXPECT_TRUE(log.Contains("Save controller has not been initialized"));
  SaveController::Save(true, false);  // no container: nothing happens
  engine::FileWriter::Flush();
  EXPECT_FALSE(std::filesystem::exists(SavePath()));
}

TEST_F(SaveControllerTest, AnEntryWhoseTextCannotBeReadStartsFromDefaults) {
  std::filesystem::create_directories(dir);
  GlobalSave file;
  // The file itself decodes; only the texts inside are bad. A field of the wrong type costs that
  // field alone, while text that is no JSON at all leaves the whole record at its defaults.
  file.saveObjectsList.push_back(std::make_shared<Brakmor::SavedDataContainer>(
      Brakmor::NameHash("level"), R"({"MaxReachedLevelIndex":"eight","DisplayLevelIndex":3})", true));
  file.saveObjectsList.push_back(
      std::make_shared<Brakmor::SavedDataContainer>(Brakmor::NameHash("Lives"), "not json at all", true));
  file.Flush(false);
  WriteBytes(SavePath(), SaveFileCodec::Encode(file));

  engine::LogCapture log;
  Start();
  const LevelRecord* level = SaveController::GetSaveObject<LevelRecord>("level");
  EXPECT_EQ(level->MaxReachedLevelIndex, 0);
  EXPECT_EQ(level->DisplayLevelIndex, 3) << "readable fields are kept";
  EXPECT_EQ(SaveController::GetSaveObject<Brakmor::SimpleIntSave>("Lives")->value, 0);
  EXPECT_TRUE(log.ContainsFragment("MaxReachedLevelIndex: expected a whole number"));
  EXPECT_TRUE(log.ContainsFragment("is not valid JSON"));
}

TEST_F(SaveControllerTest, ABackgroundSaveWritesTheContainerAsItWasWhenSaveWasCalled) {
  Start();
  auto* coins = SaveController::GetSaveObject<CoinsRecord>("currency:0");
  coins->live = 10;
  SaveController::MarkAsSaveIsRequired();
  // The container's content must be fixed before this call returns, because the lines below change
  // it without waiting for the writer.
  SaveController::Save(false, true);
  // The game goes on at once and changes the container while the write runs.
  coins->live = 20;
  SaveController::GetSaveObject<Brakmor::SimpleBoolSave>("CurrencyProduct_a")->value = true;
  // Flush moves live 20 into the record itself, so a writer still reading the running game's
  // records could pick up 20 instead of 10.
  SaveController::GetSaveObject<CoinsRecord>("currency:0")->Flush();
  engine::FileWriter::Flush();

  const auto saved = DecodeFile(SavePath());
  // A size of one shows that the entry created after the call did not slip into the file.
  ASSERT_EQ(saved->saveObjects.size(), 1u);
  EXPECT_EQ(saved->saveObjects[0]->Json(), R"({"amount":10})");
  // Once the write has finished, no temporary file may remain beside the save.
  EXPECT_FALSE(std::filesystem::exists(SavePath().string() + ".tmp"));
}

TEST_F(SaveControllerTest, ARequiredSaveReachesTheDiskWithinHalfASecondOfRealTimeEvenWhilePaused) {
  Start();  // no periodic auto-save: a game killed later must still find its progress
  // Eight frames of 0.25 s make 2 s, four times the delay, and still no write is due because
  // nothing was marked.
  Frames(8, 0.25f);
  engine::FileWriter::Flush();
  EXPECT_FALSE(std::filesystem::exists(SavePath())) << "nothing was required";

  SaveController::GetSaveObject<Brakmor::SimpleIntSave>("audio")->value = 1;
  SaveController::MarkAsSaveIsRequired();
  // Only 0.25 s have passed since the mark, so the write must still be waiting; the next frame
  // brings it to 0.5 s.
  Frames(1, 0.25f);
  engine::FileWriter::Flush();
  EXPECT_FALSE(std::filesystem::exists(SavePath())) << "a burst of changes is gathered into one write";
  Frames(1, 0.25f);
  engine::FileWriter::Flush();
  ASSERT_TRUE(std::filesystem::exists(SavePath()));
  EXPECT_EQ(EntryOf(*DecodeFile(SavePath()), "audio")->Json(), R"({"value":1})");

  // A page or an ad holding game time does not hold the write back.
  SaveController::GetSaveObject<Brakmor::SimpleIntSave>("audio")->value = 2;
  SaveController::MarkAsSaveIsRequired();
  // With a time scale of 0 game time stands still. The two frames can reach the half second only
  // if the delay is counted in real time.
  engine::Time::SetTimeScale(0.0f);
  Frames(2, 0.25f);
  engine::FileWriter::Flush();
  EXPECT_EQ(EntryOf(*DecodeFile(SavePath()), "audio")->Json(), R"({"value":2})");
}

// No scene is loaded here: the test checks that the receiver is a root object of the persistent
// scene. The object is found by its exact name, spelled as below.
TEST_F(SaveControllerTest, TheReceiverOutlivesSceneLoads) {
  Start();
  bool found = false;
  engine::Scene& persistent = engine->PersistentScene();
  for (size_t i = 0; i < persistent.RootCount(); ++i) {
    engine::GameObject& object = persistent.Root(i);
    if (object.Name() == "[SAVE CALLBACK RECIEVER]" && object.GetComponent<Brakmor::SaveCallbackReceiver>()) {
      found = true;
    }
  }
  EXPECT_TRUE(found);
}

TEST_F(SaveControllerTest, GameTimeAddsTheClockAdvanceOfEachSave) {
  // The last argument is where the clock starts: from 10, an update to 15 gives 5 s of game time.
  SaveController::Init(0.0f, false, 10.0f);
  SaveController::UpdateTime(15.0f);
  EXPECT_FLOAT_EQ(SaveController::GameTime(), 5.0f);
  const Brakmor::Nrbf::DateTime before = Brakmor::Nrbf::DateTime::Now();
  SaveController::Save(true, false);
  EXPECT_EQ(SaveController::LastExitTime().kind, Brakmor::Nrbf::DateTime::Kind::Local);
  EXPECT_GE(SaveController::LastExitTime().ticks, before.ticks);
  // The exit time is taken from the system clock during Save, so it is checked against a
  // one-minute range instead of an exact value.
  EXPECT_LT(SaveController::LastExitTime().ticks, before.ticks + 60 * Brakmor::Nrbf::DateTime::TICKS_PER_SECOND);

  SaveController::UpdateTime(18.0f);
  SaveController::Save(true, false);
  // The advance from 15 to 18 adds 3 to the stored 5. Counting from the start at 10 again would
  // add 8 and give 13.
  EXPECT_FLOAT_EQ(DecodeFile(SavePath())->gameTime, 8.0f) << "a second save adds its own advance";

  // The stored 8 s are read back and the clock restarts at 100, so 101 adds 1 s and not the jump
  // from 18.
  SaveController::Init(0.0f, false, 100.0f);  // a new run with another clock
  EXPECT_FLOAT_EQ(SaveController::GameTime(), 8.0f);
  SaveController::UpdateTime(101.0f);
  EXPECT_FLOAT_EQ(SaveController::GameTime(), 9.0f);
  SaveController::Save(true, false);
  EXPECT_FLOAT_EQ(DecodeFile(SavePath())->gameTime, 9.0f);
}

// Nothing but the game's own frames moves the clock: the stored game time is
// the time played, summed over runs; paused time is not played.
TEST_F(SaveControllerTest, TheStoredGameTimeIsTheTimePlayedOverEveryRun) {
  const auto saveOnFocusLoss = [&] {
    // A focus loss writes only when a save is required, so the mark has to come first.
    SaveController::MarkAsSaveIsRequired();
    engine->SetFocus(false);
    engine::FileWriter::Flush();
    return DecodeFile(SavePath())->gameTime;
  };
  Start();
  Frames(8, 0.25f);
  EXPECT_FLOAT_EQ(saveOnFocusLoss(), 2.0f);
  // The eight paused frames add nothing and the two after them add 0.5 s, so 2.0 becomes 2.5.
  engine::Time::SetTimeScale(0.0f);
  Frames(8, 0.25f);
  engine::Time::SetTimeScale(1.0f);
  Frames(2, 0.25f);
  EXPECT_FLOAT_EQ(saveOnFocusLoss(), 2.5f);

  Start();  // the next run, its clock starting where the engine's stands
  // Four frames add 1 s to the 2.5 s carried over from the first run.
  Frames(4, 0.25f);
  EXPECT_FLOAT_EQ(saveOnFocusLoss(), 3.5f);
}

TEST_F(SaveControllerTest, LoadRaisesOnSaveLoadedAndAClearStartIgnoresTheFile) {
  int raised = 0;
  // The listener refers to a local variable, so it must be removed before the test ends; otherwise
  // a later load would call it with a dangling reference.
  const auto token = SaveController::OnSaveLoaded().Add([&] { ++raised; });
  Start();
  EXPECT_EQ(raised, 1);
  SaveController::GetSaveObject<Brakmor::SimpleIntSave>("audio")->value = 4;
  SaveController::Save(true, false);

  engine::LogCapture log;
  SaveController::Init(0.0f, true, -1.0f);
  // A clear start reads no save and so does not raise the event; the count stays at one.
  EXPECT_EQ(raised, 1);
  EXPECT_TRUE(log.Contains("[Save Controller]: Created clear save!"));
  EXPECT_EQ(SaveController::GetSaveObject<Brakmor::SimpleIntSave>("audio")->value, 0);

  // The stored container, read beside the live one.
  const auto stored = SaveController::GetGlobalSave();
  EXPECT_EQ(EntryOf(*stored, "audio")->Json(), R"({"value":4})");
  EXPECT_EQ(SaveController::GetSaveObject<Brakmor::SimpleIntSave>("audio")->value, 0);

  SaveController::DeleteSaveFile();
  engine::FileWriter::Flush();
  EXPECT_FALSE(std::filesystem::exists(SavePath()));
  SaveController::OnSaveLoaded().Remove(token);
}

TEST_F(SaveControllerTest, SaveCustomWritesAnotherContainerKeepingItsExitTime) {
  Start();
  GlobalSave custom;
  // A fixed time shows that SaveCustom writes the container's own exit time, where Save would put
  // in the current one.
  custom.lastExitTime = {638000000000000000, Brakmor::Nrbf::DateTime::Kind::Local};
  custom.saveObjectsList.push_back(
      std::make_shared<Brakmor::SavedDataContainer>(Brakmor::NameHash("Lives"), R"({"value":2})", false));
  SaveController::SaveCustom(custom);
  engine::FileWriter::Flush();
  const auto saved = DecodeFile(SavePath());
  EXPECT_EQ(saved->lastExitTime, custom.lastExitTime);
  EXPECT_EQ(EntryOf(*saved, "Lives")->Json(), R"({"value":2})");
}

}  // namespace
}  // namespace save_test
