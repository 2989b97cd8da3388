#include "game/GameController.h"

#include "engine/log/Format.h"

namespace Brakmor {
namespace {

struct State {
  GameData data;
  bool isGameActive = false;
  std::vector<std::string> calls;
};

State& Current() {
  static State state;
  return state;
}

void Record(std::string call) { Current().calls.push_back(std::move(call)); }

}  // namespace

const GameData& GameController::Data() { return Current().data; }
void GameController::SetData(const GameData& data) { Current().data = data; }

bool GameController::IsGameActive() { return Current().isGameActive; }

void GameController::LoadLevel(int index, SimpleCallback /*onLevelLoaded*/) {
  Current().isGameActive = true;
  Record(engine::Format("LoadLevel {0}", index));
}

void GameController::LoadNextLevel(SimpleCallback /*onLevelLoaded*/) {
  Current().isGameActive = true;
  Record("LoadNextLevel");
}

void GameController::ReplayLevel() {
  Current().isGameActive = false;
  Record("ReplayLevel");
}

void GameController::ReturnToMenu() {
  Current().isGameActive = false;
  Record("ReturnToMenu");
}

void GameController::Revive() {
  Current().isGameActive = true;
  Record("Revive");
}

void GameController::OpenMainMenu() { Record("OpenMainMenu"); }

const std::vector<std::string>& GameController::Calls() { return Current().calls; }
void GameController::ClearCalls() {
  Current().calls.clear();
  Current().isGameActive = false;
}

}  // namespace Brakmor
