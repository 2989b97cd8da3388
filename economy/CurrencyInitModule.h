#pragma once
// The start-up module "Currencies": reads the currency database named by its
// settings when the module list is read (so bad content stops the game
// before it starts) and initialises the balances from the save. It comes
// after "Save Controller" in the module list.
#include <memory>
#include <string>
#include <string_view>
#include <tuple>

#include "core/init/InitModule.h"
#include "economy/CurrenciesDatabase.h"
#include "engine/json/Fields.h"

namespace engine {
class JsonReader;
}

namespace Brakmor {

struct CurrencyInitModule final : InitModule {
  static constexpr const char* MODULE_NAME = "Currencies";
  static constexpr ModuleRegistration REGISTRATION{MODULE_NAME, false, 0};

  // The database file, below the content folder.
  std::string database = CurrenciesDatabase::FILE_NAME;

  std::string_view ModuleName() const override { return MODULE_NAME; }
  void CreateComponent(engine::GameObject& initializerObject) const override;

  // Reads the database file; its problems become problems of this entry.
  void Validate(engine::JsonReader& reader, const std::string& path);

  // The database read by Validate (kept for the whole run: the balances point into it).
  const std::shared_ptr<CurrenciesDatabase>& Database() const { return loaded; }

  static constexpr auto Fields() { return std::tuple{engine::Field("database", &CurrencyInitModule::database)}; }

 private:
  std::shared_ptr<CurrenciesDatabase> loaded;
};

}  // namespace Brakmor
