// The save inspector.
//
//   savetool dump FILE             prints the container: one summary line,
//                                  then per entry its hash, restored flag and JSON text
//   savetool put FILE NAME JSON    sets the entry of NAME's hash to JSON (adding
//                                  it if needed; FILE may be missing) and writes FILE
//
// Exit codes: 0 done, 1 the file could not be read or written, 2 bad arguments.
#include <cstdio>
#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "core/common/NameHash.h"
#include "core/save/GlobalSave.h"
#include "core/save/Serializer.h"

namespace {

using Brakmor::GlobalSave;

int Usage() {
  std::fputs(
      "usage: savetool dump FILE\n"
      "       savetool put FILE NAME JSON\n",
      stderr);
  return 2;
}

const char* KindName(Brakmor::Nrbf::DateTime::Kind kind) {
  switch (kind) {
    case Brakmor::Nrbf::DateTime::Kind::Utc: return "UTC";
    case Brakmor::Nrbf::DateTime::Kind::Local:
    case Brakmor::Nrbf::DateTime::Kind::LocalAmbiguousDst: return "local";
    default: return "unspecified";
  }
}

// "YYYY-MM-DD HH:MM:SS.fffffff" of a tick count since 0001-01-01 (proleptic Gregorian).
std::string DateText(const Brakmor::Nrbf::DateTime& date) {
  constexpr std::int64_t TICKS_PER_DAY = 864000000000;
  const std::int64_t dayTicks = date.ticks % TICKS_PER_DAY;
  // Days since 0000-03-01, so that a leap day ends each year.
  const std::int64_t z = date.ticks / TICKS_PER_DAY + 306;
  const std::int64_t era = z / 146097;
  const std::int64_t doe = z - era * 146097;
  const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const std::int64_t mp = (5 * doy + 2) / 153;
  const std::int64_t day = doy - (153 * mp + 2) / 5 + 1;
  const std::int64_t month = mp < 10 ? mp + 3 : mp - 9;
  const std::int64_t year = yoe + era * 400 + (month <= 2 ? 1 : 0);
  char text[64];
  std::snprintf(text, sizeof text, "%04lld-%02lld-%02lld %02lld:%02lld:%02lld.%07lld", static_cast<long long>(year),
                static_cast<long long>(month), static_cast<long long>(day),
                static_cast<long long>(dayTicks / 36000000000), static_cast<long long>(dayTicks / 600000000 % 60),
                static_cast<long long>(dayTicks / 10000000 % 60), static_cast<long long>(dayTicks % 10000000));
  return text;
}

int Dump(const std::string& path) {
  std::string error;
  const std::unique_ptr<GlobalSave> save = Brakmor::Serializer::ReadFile(path, error);
  if (save == nullptr) {
    std::fprintf(stderr, "savetool: %s\n", error.c_str());
    return 1;
  }
  std::printf("buildId=%s levelId=%d gameTime=%.9g lastFlushTime=%.9g time=%.9g lastExitTime=%s (%s) entries=%zu\n",
              save->buildId ? ("\"" + *save->buildId + "\"").c_str() : "null", save->levelId, save->gameTime,
              save->lastFlushTime, save->time, DateText(save->lastExitTime).c_str(), KindName(save->lastExitTime.kind),
              save->saveObjects.size());
  for (const GlobalSave::Entry& entry : save->saveObjects) {
    std::printf("%d %s %s\n", entry->Hash(), entry->Restored() ? "restored" : "stored", entry->Json().c_str());
  }
  return 0;
}

int Put(const std::string& path, const std::string& name, const std::string& json) {
  if (!nlohmann::json::accept(json)) {
    std::fprintf(stderr, "savetool: the text for %s is not valid JSON\n", name.c_str());
    return Usage();
  }
  // A mistyped folder is refused rather than made.
  const std::filesystem::path folder = std::filesystem::path(path).parent_path();
  std::error_code ec;
  if (!folder.empty() && !std::filesystem::is_directory(folder, ec)) {
    std::fprintf(stderr, "savetool: there is no folder %s to put the save file in\n", folder.string().c_str());
    return 1;
  }
  std::unique_ptr<GlobalSave> save;
  if (std::filesystem::exists(path, ec)) {
    std::string error;
    save = Brakmor::Serializer::ReadFile(path, error);
    if (save == nullptr) {
      std::fprintf(stderr, "savetool: %s\n", error.c_str());
      return 1;
    }
  } else {
    save = std::make_unique<GlobalSave>();
  }
  // Only the entry changes: every other value, and every other entry's text
  // and flag, is written back as it was read.
  const std::int32_t hash = Brakmor::NameHash(name);
  GlobalSave::Entry found;
  for (const GlobalSave::Entry& entry : save->saveObjects) {
    if (entry->Hash() == hash) {
      found = entry;
      break;
    }
  }
  if (found != nullptr) {
    found->SetJson(json);
  } else {
    save->saveObjects.push_back(std::make_shared<Brakmor::SavedDataContainer>(hash, json, false));
  }
  save->saveObjectsList = save->saveObjects;
  const std::string error = Brakmor::Serializer::WriteFile(*save, path, false);
  if (!error.empty()) {
    std::fprintf(stderr, "savetool: %s\n", error.c_str());
    return 1;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 3 && std::string(argv[1]) == "dump") return Dump(argv[2]);
  if (argc == 5 && std::string(argv[1]) == "put") return Put(argv[2], argv[3], argv[4]);
  return Usage();
}
