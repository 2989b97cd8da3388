#pragma once
// The tutorial registry. Tutorials enter it while their component is
// enabled; the game flow asks it for the first-level tutorial. The
// component sits on the scripts holder and, when the game flow initialises
// it, initialises the tutorial canvas too.
//
// One component exists in the game scene; the registry is static.
#include <vector>

#include "engine/objects/Component.h"
#include "engine/objects/ObjectId.h"
#include "game/tutorial/ITutorial.h"

namespace Brakmor {

class TutorialCanvasController;

class TutorialController final : public engine::Component {
 public:
  engine::Weak<TutorialCanvasController> tutorialCanvasController;

  // Called once by the game flow as the game scene starts.
  void Init();

  // Adds `tutorial` unless it is there already; it must be removed before it dies.
  static void RegisterTutorial(ITutorial& tutorial);
  // Removes `tutorial`; one never registered is ignored.
  static void RemoveTutorial(ITutorial& tutorial);
  // The first registered tutorial with that id, initialised if it was not
  // yet; nullptr when none is registered.
  static ITutorial* GetTutorial(TutorialID id);
  // Initialises `tutorial` if it was not yet.
  static void ActivateTutorial(ITutorial& tutorial);

  static TutorialController* Instance();
  static const std::vector<ITutorial*>& RegisteredTutorials();

 protected:
  void OnDestroy() override;
};

}  // namespace Brakmor
