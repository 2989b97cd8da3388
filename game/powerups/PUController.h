#pragma once
// The boosters' registry and their one entry point. At scene start it makes
// one behaviour per booster of the database (in bar order) on its own
// object under "[POWER UPS]", tied to the booster's saved record; from then
// on boosters are added, bought, selected, used and unlocked by type.
//
// One booster at most is selected. A selected booster acts on the next
// board tap that touch input hands over (ApplyToElement) and is deselected
// whatever the outcome; an instant booster acts when used. A booster's
// amount falls by one exactly when its action succeeds. Every change of a
// saved record marks the save as required.
//
// One component exists in the game scene; its state is static.
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/events/Event.h"
#include "engine/objects/Component.h"
#include "game/powerups/PUType.h"

namespace engine {
class GameObject;
}

namespace Brakmor {

class IClickableObject;
class PUBehavior;
class PUDatabase;
class PUUIController;

using PowerUpCallback = engine::Event<PUType>;

class PUController final : public engine::Component {
 public:
  static constexpr const char* CONTAINER_NAME = "[POWER UPS]";
  static constexpr int DEBUG_AMOUNT = 999;

  // `database` must outlive the component.
  explicit PUController(PUDatabase& database) : database(&database) {}

  // Called once by the game flow as the game scene starts.
  void Init();

  static void AddPowerUp(PUType type, int amount);
  // Buys one pack with the booster's currency; false (nothing spent) without enough.
  static bool PurchasePowerUp(PUType type);
  static void SetPowerUpAmount(PUType type, int amount);
  static void ResetPowerUp(PUType type);
  static void ResetPowerUps();
  // Selecting the selected booster unselects it (false); a busy one is refused.
  static bool SelectPowerUp(PUType type);
  static void UnselectPowerUp();
  // Uses an instant booster; false when it is busy or did not start.
  static bool UsePowerUp(PUType type);
  // The selected booster meets a board tap; it is deselected either way.
  static void ApplyToElement(IClickableObject& clickableObject, glm::vec3 clickPosition);
  // Marks a booster as shown unlocked; a second call does nothing.
  static void UnlockPowerUp(PUType type);
  static PUBehavior* GetPowerUpBehavior(PUType type);
  // The level ended: no booster stays selected, every behaviour drops what it runs.
  static void ResetBehaviors();
  static void GiveDebugAmount();
  static void ResetDebugAmount();

  // The saved amount of a registered booster, 0 otherwise.
  static int PowerUpAmount(PUType type);
  static bool IsRegistered(PUType type);
  static const std::vector<PUBehavior*>& ActivePowerUps();
  static PUBehavior* SelectedPU();
  // The game page's booster bar, built by Init; nullptr without one.
  static PUUIController* PowerUpsUIController();

  // Raised after a successful use, and when a booster is marked unlocked.
  static PowerUpCallback& Used();
  static PowerUpCallback& Unlocked();

 protected:
  void OnDestroy() override;

 private:
  PUDatabase* database;
};

}  // namespace Brakmor
