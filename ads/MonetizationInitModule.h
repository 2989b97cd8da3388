#pragma once
// The start-up module "Monetization": reads the monetisation settings named
// by its `settings` field (and the advertising settings they name) when the
// module list is read, so bad content stops the game before it starts, and
// initialises advertising from them. It comes after "Save Controller" in the
// module list.
#include <string>
#include <string_view>
#include <tuple>

#include "ads/MonetizationSettings.h"
#include "core/init/InitModule.h"
#include "engine/json/Fields.h"

namespace engine {
class JsonReader;
}

namespace Brakmor {

struct MonetizationInitModule final : InitModule {
  static constexpr const char* MODULE_NAME = "Monetization";
  static constexpr ModuleRegistration REGISTRATION{MODULE_NAME, false, 0};

  // The settings file, below the content folder.
  std::string settings = MonetizationSettings::FILE_NAME;

  std::string_view ModuleName() const override { return MODULE_NAME; }
  void CreateComponent(engine::GameObject& initializerObject) const override;

  // Reads the settings files; their problems become problems of this entry.
  void Validate(engine::JsonReader& reader, const std::string& path);

  static constexpr auto Fields() { return std::tuple{engine::Field("settings", &MonetizationInitModule::settings)}; }

 private:
  MonetizationSettings loaded;
};

}  // namespace Brakmor
