/*
 * Ties a tutorial's registration to its component being enabled, and its progress to a saved
 * record. InitSave fetches that record; until it has run, saveData is null and FinishTutorial does
 * nothing.
 */
#include "game/tutorial/BaseTutorial.h"

#include <algorithm>
#include <cstdio>

#include "core/save/SaveController.h"
#include "engine/log/Format.h"
#include "game/tutorial/TutorialController.h"

namespace Brakmor {

std::string ITutorial::SaveName(TutorialID id) {
  // An id beyond the name table is saved under "None" instead of reading past its end.
  const auto index = static_cast<size_t>(id);
  const auto& names = engine::EnumNames<TutorialID>::names;
  return engine::Format(SAVE_IDENTIFIER, index < names.size() ? names[index] : "None");
}

std::string BaseTutorial::FormatMessage(const std::string& format, engine::Color color) {
  const auto byte = [](float channel) { return static_cast<int>(std::clamp(channel, 0.0f, 1.0f) * 255.0f); };
  // Seven characters and the terminating zero.
  char hex[8];
  std::snprintf(hex, sizeof hex, "#%02X%02X%02X", byte(color.r), byte(color.g), byte(color.b));
  std::string text = format;
  // The search resumes after the seven characters just written, and every placeholder is replaced.
  for (size_t at = text.find("{0}"); at != std::string::npos; at = text.find("{0}", at + 7)) text.replace(at, 3, hex);
  return text;
}

void BaseTutorial::FinishTutorial() {
  if (saveData == nullptr || saveData->isFinished) return;
  saveData->isFinished = true;
  SaveController::MarkAsSaveIsRequired();
}

void BaseTutorial::OnEnable() {
  TutorialController::RegisterTutorial(*this);
  // Enabling again after a disable registers again but does not repeat Init once isInitialised is
  // set.
  if (autoInitialise && !isInitialised) Init();
}

void BaseTutorial::OnDisable() { TutorialController::RemoveTutorial(*this); }

void BaseTutorial::InitSave() {
  isInitialised = true;
  saveData = SaveController::GetSaveObject<TutorialBaseSave>(SaveName(tutorialId));
}

}  // namespace Brakmor
