/*
 * Fills in the icons and amounts of a booster reward and grants the boosters, with a floating text
 * for each entry that has one. Init must run before ApplyReward, because it records the place
 * where each text rests and from which it rises. The widgets are optional, and an entry without
 * them still grants its boosters.
 */
#include "game/powerups/PUReward.h"

#include "core/tween/Ease.h"
#include "core/tween/ui/GraphicTweenCases.h"
#include "core/tween/ui/RectTransformTweenCases.h"
#include "engine/log/Format.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "game/powerups/PUBehavior.h"
#include "game/powerups/PUController.h"
#include "game/powerups/PUIcons.h"
#include "game/powerups/PUSettings.h"

namespace Brakmor {

void PUReward::Init() {
  for (PUData& entry : powerUpsData) {
    if (engine::Label* floating = entry.purchaseFloatingText.Get()) {
      entry.floatingTextPosition = engine::RectTransform::Of(floating->GetGameObject()).AnchoredPosition();
    }
    if (const PUBehavior* booster = PUController::GetPowerUpBehavior(entry.powerUpType)) {
      PUIcons::Show(entry.iconImage.Get(), booster->Settings().Icon());
    }
    if (engine::Label* text = entry.amountText.Get()) {
      // Without a format the bare number is shown; with "x{0}" an amount of 3 reads "x3".
      text->SetText(entry.textFormating.empty() ? std::to_string(entry.amount)
                                                : engine::Format(entry.textFormating, entry.amount));
    }
  }
}

void PUReward::ApplyReward() {
  for (const PUData& entry : powerUpsData) {
    PUController::AddPowerUp(entry.powerUpType, entry.amount);
    engine::Label* floating = entry.purchaseFloatingText.Get();
    if (floating == nullptr) continue;
    engine::RectTransform& rect = engine::RectTransform::Of(floating->GetGameObject());
    floating->GetGameObject().SetActive(true);
    floating->SetText(engine::Format(FLOATING_TEXT, entry.amount));
    // Starts from the recorded place and full opacity, since an earlier float moves the text and
    // fades it out.
    rect.SetAnchoredPosition(entry.floatingTextPosition);
    floating->color.a = 1.0f;
    DOAnchoredPosition(rect, entry.floatingTextPosition + glm::vec2(0.0f, FLOAT_DISTANCE), FLOAT_DURATION)
        ->SetEasing(Ease::Type::SineIn);
    // The label may be destroyed before the fade ends, so the callback holds a weak reference and
    // its own copy of the resting place.
    engine::Weak<engine::Label> text(floating);
    const glm::vec2 rest = entry.floatingTextPosition;
    DOFade(*floating, 0.0f, FLOAT_DURATION)->SetEasing(Ease::Type::QuintIn)->OnComplete([text, rest] {
      engine::Label* label = text.Get();
      if (label == nullptr) return;
      engine::RectTransform::Of(label->GetGameObject()).SetAnchoredPosition(rest);
      label->GetGameObject().SetActive(false);
    });
  }
}

}  // namespace Brakmor
