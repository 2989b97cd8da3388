/*
 * Teaches the first move by listening to one screw and one board hole. StartTutorial only waits
 * for a level to load; OnLevelLoaded then takes the pieces from the stage loader, shows the first
 * hint and subscribes to them. Picking the screw shows the second hint, dropping it returns to the
 * first, and the screw's hole becoming free ends the lesson. If another level loads instead, the
 * hints are withdrawn and the wait goes on.
 */
#include "game/tutorial/FirstLevelTutorial.h"

#include "core/audio/AudioController.h"
#include "core/particles/ParticleCase.h"
#include "core/particles/ParticlesController.h"
#include "engine/log/Log.h"
#include "game/GameParticles.h"
#include "game/LevelController.h"
#include "game/board/BaseHoleBehavior.h"
#include "game/board/ScrewBehavior.h"
#include "ui/UIController.h"
#include "ui/game/UIGame.h"
#include "ui/tutorial/TutorialCanvasController.h"

namespace Brakmor {

void FirstLevelTutorial::Init() {
  InitSave();
  gameUI = UIController::GetPage<UIGame>();
}

void FirstLevelTutorial::StartTutorial() {
  LevelController::LevelLoaded().Remove(levelLoadedToken);
  levelLoadedToken = LevelController::LevelLoaded().Add([this] { OnLevelLoaded(); });
}

void FirstLevelTutorial::OnLevelLoaded() {
  if (LevelController::DisplayedLevelIndex() != 0) {
    StandDown();
    return;
  }
  // Unsubscribe finds the old pieces through the weak references, so it must run before they are
  // pointed at the new stage below.
  Unsubscribe();
  const StageLoader* loader = LevelController::StageLoader();
  if (loader == nullptr || loader->Screws().empty() || loader->BaseHoles().size() < 2) {
    engine::Log::Error("[Tutorial]: The first level has no screw and two board holes to point at.");
    return;
  }
  // The script depends on the order of the stage's lists: the first screw is taken to sit in the
  // second hole, with the first hole free.
  screw = loader->Screws()[0];
  topHole = loader->BaseHoles()[0];
  bottomHole = loader->BaseHoles()[1];
  if (GameplayTimer* timer = LevelController::GameplayTimer()) timer->SetIsActive(false);
  if (UIGame* page = gameUI.Get()) page->ActivateTutorial();
  ShowFirstHint();
  holeToken = bottomHole.Get()->StateChanged.Add([this](bool occupied) { OnBottomHoleStateChanged(occupied); });
  selectedToken = screw.Get()->Selected.Add([this] { ShowSecondHint(); });
  deselectedToken = screw.Get()->Deselected.Add([this] {
    if (!IsFinished()) ShowFirstHint();
  });
}

void FirstLevelTutorial::ShowFirstHint() {
  const BaseHoleBehavior* hole = bottomHole.Get();
  if (hole == nullptr) return;
  step = 1;
  const glm::vec3 position = hole->Position();
  if (UIGame* page = gameUI.Get()) {
    // The offset is negative, so the message goes below the hole: with the hole at height 1 it
    // stands at -1.8.
    page->MessageBox().Activate(FormatMessage(firstMessage, textHighlightColor),
                                position + glm::vec3(0.0f, FIRST_MESSAGE_OFFSET, 0.0f), FONT_SIZE, position.y);
  }
  TutorialCanvasController::ActivatePointer(position, TutorialCanvasController::POINTER_DEFAULT);
}

void FirstLevelTutorial::ShowSecondHint() {
  const BaseHoleBehavior* hole = topHole.Get();
  if (hole == nullptr) return;
  step = 2;
  const glm::vec3 position = hole->Position();
  if (UIGame* page = gameUI.Get()) {
    // Here the message goes above the free hole: with the hole at height 1 it stands at 3.4.
    page->MessageBox().Activate(FormatMessage(secondMessage, textHighlightColor),
                                position + glm::vec3(0.0f, SECOND_MESSAGE_OFFSET, 0.0f), FONT_SIZE, position.y);
  }
  TutorialCanvasController::ActivatePointer(position, TutorialCanvasController::POINTER_DEFAULT);
}

void FirstLevelTutorial::OnBottomHoleStateChanged(bool occupied) {
  if (occupied) return;
  // The hole also empties when its board is taken down: that is no move.
  const BaseHoleBehavior* hole = bottomHole.Get();
  if (hole == nullptr || !hole->GetGameObject().ActiveSelf()) return;
  step = 3;
  if (UIGame* page = gameUI.Get()) page->MessageBox().Disable();
  TutorialCanvasController::ResetPointer();
  AudioController::PlaySound(AudioController::AudioClips().tutorialComplete, 1.0f, 1.0f);
  if (ParticleCase* effect = ParticlesController::PlayParticle(GameParticles::TUTORIAL_COMPLETE)) {
    if (const BaseHoleBehavior* hole = topHole.Get()) effect->SetPosition(hole->Position());
  }
  Unsubscribe();
  // Without this, loading the first level again would start the hints once more, as OnLevelLoaded
  // does not ask whether the tutorial is finished.
  LevelController::LevelLoaded().Remove(levelLoadedToken);
  levelLoadedToken = 0;
  FinishTutorial();
}

// Another level took the first one's place before the tutorial was done
// (a development start at another level): the hints go, the game page is
// whole again, and the tutorial waits for the first level.
void FirstLevelTutorial::StandDown() {
  // At step 0 no hint is up, so the message box, the page and the pointer are left as they are.
  if (step == 0) return;
  // The LevelLoaded handler is not among those dropped here, which is what lets a later first
  // level start the hints.
  Unsubscribe();
  step = 0;
  if (UIGame* page = gameUI.Get()) {
    page->MessageBox().Disable();
    page->DeactivateTutorial();
  }
  TutorialCanvasController::ResetPointer();
}

// A piece that is already gone is skipped, and the tokens are cleared either way.
void FirstLevelTutorial::Unsubscribe() {
  if (BaseHoleBehavior* hole = bottomHole.Get()) hole->StateChanged.Remove(holeToken);
  if (ScrewBehavior* s = screw.Get()) {
    s->Selected.Remove(selectedToken);
    s->Deselected.Remove(deselectedToken);
  }
  holeToken = selectedToken = deselectedToken = 0;
}

void FirstLevelTutorial::OnDestroy() {
  LevelController::LevelLoaded().Remove(levelLoadedToken);
  Unsubscribe();
}

}  // namespace Brakmor
