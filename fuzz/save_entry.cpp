// The text of one save entry, restored as each record the game keeps:
// every field ends read, defaulted (with a warning) or brought into range.
#include <string>

#include "core/audio/AudioSave.h"
#include "core/save/SavedDataContainer.h"
#include "core/save/SimpleSave.h"
#include "economy/Currency.h"
#include "engine/log/Log.h"
#include "fuzz/FuzzInput.h"
#include "game/level/LevelSave.h"
#include "game/powerups/PUSave.h"
#include "skins/SkinControllerSave.h"
#include "skins/SkinSave.h"
#include "ui/store/SkinStoreProductSave.h"

namespace {

template <class... Records>
void RestoreAs(const std::string& text) {
  (Brakmor::SavedDataContainer(0, text, false).Restore<Records>("fuzz"), ...);
}

}  // namespace

// Every refused field is a warning: millions of them would only slow the run.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
  engine::Log::SetMinimumLevel(engine::LogLevel::Error);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  RestoreAs<Brakmor::LevelSave, Brakmor::PUSave, Brakmor::Currency::Save, Brakmor::SkinControllerSave,
            Brakmor::SkinSave, Brakmor::SkinStoreProductSave, Brakmor::AudioSave, Brakmor::SimpleStringSave>(
      std::string(fuzz::Text(data, size)));
  return 0;
}
