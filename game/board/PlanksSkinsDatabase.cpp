/*
 * Loads the list of skins, then each skin file, and hands over a finished database only if nothing
 * at all was wrong. Problems with a single skin are collected and the loop goes on, so one run
 * reports the faults of several files. Building the object templates is a separate last step,
 * which the caller can put off and run later with BuildTemplates.
 */
#include "game/board/PlanksSkinsDatabase.h"

#include <tuple>

#include "engine/json/ContentFile.h"
#include "engine/json/JsonReader.h"
#include "game/board/SkinTemplates.h"

namespace Brakmor {
namespace {

// database.json: the skin files in display order, relative to its own folder.
struct DatabaseFile {
  std::vector<std::string> skins;
  static constexpr auto Fields() { return std::tuple{engine::Field("skins", &DatabaseFile::skins)}; }
};

}  // namespace

std::vector<std::string> PlanksSkinsDatabase::Load(PlanksSkinsDatabase& out, const std::string& databaseFile,
                                                   Templates templates) {
  using engine::ContentFile;
  using engine::JsonProblem;
  DatabaseFile list;
  std::vector<std::string> errors = ContentFile::Load(databaseFile, list);
  // Without a readable list there is nothing to go through, so this returns early and leaves `out`
  // as it was.
  if (!errors.empty()) return errors;
  if (list.skins.empty()) {
    return {ContentFile::Describe(databaseFile, JsonProblem{"skins", "lists no skin; the board needs at least one"})};
  }

  // Sized up front so that skins[i] belongs to list.skins[i]. A file that fails leaves its slot
  // unfinished, which does no harm because any error keeps the whole vector from being used.
  std::vector<PlankSkinData> skins(list.skins.size());
  for (size_t i = 0; i < list.skins.size(); ++i) {
    const std::string entry = "skins[" + std::to_string(i) + "]";
    std::string skinFile;
    if (const std::string outside = ContentFile::ListedFile(databaseFile, list.skins[i], skinFile); !outside.empty()) {
      errors.push_back(ContentFile::Describe(databaseFile, JsonProblem{entry, outside}));
      continue;
    }
    std::string text;
    std::vector<std::string> unreadable;
    if (!ContentFile::ReadText(skinFile, text, unreadable)) {
      errors.push_back(
          ContentFile::Describe(databaseFile, {entry, "skin file " + ContentFile::PathOf(skinFile) + " cannot be opened"}));
      continue;
    }
    engine::JsonReader reader(true);
    reader.ReadText(text, skins[i]);
    for (const JsonProblem& problem : reader.Problems()) errors.push_back(ContentFile::Describe(skinFile, problem));
    // A skin that did not read properly is not checked further, as its half-filled fields would
    // only add misleading follow-up problems.
    if (!reader.Ok()) continue;
    if (skins[i].ID().empty()) errors.push_back(ContentFile::Describe(skinFile, JsonProblem{"id", "is missing"}));
    // Compares with earlier skins only, so each clashing pair is reported once, against the later
    // file. Three files sharing an id give one problem for the second and two for the third.
    for (size_t j = 0; j < i; ++j) {
      if (!skins[i].ID().empty() && skins[j].ID() == skins[i].ID()) {
        errors.push_back(ContentFile::Describe(
            skinFile, JsonProblem{"id", "\"" + skins[i].ID() + "\" is already the id of " + list.skins[j]}));
      }
    }
    for (const std::string& problem : skins[i].PlanksSkinData().Validate()) {
      errors.push_back(ContentFile::PathOf(skinFile) + ": planksSkinData." + problem);
    }
  }

  if (!errors.empty()) return errors;
  out = PlanksSkinsDatabase(std::move(skins));
  if (templates == Templates::Now) out.BuildTemplates();
  return errors;
}

void PlanksSkinsDatabase::BuildTemplates() {
  for (PlankSkinData& skin : skins) {
    // The screw template stands for the whole set: a skin that has one is skipped, which makes
    // repeated calls harmless.
    if (skin.PlanksSkinData().ScrewTemplate() == nullptr) SkinTemplates::Build(skin.PlanksSkinData());
  }
}

}  // namespace Brakmor
