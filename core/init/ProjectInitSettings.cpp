/*
 * Turns the module list file into module objects and hands them to the start-up object. Load
 * parses the text and passes each array entry to ReadEntry, which appends to a scratch list;
 * problems gather in one JsonReader, so a single load can report several bad entries. The scratch
 * list replaces the caller's only if the reader ends without a problem, and Init later walks it.
 */
#include "core/init/ProjectInitSettings.h"

#include <set>

#include "core/init/Initializer.h"
#include "engine/json/ContentFile.h"
#include "engine/objects/GameObject.h"

namespace Brakmor {
namespace {

// Answers the module's registration path, or "" when the entry names none the catalog knows.
std::string ReadEntry(const nlohmann::json& j, const InitModuleCatalog& catalog, engine::JsonReader& reader,
                      const std::string& path, ProjectInitSettings& out) {
  // A null entry keeps its place as an empty slot, and the "" answer leaves it out of the
  // duplicate and core checks.
  if (j.is_null()) {
    out.Add(nullptr);
    return "";
  }
  if (!j.is_object()) {
    reader.Fail(path, std::string("expected an object or null, found ") + j.type_name());
    return "";
  }
  // An unknown key is reported without ending the entry, so its module name is still checked in
  // the same load.
  for (auto it = j.begin(); it != j.end(); ++it) {
    if (it.key() != "module" && it.key() != "settings") reader.Fail(path + "." + it.key(), "is not a known field");
  }
  const auto name = j.find("module");
  if (name == j.end() || !name->is_string()) {
    reader.Fail(path + ".module", "expected the name of a module");
    return "";
  }
  const InitModuleCatalog::Entry* entry = catalog.Find(name->get<std::string>());
  if (entry == nullptr) {
    std::string known;
    for (const std::string& p : catalog.KnownPaths()) known += (known.empty() ? "" : ", ") + p;
    reader.Fail(path + ".module", "unknown module \"" + name->get<std::string>() + "\" (known: " + known + ")");
    return "";
  }
  const auto settings = j.find("settings");
  // Left-out settings are read as an empty object. The path is answered even if reading them
  // reported problems, so the module still counts as listed.
  out.Add(entry->read(settings == j.end() ? nlohmann::json::object() : *settings, reader, path + ".settings"));
  return entry->registration.path;
}

}  // namespace

std::vector<std::string> ProjectInitSettings::Load(const InitModuleCatalog& catalog, ProjectInitSettings& out,
                                                   const std::string& relative) {
  std::string text;
  std::vector<std::string> errors;
  if (!engine::ContentFile::ReadText(relative, text, errors)) return errors;
  engine::JsonReader reader(true);
  ProjectInitSettings read;
  nlohmann::json json;
  if (!reader.Parse(text, json)) {
    // the reader holds the syntax error with its place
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
      // A service set up twice runs twice; a core one left out leaves the
      // game waiting on the loading screen or unable to start a level.
      std::set<std::string> listed;
      for (size_t i = 0; i < modules->size(); ++i) {
        const std::string path = "modules[" + std::to_string(i) + "]";
        const std::string module = ReadEntry((*modules)[i], catalog, reader, path, read);
        // With "Tween" at entries 0 and 2, the second insert fails and the problem is placed at
        // modules[2].module.
        if (!module.empty() && !listed.insert(module).second) {
          reader.Fail(path + ".module", "lists \"" + module + "\" a second time: each module appears once");
        }
      }
      // A misspelt core module is reported twice: as unknown at its entry, and here as lacking.
      for (const std::string& core : catalog.CorePaths()) {
        if (!listed.contains(core)) reader.Fail("modules", "lacks the \"" + core + "\" module: the game needs it");
      }
    }
  }
  if (reader.Ok()) out = std::move(read);
  return engine::ContentFile::Describe(relative, reader.Problems());
}

void ProjectInitSettings::Init(Initializer& initializer) const {
  for (const auto& module : modules) {
    // Empty slots are null pointers, so the check must come before the call.
    if (module) module->CreateComponent(initializer.GetGameObject());
  }
}

}  // namespace Brakmor
