#include "game/GameController.h"

namespace Brakmor {
namespace {
GameData& Current() {
  static GameData data;
  return data;
}
}  // namespace

const GameData& GameController::Data() { return Current(); }
void GameController::SetData(const GameData& data) { Current() = data; }

}  // namespace Brakmor
