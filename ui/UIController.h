#pragma once
// The page system: a component on the root user-interface canvas that
// finds the pages among the canvas's direct children, keys them by class
// (one page per class), shows and hides them on request and announces page
// and popup changes. Its state is static behind static operations; Init
// resets it, so every game scene (and every test) starts clean.
//
//   UIController::ShowPage<UIPause>();
//   UIController::HidePage<UIGame>([] { ... });  // runs at once if hidden
//
// Only one page-closed callback is pending at a time: a second HidePage
// before a page has closed replaces the first callback, which never runs,
// and the pending callback fires on the next page close, whichever page.
#include <string>
#include <typeindex>
#include <vector>

#include "core/common/SimpleCallback.h"
#include "economy/cloud/FloatingCloud.h"
#include "engine/events/Event.h"
#include "engine/objects/Component.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "ui/IPopupWindow.h"
#include "ui/NotchSaveArea.h"
#include "ui/UIPage.h"

namespace Brakmor {

class UIController final : public engine::Component {
 public:
  using PageCallback = engine::Event<UIPage&, std::type_index>;
  using PopupWindowCallback = engine::Event<IPopupWindow&, bool>;

  // The safe-area fitter of the page panels.
  NotchSaveArea notchSaveArea;
  // The coin-fly effect: initialised with the pages, cleared with the controller.
  FloatingCloud currencyCloud;

  // Registers the pages and sets up the overlay (the game scene's first step).
  void Init();
  // Initialises every page in child order and hides it.
  void InitPages();

  template <class T>
  static void ShowPage() {
    if (UIPage* page = Find(typeid(T))) ShowPage(*page);
  }
  static void ShowPage(UIPage& page);
  template <class T>
  static void HidePage(SimpleCallback onPageClosed = {}) {
    HidePage(Find(typeid(T)), std::move(onPageClosed));
  }
  // Straight to hidden, no animation; the pending page-closed callback fires.
  template <class T>
  static void DisablePage() {
    if (UIPage* page = Find(typeid(T)); page != nullptr && page->IsPageDisplayed()) {
      page->DisableCanvas();
      OnPageClosed(*page);
    }
  }
  template <class T>
  static bool IsDisplayed() {
    UIPage* page = Find(typeid(T));
    return page != nullptr && page->IsPageDisplayed();
  }
  // The registered page of that class, or nullptr.
  template <class T>
  static T* GetPage() {
    return dynamic_cast<T*>(Find(typeid(T)));
  }

  // Called by pages when their animations end.
  static void OnPageOpened(UIPage& page);
  static void OnPageClosed(UIPage& page);
  // Called by popups.
  static void OnPopupWindowOpened(IPopupWindow& popup);
  static void OnPopupWindowClosed(IPopupWindow& popup);

  // Unloads every displayed page.
  static void ResetPages();

  static PageCallback& PageOpened();
  static PageCallback& PageClosed();
  static PopupWindowCallback& PopupOpened();
  static PopupWindowCallback& PopupClosed();

  // Wider than 9:16 (a tablet): pages match the reference height.
  static bool IsTablet();
  static engine::Canvas* MainCanvas();
  static engine::CanvasScaler* CanvasScaler();
  // Registered pages in the order of the canvas's children.
  static std::vector<UIPage*> Pages();

 protected:
  // Follows safe-area, size and orientation changes of the screen.
  void Update() override;
  void OnDestroy() override;

 private:
  static UIPage* Find(std::type_index type);
  static void HidePage(UIPage* page, SimpleCallback onPageClosed);
};

}  // namespace Brakmor
