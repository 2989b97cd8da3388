#pragma once
// The loading screen: a canvas of its own over everything else, with the
// game's title on a plank pinned by two screws, and a label that shows each
// loading message ("Loading..", "Done"). When the loading finishes it fades
// to transparent over FADE_DURATION seconds of unscaled time and destroys
// its object. It survives the change to the game scene, which builds
// beneath it.
#include <string>
#include <vector>

#include "core/tween/TweenCase.h"
#include "engine/events/Event.h"
#include "engine/objects/Component.h"
#include "engine/objects/ObjectId.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace Brakmor {

class LoadingGraphics final : public engine::Component {
 public:
  static constexpr float FADE_DURATION = 0.6f;
  // Above the pages (overlay 999, system messages 1000).
  static constexpr int SORTING_ORDER = 1100;
  static constexpr const char* GAME_TITLE = "Screwboard";
  // Width / height of a 9:16 portrait phone; wider screens keep the
  // reference height instead of the width.
  static constexpr float PHONE_ASPECT = 0.5625f;

  // Builds the whole screen as a root object of the active scene.
  static LoadingGraphics& Create();

  LoadingGraphics(engine::Label& loadingText, engine::Image& backgroundImage, engine::CanvasScaler& canvasScaler)
      : loadingText(&loadingText), backgroundImage(&backgroundImage), canvasScaler(&canvasScaler) {}

  engine::Weak<engine::Label> loadingText;
  engine::Weak<engine::Image> backgroundImage;
  engine::Weak<engine::CanvasScaler> canvasScaler;

  // Whether the fade-out has begun.
  bool IsFading() const { return fadeCase != nullptr; }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  struct Faded {
    engine::Weak<engine::Graphic> graphic;
    float alpha;  // its alpha before the fade
  };

  void ShowMessage(const std::string& message);
  void FadeOut();

  engine::EventToken loadingToken = 0;
  engine::EventToken finishedToken = 0;
  std::vector<Faded> faded;
  TweenCaseRef fadeCase;
};

}  // namespace Brakmor
