#pragma once
// Base of every screen. A page is a direct child of the root canvas with a
// canvas of its own (switched off while hidden) and an input receiver
// (switched off while it closes). UIController shows and hides pages; a page
// plays its own animations and reports their end with
// UIController::OnPageOpened / OnPageClosed (a page without an animation
// reports from PlayShowAnimation / PlayHideAnimation directly).
//
// States: hidden (canvas off) -> displayed from ShowPage, at once, while
// the show animation still runs -> closing from HidePage (input off, still
// displayed) -> hidden when the hide animation reports.
#include <string>

#include "engine/objects/Component.h"
#include "engine/objects/ObjectId.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"

namespace Brakmor {

class UIPage : public engine::Component {
 public:
  bool IsPageDisplayed() const { return isPageDisplayed; }
  engine::Canvas* Canvas() const { return canvas.Get(); }
  engine::GraphicRaycaster* GraphicRaycaster() const { return graphicRaycaster.Get(); }
  // The page object's name when it was registered.
  const std::string& DefaultName() const { return defaultName; }

  virtual void Init() = 0;
  virtual void PlayShowAnimation() = 0;
  virtual void PlayHideAnimation() = 0;
  // Straight to hidden, without animation.
  virtual void Unload();

  // Records the name, the canvas and the input receiver (added when the
  // page object lacks them, so a page can always be switched off).
  void CacheComponents();
  void EnableCanvas();
  void DisableCanvas();

 protected:
  bool isPageDisplayed = false;
  engine::Weak<engine::Canvas> canvas;
  engine::Weak<engine::GraphicRaycaster> graphicRaycaster;
  std::string defaultName;
};

}  // namespace Brakmor
