#include "game/powerups/PUController.h"

namespace Brakmor {
namespace {
std::array<int, PUController::TYPES_COUNT> amounts{};
}

void PUController::Init() { amounts.fill(0); }

void PUController::ApplyToElement(IClickableObject& /*element*/, glm::vec3 /*clickPosition*/) {}

void PUController::AddPowerUp(PUType type, int amount) { amounts[static_cast<size_t>(type)] += amount; }

int PUController::PowerUpAmount(PUType type) { return amounts[static_cast<size_t>(type)]; }

}  // namespace Brakmor
