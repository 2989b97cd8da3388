#pragma once
// A lives counter: a heart with the count (or an infinity sign during an
// infinite-lives period), the time to the next life or "FULL!", and an add
// button that opens an add-lives panel when one is assigned. Registered with
// the lives manager while enabled, which keeps it current.
#include "core/common/TimeSpan.h"
#include "core/tween/TweenCase.h"
#include "economy/lives/LivesData.h"
#include "engine/objects/Component.h"
#include "engine/objects/ObjectId.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"

namespace Brakmor {

class ILivesPanel;

class LivesIndicator final : public engine::Component {
 public:
  static constexpr float FADE_DURATION = 0.3f;  // seconds
  // The counter's parts from left to right: the heart (with the count or
  // the infinity sign inside it), the time label, and the add button at the
  // right end. The time label begins clear of the heart and ends clear of
  // the add button, or takes the add button's room while it is hidden; it
  // keeps to one line, its text shrunk when it is wider than that room.
  static constexpr float HEART_SIZE = 130.0f;
  static constexpr float ADD_BUTTON_SIZE = 120.0f;
  static constexpr float GAP = 12.0f;
  static constexpr float TIME_LEFT = HEART_SIZE + GAP;
  static constexpr float TIME_RIGHT = 24.0f;
  static constexpr float TIME_RIGHT_BESIDE_ADD = ADD_BUTTON_SIZE + GAP;

  engine::Weak<engine::Label> livesCountText;
  engine::Weak<engine::GameObject> infinityImage;
  engine::Weak<engine::Label> durationText;
  engine::Weak<engine::Button> addButton;
  // May be none: the add button then stays hidden.
  ILivesPanel* addLivesPanel = nullptr;
  engine::Weak<engine::CanvasGroup> canvasGroup;

  // Once: keeps the settings and wires the add button.
  void Init(const LivesData& data);
  void Show();
  void Hide();
  void SetInfinite(bool infinite);
  void SetLivesCount(int count);
  void SetDuration(TimeSpan span);
  void FullText();
  void SetTextSize(bool fullPanel);

  const LivesData* Data() const { return data; }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  bool AddButtonShown() const;

  const LivesData* data = nullptr;
  bool isInitialised = false;
  float durationFontSize = 0.0f;  // the time label's size as built, the most it is drawn at
  TweenCaseRef fadeCase;
};

}  // namespace Brakmor
