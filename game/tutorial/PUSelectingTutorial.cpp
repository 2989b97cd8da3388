/*
 * Drives the lesson of a booster that is selected and then applied to the board, switching between
 * the lit button and an instruction about the board. StartTutorial hands out the booster and
 * listens for its selection; the use event is subscribed on selecting and dropped on unselecting,
 * and a matching use ends the lesson. SecondMessageHeight gathers the stage's pieces as height
 * spans and leaves the choice of a clear place to ClearHeight.
 */
#include "game/tutorial/PUSelectingTutorial.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <vector>

#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "game/LevelController.h"
#include "game/board/BaseHoleBehavior.h"
#include "game/board/PlankBehavior.h"
#include "game/board/PlankHoleBehavior.h"
#include "game/board/ScrewBehavior.h"
#include "game/board/StageLoader.h"
#include "game/tutorial/ClearHeight.h"
#include "game/powerups/PUBehavior.h"
#include "game/powerups/PUController.h"
#include "game/powerups/PUUIController.h"
#include "ui/game/UIGame.h"
#include "ui/tutorial/TutorialCanvasController.h"

namespace Brakmor {

void PUSelectingTutorial::StartTutorial() {
  isPUUsed = false;
  if (GameplayTimer* timer = LevelController::GameplayTimer()) timer->SetIsActive(false);
  if (UIGame* page = GameUI()) {
    if (TimerVisualiser* display = page->GameplayTimer()) display->Hide();
  }
  GiveOneBooster();
  if (PUBehavior* behavior = PUController::GetPowerUpBehavior(PowerUpType())) {
    selectedBehavior = behavior;
    behavior->SelectStateChanged.Remove(selectToken);
    selectToken = behavior->SelectStateChanged.Add([this](bool selected) { OnSelectStateChanged(selected); });
  }
  HighlightPU();
}

void PUSelectingTutorial::OnSelectStateChanged(bool selected) {
  // An unselection that follows the use must not light the button again.
  if (isPUUsed) return;
  if (!selected) {
    HighlightPU();
    UnsubscribeUsed();
    return;
  }
  step = STEP_SELECTED;
  TutorialCanvasController::ResetTutorialCanvas();
  TutorialCanvasController::ResetPointer();
  if (UIGame* page = GameUI()) {
    const std::string text = FormatMessage(secondMessage, textHighlightColor);
    // Fit comes before Activate because SecondMessageHeight reads the box's size to find a place
    // for it.
    page->MessageBox().Fit(text, FONT_SIZE);
    page->MessageBox().Activate(text, {0.0f, SecondMessageHeight(), 0.0f}, FONT_SIZE);
  }
  SubscribeUsed();
}

float PUSelectingTutorial::SecondMessageHeight() const {
  UIGame* page = GameUI();
  const StageLoader* loader = LevelController::StageLoader();
  const engine::Camera* camera = engine::Camera::Main();
  const engine::RectTransform* box = page != nullptr ? page->MessageBox().rectTransform.Get() : nullptr;
  if (loader == nullptr || camera == nullptr || box == nullptr || box->ParentRect() == nullptr) {
    return SECOND_MESSAGE_HEIGHT;
  }
  // Screen y grows downwards and board y upwards, so the bottom edge on screen gives the band's
  // lower board value.
  const auto boardY = [camera](float screenY) { return camera->ScreenToWorldPoint({0.0f, screenY, 0.0f}).y; };
  // Screen pixels: the bottom of the top bar and the top of the booster bar.
  float top = 0.0f;
  for (const engine::Component* part : std::initializer_list<const engine::Component*>{
           page->coinsPanel.Get(), page->gameplayTimer.Get(), page->exitButton.Get(), page->replayButton.Get()}) {
    if (part != nullptr && part->GetGameObject().ActiveInHierarchy()) {
      // The lowest edge among the visible parts counts: with edges at 90 and 120 pixels the band
      // starts at 120. Hidden parts take no room.
      top = std::max(top, engine::RectTransform::Of(part->GetGameObject()).ScreenRect().YMax());
    }
  }
  float bottom = static_cast<float>(engine::Screen::Height());
  if (const PUUIController* bar = page->PowerUpsUIController()) {
    if (const engine::RectTransform* row = bar->containerTransform.Get()) bottom = row->ScreenRect().y;
  }
  // The canvas scale turns the box's size into pixels, so 200 units at scale 1.5 are 300 pixels;
  // the difference of two board heights then turns those into board units.
  const float boxPixels = box->SizeDelta().y * box->ParentRect()->CanvasScale();
  const float boxHeight = std::abs(boardY(0.0f) - boardY(boxPixels));

  // Each piece with room around it for its head, its rim or the plank's body.
  constexpr float PIECE_REACH = 0.6f;
  std::vector<HeightSpan> taken;
  // A piece at height 2 takes the span from 1.4 to 2.6.
  const auto take = [&taken](float y) { taken.push_back({y - PIECE_REACH, y + PIECE_REACH}); };
  for (const ScrewBehavior* screw : loader->Screws()) {
    if (screw->GetGameObject().ActiveInHierarchy()) take(screw->Position().y);
  }
  for (const BaseHoleBehavior* hole : loader->BaseHoles()) {
    if (hole->GetGameObject().ActiveInHierarchy()) take(hole->Position().y);
  }
  for (const PlankBehavior* plank : loader->Planks()) {
    if (!plank->GetGameObject().ActiveInHierarchy()) continue;
    take(plank->Position().y);
    // The plank's middle alone would miss the far parts of an upright or tilted plank, so its
    // holes add spans at their own heights.
    for (const PlankHoleBehavior* hole : plank->Holes()) take(hole->Position().y);
  }
  return ClearHeight(SECOND_MESSAGE_HEIGHT, boxHeight, {boardY(bottom), boardY(top)}, std::move(taken));
}

void PUSelectingTutorial::OnPUUsed(PUType type) {
  if (type != PowerUpType()) return;
  // Set before anything else, so that OnSelectStateChanged already ignores selection changes while
  // the lesson is being closed.
  isPUUsed = true;
  Unsubscribe();
  if (UIGame* page = GameUI()) page->MessageBox().Disable();
  TutorialCanvasController::ResetPointer();
  CompleteWithDefaultAmount();
}

// Also reached through the base class when the level is left or the component destroyed. The token
// belongs to the remembered behavior, so it is removed there before that reference is reset.
void PUSelectingTutorial::Unsubscribe() {
  if (auto* behavior = dynamic_cast<PUBehavior*>(selectedBehavior.Get())) behavior->SelectStateChanged.Remove(selectToken);
  selectToken = 0;
  selectedBehavior.Reset();
  BoosterTutorial::Unsubscribe();
}

}  // namespace Brakmor
