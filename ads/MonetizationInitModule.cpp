/*
 * Reads and checks the settings in Validate, then hands the kept copy to the monetisation flags
 * and the ads manager in CreateComponent.
 */
#include "ads/MonetizationInitModule.h"

#include "ads/AdsManager.h"
#include "ads/Monetization.h"
#include "core/save/SaveController.h"
#include "engine/json/JsonReader.h"
#include "engine/log/Log.h"

namespace Brakmor {

void MonetizationInitModule::Validate(engine::JsonReader& reader, const std::string& path) {
  MonetizationSettings read;
  const std::vector<std::string> problems = MonetizationSettings::Load(read, settings);
  for (const std::string& problem : problems) reader.Fail(path + ".settings", problem);
  // After a problem `loaded` keeps its earlier value.
  if (problems.empty()) loaded = std::move(read);
}

void MonetizationInitModule::CreateComponent(engine::GameObject& /*initializerObject*/) const {
  if (!SaveController::IsSaveLoaded()) {
    engine::Log::Error("[AdsManager]: The save isn't loaded: \"Save Controller\" must come before \"Monetization\".");
  }
  // The flags come first, so that whatever AdsManager::Init runs can already read them.
  Monetization::Init(loaded);
  AdsManager::Init(loaded);
}

}  // namespace Brakmor
