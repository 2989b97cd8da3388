/*
 * Turns the module list file into start-up modules and later runs them. Load checks the outer
 * object and passes each array element to ReadEntry, which finds the module in the catalog and
 * lets its entry read the settings. Problems from all levels gather in one JsonReader, and the
 * finished list replaces the caller's only if there are none.
 */
#include "core/init/ProjectInitSettings.h"

#include "core/init/Initializer.h"
#include "engine/json/ContentFile.h"
#include "engine/objects/GameObject.h"

namespace Brakmor {
namespace {

// A bad entry records its problem and adds nothing, so the entries after it are still checked and
// one load can report several mistakes.
void ReadEntry(const nlohmann::json& j, const InitModuleCatalog& catalog, engine::JsonReader& reader,
               const std::string& path, ProjectInitSettings& out) {
  if (j.is_null()) {
    out.Add(nullptr);
    return;
  }
  if (!j.is_object()) {
    reader.Fail(path, std::string("expected an object or null, found ") + j.type_name());
    return;
  }
  for (auto it = j.begin(); it != j.end(); ++it) {
    if (it.key() != "module" && it.key() != "settings") reader.Fail(path + "." + it.key(), "is not a known field");
  }
  const auto name = j.find("module");
  if (name == j.end() || !name->is_string()) {
    reader.Fail(path + ".module", "expected the name of a module");
    return;
  }
  const InitModuleCatalog::Entry* entry = catalog.Find(name->get<std::string>());
  if (entry == nullptr) {
    std::string known;
    for (const std::string& p : catalog.KnownPaths()) known += (known.empty() ? "" : ", ") + p;
    reader.Fail(path + ".module", "unknown module \"" + name->get<std::string>() + "\" (known: " + known + ")");
    return;
  }
  const auto settings = j.find("settings");
  // Missing settings are read as an empty object. An explicit null is not missing and goes to the
  // entry's reader as it is.
  out.Add(entry->read(settings == j.end() ? nlohmann::json::object() : *settings, reader, path + ".settings"));
}

}  // namespace

std::vector<std::string> ProjectInitSettings::Load(const InitModuleCatalog& catalog, ProjectInitSettings& out,
                                                   const std::string& relative) {
  std::string text;
  std::vector<std::string> errors;
  if (!engine::ContentFile::ReadText(relative, text, errors)) return errors;
  engine::JsonReader reader(true);
  // Entries collect in a local list, so a file that fails halfway leaves the caller's list
  // untouched.
  ProjectInitSettings read;
  // With exceptions turned off, malformed text gives a discarded value instead of a throw.
  const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
  if (json.is_discarded()) {
    reader.Fail("", "is not valid JSON");
  } else if (!json.is_object()) {
    reader.Fail("", std::string("expected an object, found ") + json.type_name());
  } else {
    for (auto it = json.begin(); it != json.end(); ++it) {
      if (it.key() != "modules") reader.Fail(it.key(), "is not a known field");
    }
    const auto modules = json.find("modules");
    if (modules == json.end() || !modules->is_array()) {
      reader.Fail("modules", "expected an array of modules");
    } else {
      for (size_t i = 0; i < modules->size(); ++i) {
        ReadEntry((*modules)[i], catalog, reader, "modules[" + std::to_string(i) + "]", read);
      }
    }
  }
  if (reader.Ok()) out = std::move(read);
  return engine::ContentFile::Describe(relative, reader.Problems());
}

void ProjectInitSettings::Init(Initializer& initializer) const {
  // Every module receives the same start-up object, so a later module can meet what an earlier one
  // added to it.
  for (const auto& module : modules) {
    if (module) module->CreateComponent(initializer.GetGameObject());
  }
}

}  // namespace Brakmor
