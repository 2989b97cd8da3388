/*
 * Gives a page its canvas and input receiver and keeps the displayed flag in step with the canvas.
 */
#include "ui/UIPage.h"

#include "engine/objects/GameObject.h"

namespace Brakmor {

void UIPage::Unload() { DisableCanvas(); }

void UIPage::CacheComponents() {
  engine::GameObject& object = GetGameObject();
  defaultName = object.Name();
  engine::Canvas* own = object.GetComponent<engine::Canvas>();
  canvas = own ? own : &object.AddComponent<engine::Canvas>();
  engine::GraphicRaycaster* receiver = object.GetComponent<engine::GraphicRaycaster>();
  graphicRaycaster = receiver ? receiver : &object.AddComponent<engine::GraphicRaycaster>();
}

// Sets the flag even if the canvas is gone. The input receiver is not touched here; UIController
// switches it.
void UIPage::EnableCanvas() {
  isPageDisplayed = true;
  if (engine::Canvas* c = canvas.Get()) c->SetEnabled(true);
}

void UIPage::DisableCanvas() {
  isPageDisplayed = false;
  if (engine::Canvas* c = canvas.Get()) c->SetEnabled(false);
}

}  // namespace Brakmor
