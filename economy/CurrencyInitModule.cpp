/*
 * Loads the currency database during validation and passes it to the balances when the component
 * is created. Validate has to run first, since CreateComponent works only from the record it kept.
 */
#include "economy/CurrencyInitModule.h"

#include "core/save/SaveController.h"
#include "economy/CurrenciesController.h"
#include "engine/log/Log.h"
#include "engine/json/JsonReader.h"

namespace Brakmor {

void CurrencyInitModule::Validate(engine::JsonReader& reader, const std::string& path) {
  auto read = std::make_shared<CurrenciesDatabase>();
  const std::vector<std::string> problems = CurrenciesDatabase::Load(*read, database);
  for (const std::string& problem : problems) reader.Fail(path + ".database", problem);
  // A failed load keeps the earlier record, null at first, and with null CreateComponent skips
  // Init.
  if (problems.empty()) loaded = std::move(read);
}

void CurrencyInitModule::CreateComponent(engine::GameObject& /*initializerObject*/) const {
  if (!SaveController::IsSaveLoaded()) {
    engine::Log::Error("[Currency Syste]: The save isn't loaded: \"Save Controller\" must come before \"Currencies\".");
    return;
  }
  if (loaded) CurrenciesController::Init(*loaded);
}

}  // namespace Brakmor
