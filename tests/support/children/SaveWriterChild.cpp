// A process that writes the save file again and again until it is killed:
// the kill test stops it at random moments and reads what it left.
//
//   save_writer_child DIR   reads DIR/save (a counter entry "kills") and
//                           saves counter + 1, + 2, ... for ever
#include <cstdio>
#include <memory>
#include <string>

#include "core/common/NameHash.h"
#include "core/save/Serializer.h"
#include "core/save/SimpleSave.h"
#include "engine/json/JsonReader.h"
#include "engine/json/JsonWriter.h"
#include "engine/log/Log.h"
#include "engine/platform/DataDirectory.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fputs("usage: save_writer_child DIR\n", stderr);
    return 2;
  }
  engine::Log::SetMinimumLevel(engine::LogLevel::Error);  // the stale file it finds is expected
  engine::DataDirectory::Set(argv[1]);
  Brakmor::Serializer::Init();
  std::unique_ptr<Brakmor::GlobalSave> save = Brakmor::Serializer::Deserialize("save", false);
  const std::int32_t hash = Brakmor::NameHash("kills");
  Brakmor::SimpleIntSave counter;
  for (const Brakmor::GlobalSave::Entry& entry : save->saveObjects) {
    if (entry->Hash() == hash) engine::JsonReader(false).ReadText(entry->Json(), counter);
  }
  // Padding makes each write long enough to be cut at many points.
  const std::string padding(64 * 1024, 'p');
  save = std::make_unique<Brakmor::GlobalSave>();
  auto entry = std::make_shared<Brakmor::SavedDataContainer>(hash, "", false);
  save->saveObjectsList = {entry, std::make_shared<Brakmor::SavedDataContainer>(1, padding, false)};
  while (true) {
    counter.value += 1;
    entry->SetJson(engine::JsonWriter::Write(counter));
    save->Flush(false);
    // Every other write goes through the background queue, as the game's do.
    Brakmor::Serializer::Serialize(*save, "save", counter.value % 2 == 0);
  }
}
