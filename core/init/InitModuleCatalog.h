#pragma once
// The module classes a module list may name, each with its registration and
// a reader that makes the module from its settings text. The start-up of the
// game builds one from Core() plus the modules of the game's own folders.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/init/InitModule.h"
#include "engine/json/JsonReader.h"

namespace Brakmor {

class InitModuleCatalog {
 public:
  using Reader = std::function<std::unique_ptr<InitModule>(const nlohmann::json& settings, engine::JsonReader& reader,
                                                           const std::string& path)>;
  struct Entry {
    ModuleRegistration registration;
    Reader read;
  };

  // The modules of core/: initializer settings, save, tweens, screen settings.
  static InitModuleCatalog Core();

  // A module class with `static constexpr ModuleRegistration REGISTRATION`
  // and declared fields. A class may also check what was read (and read the
  // content files its settings name) with
  // `void Validate(engine::JsonReader&, const std::string& path)`.
  template <class T>
  void Add() {
    entries.push_back({T::REGISTRATION, [](const nlohmann::json& settings, engine::JsonReader& reader,
                                           const std::string& path) -> std::unique_ptr<InitModule> {
                         auto module = std::make_unique<T>();
                         reader.Read(settings, *module, path);
                         if constexpr (requires(T& m) { m.Validate(reader, path); }) module->Validate(reader, path);
                         return module;
                       }});
  }

  // The entry registered under `path`, or nullptr.
  const Entry* Find(std::string_view path) const;
  // The registered paths, highest order first (ties in the order added).
  std::vector<std::string> KnownPaths() const;
  // The same, only the core modules: every module list holds each once.
  std::vector<std::string> CorePaths() const;

 private:
  std::vector<std::string> PathsOf(bool coreOnly) const;

  std::vector<Entry> entries;
};

}  // namespace Brakmor
