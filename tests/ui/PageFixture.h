#pragma once
// A game-scene user interface for tests: the tween driver, a root canvas
// with a UIController and pages that fade in and out through their canvas
// group in 0.3 s of real time and report to the controller.
#include <string>

#include "ads/AdsManager.h"
#include "core/tween/TweenInitModule.h"
#include "engine/ui/CanvasGroup.h"
#include "tests/engine/ui/UIFixture.h"
#include "ui/UIController.h"
#include "ui/UIFadeAnimation.h"

namespace ui_pages {

// Counts its calls; fades like a real screen.
class FadingPage : public Brakmor::UIPage {
 public:
  static constexpr float DURATION = 0.3f;
  int initCalls = 0;
  int showAnimations = 0;
  int hideAnimations = 0;

  void Init() override { ++initCalls; }
  void PlayShowAnimation() override {
    ++showAnimations;
    Brakmor::UIFadeAnimation(GetGameObject()).Show(DURATION, 0.0f, false, [this] { Brakmor::UIController::OnPageOpened(*this); });
  }
  void PlayHideAnimation() override {
    ++hideAnimations;
    Brakmor::UIFadeAnimation(GetGameObject()).Hide(DURATION, 0.0f, false, [this] { Brakmor::UIController::OnPageClosed(*this); });
  }
};

class UIMainMenu final : public FadingPage {};
class UIPause final : public FadingPage {};

class PageTest : public ui_testing::UITest {
 protected:
  void SetUp() override {
    UITest::SetUp();
    Brakmor::AdsManager::Reset();
    tweenSettings.CreateComponent(*engine::GameObject::Create("Tween Driver"));
  }

  // The root canvas with its controller (not yet initialised).
  Brakmor::UIController& MakeRoot() {
    canvas = &MakeCanvas("UI Canvas");
    return canvas->GetGameObject().AddComponent<Brakmor::UIController>();
  }

  template <class T>
  T& AddPage(const std::string& name) {
    auto& rect = engine::RectTransform::Create(name, &Root(*canvas));
    rect.Stretch();
    rect.GetGameObject().AddComponent<engine::Image>().color = engine::Color{0.2f, 0.3f, 0.5f, 1.0f};
    return rect.GetGameObject().AddComponent<T>();
  }

  Brakmor::TweenInitModule tweenSettings;
  engine::Canvas* canvas = nullptr;
};

}  // namespace ui_pages
