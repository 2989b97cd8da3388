#pragma once
// The transient message bar ("Network error. Please try again later") and
// the full-screen loading panel, on a canvas of their own above every page
// and the overlay. Only the first SystemMessage registers itself; later
// ones stay inert. BuildTemplate() builds the whole thing from the toolkit
// as an object template, which start-up copies under its own object.
//
// A message shows at full alpha, waits `duration` seconds of real time and
// fades out over 0.5 s; a tap on it fades it out over 0.3 s. While the
// loading panel is up no message shows, and its icon turns by
// LOADING_ICON_SPEED degrees per second of game time.
#include <memory>
#include <string>

#include "core/init/ISystemMessageDisplay.h"
#include "core/tween/TweenCase.h"
#include "engine/objects/Component.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/ObjectId.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

namespace Brakmor {

class SystemMessage final : public engine::Cloneable<SystemMessage>, public ISystemMessageDisplay {
 public:
  static constexpr const char* TEMPLATE_NAME = "[SYSTEM MESSAGE]";
  static constexpr int SORTING_ORDER = 1000;  // above the overlay's 999
  static constexpr float LOADING_ICON_SPEED = -50.0f;

  // Settings (Create fills them before the component wakes).
  engine::Weak<engine::RectTransform> messagePanelRectTransform;
  engine::Weak<engine::Label> messageText;
  engine::Weak<engine::GameObject> loadingPanelObject;
  engine::Weak<engine::Label> loadingStatusText;
  engine::Weak<engine::RectTransform> loadingIconRectTransform;

  // A "[SYSTEM MESSAGE]" canvas with the bar and the loading panel.
  static std::shared_ptr<engine::Prefab> BuildTemplate();
  // A persistent copy of the template; answers its component (the
  // registered one if there is one).
  static SystemMessage& Create();

  static void ShowMessage(const std::string& message, float duration = 2.5f);
  static void ShowLoadingPanel();
  static void ChangeLoadingMessage(const std::string& message);
  static void HideLoadingPanel();

  // The registered instance, or nullptr.
  static SystemMessage* Instance();
  bool IsLoadingActive() const { return isLoadingActive; }
  bool IsMessageShown() const;

 protected:
  void Awake() override;
  void Update() override;
  void OnCloned(const engine::CloneMap& map) override;

 private:
  void Dismiss();
  void HideMessagePanel();

  TweenCaseRef animationTweenCase;
  engine::Weak<engine::CanvasGroup> messagePanelCanvasGroup;
  bool isLoadingActive = false;
};

}  // namespace Brakmor
