#pragma once
// The panel that offers a life for a rewarded video when the player has
// none: it slides up from below over a dimmed screen, shows the lives count
// and the time to the next life (kept current by the lives manager while
// the panel is enabled), and closes itself after the video or its close
// button. Several owners may open their own panels (the game-over page, the
// lives counters, the main menu); IsPanelOpened says whether any is open.
#include <string>

#include <glm/glm.hpp>

#include "core/common/SimpleCallback.h"
#include "core/tween/TweenCase.h"
#include "economy/lives/ILivesPanel.h"
#include "engine/audio/AudioClip.h"
#include "engine/math/Color.h"
#include "engine/objects/Component.h"
#include "engine/objects/ObjectId.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

namespace Brakmor {

class AddLivesPanel final : public engine::Component, public ILivesPanel {
 public:
  static constexpr float ANIMATION_DURATION = 0.3f;  // seconds

  engine::Weak<engine::RectTransform> panel;
  // The card's anchored position while closed; the open one is where the
  // card was laid out, taken when the component wakes.
  glm::vec3 hidePos{0.0f, -1600.0f, 0.0f};
  engine::Weak<engine::Image> backgroundImage;
  engine::Weak<engine::Button> button;  // watch a video
  engine::Weak<engine::Button> closeButton;
  engine::Weak<engine::Label> livesAmountText;
  engine::Weak<engine::Label> timeText;
  engine::AudioClipRef lifeRecievedAudio;  // may be none

  // Opens the panel; `onPanelClosed` hears once whether a life was won.
  void Show(SimpleBoolCallback onPanelClosed) override;
  void Hide();
  // Asks for a rewarded video; a watched one gives a life. Either way the panel closes.
  void OnButtonClick();
  void SetLivesCount(int count) override;
  void SetTime(const std::string& time) override;

  // Some add-lives panel is open.
  static bool IsPanelOpened() { return openedStack != 0; }
  // This panel is open (shown and not yet hidden).
  bool IsOpened() const { return isOpened; }
  glm::vec3 ShowPos() const { return showPos; }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void Close();

  static inline int openedStack = 0;

  glm::vec3 showPos{0.0f};
  engine::Color backColor{0.0f, 0.0f, 0.0f, 0.6f};
  SimpleBoolCallback onPanelClosedCallback;
  bool isOpened = false;
  TweenCaseRef backgroundCase;
  TweenCaseRef panelCase;
};

}  // namespace Brakmor
