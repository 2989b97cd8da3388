#pragma once
// A panel that opens over a page (a booster's purchase or unlock panel). It
// tells UIController when it opens and closes; the board ignores taps while
// one is open.
namespace Brakmor {

class IPopupWindow {
 public:
  virtual ~IPopupWindow() = default;
  virtual bool IsOpened() const = 0;
};

}  // namespace Brakmor
