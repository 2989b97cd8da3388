/*
 * Runs the settings page from wiring to closing. Init connects the close button, the background
 * and the setting buttons in the column; each opening then measures the visible rows, sizes the
 * panel, and slides it in while the background fades. The fade's completion tells UIController
 * that the page has opened or closed, so the two tweens share one duration. Both are kept, so that
 * a new animation can stop the one before it.
 */
#include "ui/settings/UISettings.h"

#include <cmath>

#include "core/audio/AudioController.h"
#include "core/tween/TweenExtensions.h"
#include "core/tween/ui/GraphicTweenCases.h"
#include "core/tween/ui/RectTransformTweenCases.h"
#include "engine/objects/GameObject.h"
#include "ui/UIController.h"
#include "ui/UIExtensions.h"
#include "ui/settings/SettingsButtonBase.h"
#include "ui/settings/SettingsElementsGroup.h"

namespace Brakmor {
namespace {

// Every setting button below `t`, bound once.
void BindButtons(engine::Transform& t) {
  // Looked up by the base class, so any kind of setting button is found, at any depth. Hidden
  // objects are visited too.
  if (auto* button = t.GetGameObject().GetComponent<SettingsButtonBase>()) button->Bind();
  for (size_t i = 0; i < t.ChildCount(); ++i) BindButtons(t.GetChild(i));
}

}  // namespace

void UISettings::Init() {
  engine::Weak<UISettings> self(this);
  if (engine::Button* close = closeButton.Get()) {
    close->onClick.Add([self] {
      if (UISettings* page = self.Get()) page->OnCloseButtonClicked();
    });
  }
  if (engine::Image* background = backgroundImage.Get()) {
    UIExtensions::AddEvent(*background, engine::EventTriggerType::PointerDown,
                           [self](const engine::PointerEventData& data) {
                             if (UISettings* page = self.Get()) page->OnBackgroundClicked(data);
                           });
  }
  // Binding also runs each button's Init, where the link buttons may hide themselves, so it has to
  // come before the rows are measured.
  if (engine::RectTransform* content = contentRectTransform.Get()) BindButtons(content->GetTransform());
}

// Starts from the size of the content's vertical delta, which is the height kept besides the rows,
// and adds each counted row. With a delta of -200 and two rows of 150, the rows sit at 0 and -150
// and the panel becomes 500 high; its width is kept.
void UISettings::RecalculatePanelSize() {
  engine::RectTransform* content = contentRectTransform.Get();
  engine::RectTransform* panel = panelRectTransform.Get();
  if (content == nullptr || panel == nullptr) return;
  float height = std::abs(content->SizeDelta().y);
  const engine::Transform& column = content->GetTransform();
  for (size_t i = 0; i < column.ChildCount(); ++i) {
    engine::GameObject& child = column.GetChild(i).GetGameObject();
    const auto* group = child.GetComponent<SettingsElementsGroup>();
    // A group row needs a shown button as well as being active itself, otherwise an empty row
    // would take up height.
    const bool counted = group != nullptr ? child.ActiveSelf() && group->IsGroupActive() : child.ActiveSelf();
    if (!counted) continue;
    // Rows stack down from the column's top, so a hidden one leaves no gap.
    if (auto* rect = child.GetComponent<engine::RectTransform>()) {
      rect->SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
      // With anchor and pivot both at the top, the position below is simply the distance down to
      // the row's upper edge.
      rect->SetPivot({0.5f, 1.0f});
      rect->SetAnchoredPosition({0.0f, -(height - std::abs(content->SizeDelta().y))});
      height += rect->SizeDelta().y;
    }
  }
  panel->SetSizeDelta({panel->SizeDelta().x, height});
}

void UISettings::PlayShowAnimation() {
  RecalculatePanelSize();
  // A slide or fade left over from a hide would otherwise pull against the new one.
  TweenExtensions::KillActive(panelCase);
  TweenExtensions::KillActive(fadeCase);
  if (engine::RectTransform* panel = panelRectTransform.Get()) {
    // Each opening starts from below the screen, even if a hide was cut short.
    panel->SetAnchoredPosition({0.0f, HIDDEN_Y});
    panelCase = DOAnchoredPosition(*panel, glm::vec2(0.0f), SLIDE_TIME)->SetEasing(Ease::Type::SineOut);
  }
  engine::Image* background = backgroundImage.Get();
  // With no background there is no fade to wait for, so the page reports itself opened at once
  // while the panel may still be sliding.
  if (background == nullptr) {
    UIController::OnPageOpened(*this);
    return;
  }
  background->color.a = 0.0f;
  engine::Weak<UISettings> self(this);
  fadeCase = DOFade(*background, BACKGROUND_ALPHA, SLIDE_TIME)->OnComplete([self] {
    if (UISettings* page = self.Get()) UIController::OnPageOpened(*page);
  });
}

// Unlike showing, hiding sets no starting values: it leaves from the current position and alpha,
// so closing halfway through an opening does not jump.
void UISettings::PlayHideAnimation() {
  TweenExtensions::KillActive(panelCase);
  TweenExtensions::KillActive(fadeCase);
  if (engine::RectTransform* panel = panelRectTransform.Get()) {
    panelCase = DOAnchoredPosition(*panel, glm::vec2(0.0f, HIDDEN_Y), SLIDE_TIME)->SetEasing(Ease::Type::SineIn);
  }
  engine::Image* background = backgroundImage.Get();
  if (background == nullptr) {
    UIController::OnPageClosed(*this);
    return;
  }
  engine::Weak<UISettings> self(this);
  fadeCase = DOFade(*background, 0.0f, SLIDE_TIME)->OnComplete([self] {
    if (UISettings* page = self.Get()) UIController::OnPageClosed(*page);
  });
}

void UISettings::OnCloseButtonClicked() {
  AudioController::PlaySound(AudioController::AudioClips().buttonSound);
  UIController::HidePage<UISettings>();
}

void UISettings::OnBackgroundClicked(const engine::PointerEventData& /*data*/) {
  UIController::HidePage<UISettings>();
}

}  // namespace Brakmor
