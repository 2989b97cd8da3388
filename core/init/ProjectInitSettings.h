#pragma once
// The project's module list: the start-up modules in the order they run.
// An entry may be empty (null in the file); it is skipped.
//
// content/init/modules.json:
//   {"modules": [{"module": "Save Controller", "settings": {"autoSaveDelay": 0}},
//                null,
//                {"module": "Tween"}]}
// `module` is a registration path from the catalog; `settings` holds the
// module's fields (left out: its defaults). A module name the catalog does
// not know is refused like any other content problem, with file and field;
// so is a module listed twice, or a list without one of the catalog's core
// modules (the game cannot run without them).
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "core/init/InitModule.h"
#include "core/init/InitModuleCatalog.h"

namespace Brakmor {

class Initializer;

class ProjectInitSettings {
 public:
  static constexpr const char* FILE_NAME = "init/modules.json";

  // Reads the list from the content folder; answers "FILE: FIELD: PROBLEM"
  // lines, none when the list is good. `out` is filled only when it is.
  static std::vector<std::string> Load(const InitModuleCatalog& catalog, ProjectInitSettings& out,
                                       const std::string& relative = FILE_NAME);

  // Appends an entry; nullptr makes an empty one.
  void Add(std::unique_ptr<InitModule> module) { modules.push_back(std::move(module)); }
  const std::vector<std::unique_ptr<InitModule>>& Modules() const { return modules; }

  // The first module of exactly type T, or nullptr.
  template <class T>
  T* Find() const {
    for (const auto& module : modules) {
      if (!module) continue;
      const InitModule& found = *module;
      if (typeid(found) == typeid(T)) return static_cast<T*>(module.get());
    }
    return nullptr;
  }

  // Runs CreateComponent of every non-empty entry, in list order.
  void Init(Initializer& initializer) const;

 private:
  std::vector<std::unique_ptr<InitModule>> modules;
};

}  // namespace Brakmor
