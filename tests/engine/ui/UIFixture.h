#pragma once
// A fresh engine and screen per test, with helpers that build canvases and
// boxes and tap through the real input path.
#include "support/EngineFixture.h"

#include "engine/input/Input.h"
#include "engine/objects/GameObject.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"

namespace ui_testing {

class UITest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    engine::Screen::Reset();
    EngineTest::SetUp();
  }
  void TearDown() override {
    EngineTest::TearDown();
    engine::Screen::Reset();
  }

  engine::Canvas& MakeCanvas(const std::string& name, int sortingOrder = 0, float match = 0.0f) {
    auto& rt = engine::RectTransform::Create(name);
    auto& canvas = rt.GetGameObject().AddComponent<engine::Canvas>();
    canvas.sortingOrder = sortingOrder;
    rt.GetGameObject().AddComponent<engine::CanvasScaler>().matchWidthOrHeight = match;
    rt.GetGameObject().AddComponent<engine::GraphicRaycaster>();
    return canvas;
  }

  static engine::RectTransform& Root(engine::Canvas& canvas) { return engine::RectTransform::Of(canvas.GetGameObject()); }

  // A box at the canvas's centre offset by `position`, with an image.
  engine::RectTransform& MakeBox(engine::RectTransform& parent, const std::string& name, glm::vec2 size,
                                 glm::vec2 position = glm::vec2(0.0f)) {
    auto& rt = engine::RectTransform::Create(name, &parent);
    rt.SetSizeDelta(size);
    rt.SetAnchoredPosition(position);
    rt.GetGameObject().AddComponent<engine::Image>();
    return rt;
  }

  void Tap(glm::vec2 screen) {
    engine::Input::QueueTap(screen);
    Frames(1);
  }

  // Centre of the screen in pixels.
  static glm::vec2 ScreenCenter() {
    return {engine::Screen::Width() * 0.5f, engine::Screen::Height() * 0.5f};
  }
};

}  // namespace ui_testing
