/*
 * Turns the safe area from screen pixels into fractional anchors and writes them to the registered
 * panels. One function-local static holds the active record, the panel list and the last screen
 * values, so static calls and the record's own ApplySafeArea work on the same state. Refresh does
 * nothing until Init has set a record; panels registered earlier wait in the list.
 */
#include "ui/NotchSaveArea.h"

#include "ads/AdsManager.h"

namespace Brakmor {
namespace {

struct NotchState {
  NotchSaveArea* notchSaveArea = nullptr;
  std::vector<engine::Weak<engine::RectTransform>> registeredTransforms;
  engine::Rect lastSafeArea;
  engine::Rect appliedArea;
  // Starts at 0x0, so the first Refresh on a real screen sees a change and applies without being
  // forced.
  glm::ivec2 lastScreenSize{0};
  engine::ScreenOrientation lastOrientation = engine::ScreenOrientation::Portrait;
};

NotchState& notch() {
  static NotchState s;
  return s;
}

}  // namespace

void NotchSaveArea::Init() {
  notch().notchSaveArea = this;
  for (const auto& panel : safePanels) {
    if (panel.Get() != nullptr) notch().registeredTransforms.push_back(panel);
  }
  Refresh(false);
}

void NotchSaveArea::RegisterRectTransform(engine::RectTransform& rect) {
  notch().registeredTransforms.emplace_back(&rect);
  if (notch().notchSaveArea != nullptr) Refresh(true);
}

void NotchSaveArea::Refresh(bool forceRefresh) {
  NotchState& s = notch();
  if (s.notchSaveArea == nullptr) return;
  const engine::Rect area = engine::Screen::SafeArea();
  const glm::ivec2 screen{engine::Screen::Width(), engine::Screen::Height()};
  const engine::ScreenOrientation orientation = engine::Screen::Orientation();
  if (area != s.lastSafeArea || screen != s.lastScreenSize || orientation != s.lastOrientation || forceRefresh) {
    s.lastScreenSize = screen;
    s.lastOrientation = orientation;
    s.notchSaveArea->ApplySafeArea(area);
  }
}

void NotchSaveArea::ApplySafeArea(engine::Rect r) {
  NotchState& s = notch();
  // Kept before the flags and the banner alter r, because Refresh compares it with the raw safe
  // area.
  s.lastSafeArea = r;
  const float width = static_cast<float>(engine::Screen::Width());
  const float height = static_cast<float>(engine::Screen::Height());
  if (!conformX) {
    r.x = 0.0f;
    r.width = width;
  }
  if (!conformY) {
    r.y = 0.0f;
    r.height = height;
  }
  // Refresh does not compare the ad state, so a change in it alone needs a forced Refresh.
  if (AdsManager::Settings().bannerType != AdProvider::Disable && AdsManager::IsForcedAdEnabled()) {
    r.y += BANNER_HEIGHT;
    r.height -= BANNER_HEIGHT;
  }
  if (width < 1.0f || height < 1.0f) return;
  s.appliedArea = r;
  // With a 1000x2000 screen and a safe area 1900 high from y 0, the banner leaves y 90 and height
  // 1810: anchors run from 0.045 to 0.95.
  const glm::vec2 anchorMin{r.x / width, r.y / height};
  const glm::vec2 anchorMax{(r.x + r.width) / width, (r.y + r.height) / height};
  if (anchorMin.x < 0.0f || anchorMin.y < 0.0f || anchorMax.x < 0.0f || anchorMax.y < 0.0f) return;
  // Destroyed panels go first; the loop below uses each handle without a null test.
  std::erase_if(s.registeredTransforms, [](const auto& rect) { return rect.Get() == nullptr; });
  for (const auto& handle : s.registeredTransforms) {
    engine::RectTransform* rect = handle.Get();
    rect->SetAnchorMin(anchorMin);
    rect->SetAnchorMax(anchorMax);
  }
}

void NotchSaveArea::Clear() { notch() = NotchState{}; }

engine::Rect NotchSaveArea::LastSafeArea() { return notch().lastSafeArea; }
engine::Rect NotchSaveArea::AppliedArea() { return notch().appliedArea; }

std::vector<const engine::RectTransform*> NotchSaveArea::RegisteredPanels() {
  std::vector<const engine::RectTransform*> panels;
  for (const auto& handle : notch().registeredTransforms) {
    if (const engine::RectTransform* rect = handle.Get()) panels.push_back(rect);
  }
  return panels;
}

}  // namespace Brakmor
