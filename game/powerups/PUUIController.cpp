/*
 * Builds the row of booster buttons and passes level and usage events on to them. Initialise
 * copies the template for each behaviour PUController lists and keeps weak references to the
 * copies; the other methods mostly walk these through UIBehaviors. A level start decides which
 * buttons show, which are locked and which boosters to announce, and a level finish resets the
 * offered ones. Between these, Update redraws buttons whose behaviour is marked dirty, while a
 * used booster redraws the whole row and may raise a floating message.
 */
#include "game/powerups/PUUIController.h"

#include "core/tween/TweenExtensions.h"
#include "core/tween/ui/RectTransformTweenCases.h"
#include "game/powerups/PUBehavior.h"
#include "game/powerups/PUController.h"
#include "game/powerups/PUSettings.h"

namespace Brakmor {

void PUUIController::Initialise(PUController& controller) {
  powerUpController = &controller;
  rectTransform = &engine::RectTransform::Of(GetGameObject());
  if (engine::RectTransform* box = floatingTextRectTransform.Get()) {
    // The resting place and width are read here, before SpawnFloatingText first moves and resizes
    // the box.
    defaultFloatingTextPosition = box->AnchoredPosition();
    defaultFloatingTextWidth = box->SizeDelta().x;
  }
  for (const engine::Weak<PUUIBehavior>& old : uiBehaviors) {
    // A repeated call replaces the old buttons instead of adding a second set beside them.
    if (PUUIBehavior* button = old.Get()) engine::GameObject::Destroy(&button->GetGameObject());
  }
  uiBehaviors.clear();
  const engine::GameObject* item = itemTemplate.Get();
  engine::RectTransform* container = containerTransform.Get();
  if (item != nullptr && container != nullptr) {
    for (PUBehavior* behavior : PUController::ActivePowerUps()) {
      engine::GameObject* copy = engine::GameObject::Instantiate(*item, &container->GetTransform());
      // The type's number indexes the names, so the enum and the name list must keep the same
      // order: a template called "Item" gives "Item Timer" for Timer, number 3.
      copy->SetName(item->Name() + " " + engine::EnumNames<PUType>::names[static_cast<size_t>(behavior->Settings().Type())]);
      PUUIBehavior* button = copy->GetComponent<PUUIBehavior>();
      if (button == nullptr) continue;
      button->Initialise(*behavior);
      uiBehaviors.emplace_back(button);
    }
  }
  if (PUUIPurchasePanel* panel = powerUpPurchasePanel.Get()) panel->Init();
}

void PUUIController::OnDestroy() { TweenExtensions::KillActive(floatingTextTweenCase); }

void PUUIController::OnLevelStarted(int levelNumber) {
  std::vector<const PUSettings*> unlocked;
  for (PUUIBehavior* button : UIBehaviors()) {
    PUBehavior* behavior = button->Behavior();
    // This asks whether the booster is offered at all, which for the freeze depends on the game
    // having a level countdown. It is not the button's own IsActive, which Activate and Disable
    // set.
    if (!behavior->IsActive()) {
      button->Disable();
      continue;
    }
    button->Activate();
    button->SetBlockState(levelNumber);
    const PUSettings& settings = behavior->Settings();
    const int required = settings.RequiredLevel();
    // Announced on the exact level alone: a booster requiring level 5 is collected at level 5, not
    // at 6. A required level of 0 is never announced, nor is one already marked unlocked.
    if (required != 0 && required == levelNumber && !settings.IsUnlocked()) unlocked.push_back(&settings);
  }
  if (!unlocked.empty()) {
    // The boosters that open on the same level go to one popup together.
    if (PUUIUnlockPanel* panel = powerUpUnlockPanel.Get()) panel->Show(std::move(unlocked));
  }
}

void PUUIController::OnLevelFinished() {
  // A booster picked but not spent is not carried into the next level.
  PUController::UnselectPowerUp();
  for (PUUIBehavior* button : UIBehaviors()) {
    PUBehavior* behavior = button->Behavior();
    if (!behavior->IsActive()) continue;
    // Reset comes before the redraw: a freeze drops its timer here, the button then ends its
    // overlay, and Redraw finds no timer that would start the overlay again.
    behavior->ResetBehavior();
    button->OnLevelFinished();
    button->Redraw();
  }
}

void PUUIController::OnPowerUpUsed(PUBehavior& powerUpBehavior) {
  // The whole row is redrawn, not just the used booster's button.
  RedrawPanels();
  const std::string message = powerUpBehavior.GetFloatingMessage();
  if (!message.empty()) SpawnFloatingText(message);
}

void PUUIController::RedrawPanels() {
  for (PUUIBehavior* button : UIBehaviors()) button->Redraw();
}

void PUUIController::Update() {
  for (PUUIBehavior* button : UIBehaviors()) {
    if (button->Behavior()->IsDirty()) button->Redraw();
  }
}

// Shows a message over the bar and lets it rise and vanish. A new message takes over the box from
// one still rising.
void PUUIController::SpawnFloatingText(const std::string& text) {
  engine::RectTransform* box = floatingTextRectTransform.Get();
  engine::Label* label = floatingText.Get();
  if (box == nullptr || label == nullptr) return;
  // The earlier tween is stopped first, or two of them would move the same box.
  TweenExtensions::KillActive(floatingTextTweenCase);
  box->GetGameObject().SetActive(true);
  label->SetText(text);
  // The label fills the box less its margins; the box takes the height the
  // text wants at the box's own width.
  engine::RectTransform& textRect = engine::RectTransform::Of(label->GetGameObject());
  // A stretched label has a negative size delta equal to its margins: (-20, -10) gives margins of
  // 20 and 10. In a box 300 wide the text is measured at 280, and a preferred height of 40 makes
  // the box 50 high.
  const glm::vec2 margins = -textRect.SizeDelta();
  const float height = label->PreferredHeight(defaultFloatingTextWidth - margins.x) + margins.y;
  box->SetSizeDelta({defaultFloatingTextWidth, height});
  // An interrupted rise leaves the box part way up, so each message starts again from the stored
  // position.
  box->SetAnchoredPosition(defaultFloatingTextPosition);
  // The completion holds a weak reference, so it does nothing if the box is gone by then.
  engine::Weak<engine::RectTransform> shown(box);
  floatingTextTweenCase =
      DOAnchoredPosition(*box, defaultFloatingTextPosition + glm::vec2(0.0f, FLOATING_TEXT_RISE), floatingTextDelay)
          ->SetEasing(floatingTextEasing)
          ->OnComplete([shown] {
            if (engine::RectTransform* rect = shown.Get()) rect->GetGameObject().SetActive(false);
          });
}

// Hides the buttons without changing their IsActive, which ShowPanels reads to bring back just
// those the level offers. Hiding one ends its freeze overlay through OnDisable, and showing it
// marks the behaviour dirty so that it is redrawn.
void PUUIController::HidePanels() {
  for (PUUIBehavior* button : UIBehaviors()) button->GetGameObject().SetActive(false);
}

void PUUIController::HidePanel(PUType type) {
  if (PUUIBehavior* button = GetPanel(type)) button->GetGameObject().SetActive(false);
}

void PUUIController::ShowPanels() {
  for (PUUIBehavior* button : UIBehaviors()) {
    if (button->IsActive()) button->GetGameObject().SetActive(true);
  }
}

void PUUIController::ShowPanel(PUType type) {
  for (PUUIBehavior* button : UIBehaviors()) {
    if (button->Settings()->Type() == type && button->IsActive()) {
      button->GetGameObject().SetActive(true);
      return;
    }
  }
}

PUUIBehavior* PUUIController::GetPanel(PUType type) const {
  for (const engine::Weak<PUUIBehavior>& weak : uiBehaviors) {
    PUUIBehavior* button = weak.Get();
    if (button != nullptr && button->Settings()->Type() == type) return button;
  }
  return nullptr;
}

// Collects the buttons that still exist and have a behaviour, which is why callers use Behavior()
// without a check. The list is built anew on each call and holds plain pointers, so it is meant
// for immediate use and not for keeping.
std::vector<PUUIBehavior*> PUUIController::UIBehaviors() const {
  std::vector<PUUIBehavior*> buttons;
  buttons.reserve(uiBehaviors.size());
  for (const engine::Weak<PUUIBehavior>& weak : uiBehaviors) {
    if (PUUIBehavior* button = weak.Get(); button != nullptr && button->Behavior() != nullptr) buttons.push_back(button);
  }
  return buttons;
}

}  // namespace Brakmor
