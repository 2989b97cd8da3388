/*
 * Fills one reward tile from a price: the booster's settings give the icon and colour, the price
 * gives the amount. When the controller has no behaviour for the type, the icon and background
 * stay as they were, but the amount is still written.
 */
#include "game/powerups/PURewardUIBehavior.h"

#include "engine/log/Format.h"
#include "engine/objects/GameObject.h"
#include "game/powerups/PUBehavior.h"
#include "game/powerups/PUController.h"
#include "game/powerups/PUIcons.h"
#include "game/powerups/PUSettings.h"

namespace Brakmor {

void PURewardUIBehavior::Initialise(const PUPrice& price) {
  if (const PUBehavior* booster = PUController::GetPowerUpBehavior(price.powerUpType)) {
    PUIcons::Show(iconImage.Get(), booster->Settings().Icon());
    if (engine::Image* background = backgroundImage.Get()) background->color = booster->Settings().BackgroundColor();
  }
  if (engine::Label* text = amountText.Get()) {
    // An amount of 2 reads "x2" with the format "x{0}" and plain "2" with an empty one.
    text->SetText(amountFormat.empty() ? std::to_string(price.amount) : engine::Format(amountFormat, price.amount));
  }
}

void PURewardUIBehavior::OnCloned(const engine::CloneMap& map) {
  iconImage = map.MapAs(iconImage.Get());
  backgroundImage = map.MapAs(backgroundImage.Get());
  amountText = map.MapAs(amountText.Get());
}

}  // namespace Brakmor
