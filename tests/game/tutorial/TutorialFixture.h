#pragma once
#include <vector>
// The game scene on the shipped levels (level 1 is the board the first-level
// tutorial points at) for a new player: nothing of any tutorial finished.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/audio/AudioController.h"
#include "core/particles/ParticleCase.h"
#include "core/particles/ParticlesController.h"
#include "engine/json/ContentFile.h"
#include "engine/ui/ActiveButtons.h"
#include "game/powerups/PUBehavior.h"
#include "game/powerups/PUController.h"
#include "game/powerups/PUSettings.h"
#include "game/tutorial/BaseTutorial.h"
#include "game/tutorial/TutorialBaseSave.h"
#include "game/tutorial/TutorialController.h"
#include "support/GameSceneFixture.h"
#include "ui/UIController.h"
#include "ui/game/UIGame.h"
#include "ui/menu/UIMainMenu.h"
#include "ui/tutorial/TutorialCanvasController.h"

namespace tutorial_tests {

class TutorialTest : public testing_support::GameSceneTest {
 protected:
  void SetUp() override {
    GameSceneTest::SetUp();
    engine::ContentFile::SetRoot(SCREWBOARD_SOURCE_CONTENT_DIR);
    const auto problems = Brakmor::LevelDatabase::Load(content.levels);
    ASSERT_TRUE(problems.empty()) << problems.front();
    Record(Brakmor::TutorialID::FirstLevel)->isFinished = false;
  }

  static Brakmor::TutorialBaseSave* Record(Brakmor::TutorialID id) {
    return Brakmor::SaveController::GetSaveObject<Brakmor::TutorialBaseSave>(Brakmor::ITutorial::SaveName(id));
  }
  template <class T>
  static T* Tutorial(Brakmor::TutorialID id) {
    return dynamic_cast<T*>(Brakmor::TutorialController::GetTutorial(id));
  }
  static Brakmor::UIGame& Game() { return *Brakmor::UIController::GetPage<Brakmor::UIGame>(); }
  static bool SoundStarted(const std::string& name) {
    const auto& sounds = Brakmor::AudioController::StartedSounds();
    return std::find(sounds.begin(), sounds.end(), name) != sounds.end();
  }
  static bool ParticlePlaying(const std::string& name) {
    for (const Brakmor::ParticleCase* playing : Brakmor::ParticlesController::ActiveParticles()) {
      if (playing->Name() == name) return true;
    }
    return false;
  }
  bool TapButtonNamed(const std::string& name) {
    for (const engine::ActiveButton& button : engine::ActiveButtons()) {
      if (button.name != name) continue;
      TapScreen(button.screenRect.Center());
      return true;
    }
    return false;
  }
  // A player past the first level plays up to the level where `type`
  // unlocks, holding `amount` of it, and closes the unlock popup.
  void ReachUnlock(Brakmor::PUType type, int amount) {
    Record(Brakmor::TutorialID::FirstLevel)->isFinished = true;
    Build();
    const int level = Brakmor::PUController::GetPowerUpBehavior(type)->Settings().RequiredLevel();
    Brakmor::UIController::DisablePage<Brakmor::UIMainMenu>();
    Brakmor::GameController::LoadLevel(level - 1);
    Frames(30);
    Brakmor::PUController::SetPowerUpAmount(type, amount);
    ASSERT_TRUE(TapButtonNamed("Got It Button"));
    Frames(20);
  }
  // Where the hand's tip is on screen, from its board point.
  glm::vec2 PointerScreen() const {
    return ScreenPointOf(glm::vec2(Brakmor::TutorialCanvasController::PointerPosition()));
  }
  // The board height the message box is drawn at (its middle).
  static float MessageBoxWorldY() {
    const engine::RectTransform& box = *Game().MessageBox().rectTransform.Get();
    const engine::Rect screen = box.ScreenRect();
    const glm::vec3 p = engine::Camera::Main()->ScreenToWorldPoint({screen.Center().x, screen.Center().y, 0.0f});
    return p.y;
  }
  // Board points on a grid over the message box, edges included.
  static std::vector<glm::vec3> MessageBoxWorldPoints() {
    const engine::Rect screen = Game().MessageBox().rectTransform.Get()->ScreenRect();
    std::vector<glm::vec3> points;
    for (int i = 0; i <= 8; ++i) {
      for (int j = 0; j <= 4; ++j) {
        const glm::vec2 at{screen.x + screen.width * static_cast<float>(i) / 8.0f,
                           screen.y + screen.height * static_cast<float>(j) / 4.0f};
        points.push_back(engine::Camera::Main()->ScreenToWorldPoint({at.x, at.y, 0.0f}));
      }
    }
    return points;
  }
};

}  // namespace tutorial_tests
