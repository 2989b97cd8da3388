/*
 * Asks the HintController for a hint on a tap, and refreshes the glyph and price labels by polling
 * each frame. A missing widget or controller is skipped.
 */
#include "ui/game/HintButton.h"

#include <string>

#include "core/audio/AudioController.h"
#include "game/GameController.h"
#include "game/hint/HintController.h"
#include "game/tutorial/HintTutorial.h"
#include "game/tutorial/TutorialController.h"

namespace Brakmor {

void HintButton::Awake() {
  if (engine::Button* b = button.Get()) {
    b->onClick.Add([] {
      AudioController::PlaySound(AudioController::AudioClips().buttonSound);
      if (HintController* hint = HintController::Instance()) hint->Request();
    });
  }
}

// Each label is written only when its wanted text differs from what it shows, so an unchanged
// frame sets no text.
void HintButton::Update() {
  const HintController* hint = HintController::Instance();
  if (engine::Label* g = glyph.Get()) {
    const char* wanted = hint != nullptr && hint->IsBusy() ? BUSY_GLYPH : GLYPH;
    if (g->Text() != wanted) g->SetText(wanted);
  }
  if (engine::Label* p = price.Get()) {
    // If there is no hint tutorial, the cast gives null and the badge shows the normal price.
    const auto* lesson = dynamic_cast<const HintTutorial*>(TutorialController::GetTutorial(TutorialID::Hint));
    const std::string wanted =
        lesson != nullptr && lesson->GivesNextHint() ? FREE_LABEL : std::to_string(GameController::Data().HintCost());
    if (p->Text() != wanted) p->SetText(wanted);
  }
}

}  // namespace Brakmor
