/*
 * Keeps the registry of pages and moves them between shown and hidden, with all state in one
 * object that the static calls share. Init must come first: it empties that state and registers
 * the child pages by class; InitPages then initialises them and switches them off. Showing starts
 * the page's animation and turns its canvas and input on. Hiding turns input off and starts the
 * animation; the page stays displayed until it reports to OnPageClosed, which switches it off and
 * runs the waiting callback.
 */
#include "ui/UIController.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <unordered_map>

#include "engine/log/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/platform/Screen.h"
#include "ui/Overlay.h"
#include "ui/UIUtils.h"

namespace Brakmor {
namespace {

struct State {
  engine::Weak<UIController> uiController;
  // The same pages are held twice: here in child order for walking, and below by class for lookup.
  // Both are weak, so a destroyed page reads as null.
  std::vector<engine::Weak<UIPage>> pages;
  std::unordered_map<std::type_index, engine::Weak<UIPage>> pagesLink;
  bool isTablet = false;
  engine::Weak<engine::Canvas> mainCanvas;
  engine::Weak<engine::CanvasScaler> canvasScaler;
  SimpleCallback localPageClosedCallback;
  UIController::PageCallback pageOpened;
  UIController::PageCallback pageClosed;
  UIController::PopupWindowCallback popupOpened;
  UIController::PopupWindowCallback popupClosed;
};

// Created on first use, so it does not depend on the order in which files initialise their
// statics.
State& state() {
  static State s;
  return s;
}

// The class name as written in code, without the game's namespace.
std::string ClassName(std::type_index type) {
  int status = 0;
  // __cxa_demangle returns memory from malloc, hence the free deleter. If it fails, the mangled
  // name is used.
  std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                    std::free);
  std::string name = status == 0 && demangled ? demangled.get() : type.name();
  constexpr std::string_view NAMESPACE = "Brakmor::";
  if (name.starts_with(NAMESPACE)) name.erase(0, NAMESPACE.size());
  return name;
}

}  // namespace

void UIController::Init() {
  State& s = state();
  // This also drops every listener on the page and popup events, so subscribe after Init.
  s = State{};
  s.uiController = this;
  s.mainCanvas = GetComponent<engine::Canvas>();
  s.canvasScaler = GetComponent<engine::CanvasScaler>();

  // The screen stands for the main camera: the game camera fills it.
  s.isTablet = UIUtils::IsWideScreen(UIUtils::ScreenAspect());
  // 1 scales by the reference height on wide screens, 0 by the width on narrow ones.
  if (engine::CanvasScaler* scaler = s.canvasScaler.Get()) scaler->matchWidthOrHeight = s.isTablet ? 1.0f : 0.0f;

  NotchSaveArea::Clear();
  engine::Transform& root = GetTransform();
  for (size_t i = 0; i < root.ChildCount(); ++i) {
    UIPage* page = root.GetChild(i).GetGameObject().GetComponent<UIPage>();
    if (page == nullptr) continue;
    page->CacheComponents();
    // Dereferencing yields the object's actual class, not UIPage. Lookups use the same key, so
    // ShowPage<T> needs the exact class; a base class finds nothing.
    const std::type_index type = typeid(*page);
    if (s.pagesLink.contains(type)) {
      engine::Log::Error(engine::Format(
          "[UI Controller] Page {0} is already added to the UIController. Please remove the duplicate object to "
          "resolve this issue.",
          ClassName(type)));
      continue;
    }
    s.pagesLink.emplace(type, page);
    s.pages.emplace_back(page);
  }
  Overlay::Init(*this);
}

void UIController::InitPages() {
  notchSaveArea.Init();
  currencyCloud.Init();
  // Pages may show, hide or unregister others from Init: walk a copy.
  for (UIPage* page : Pages()) {
    page->Init();
    // Comes after Init, so a page that showed itself there still ends up hidden.
    page->DisableCanvas();
  }
}

// A page that is still closing counts as displayed, so showing it then does nothing.
void UIController::ShowPage(UIPage& page) {
  if (page.IsPageDisplayed()) return;
  page.PlayShowAnimation();
  page.EnableCanvas();
  // HidePage switched the input off; without this a reopened page would ignore touches.
  if (engine::GraphicRaycaster* receiver = page.GraphicRaycaster()) receiver->SetEnabled(true);
}

void UIController::HidePage(UIPage* page, SimpleCallback onPageClosed) {
  if (page == nullptr || !page->IsPageDisplayed()) {
    onPageClosed.Invoke();
    return;
  }
  // Stored before the animation starts, because a page without one calls OnPageClosed from inside
  // PlayHideAnimation.
  state().localPageClosedCallback = std::move(onPageClosed);
  if (engine::GraphicRaycaster* receiver = page->GraphicRaycaster()) receiver->SetEnabled(false);
  page->PlayHideAnimation();
}

void UIController::OnPageOpened(UIPage& page) { state().pageOpened.Invoke(page, typeid(page)); }

void UIController::OnPageClosed(UIPage& page) {
  // Switched off before the event, so listeners already see the page as hidden.
  page.DisableCanvas();
  state().pageClosed.Invoke(page, typeid(page));
  // Taken out first: the callback may well hide another page.
  SimpleCallback callback = std::move(state().localPageClosedCallback);
  // A moved-from callback need not be empty; clearing it keeps it from running again on the next
  // close.
  state().localPageClosedCallback.Clear();
  callback.Invoke();
}

void UIController::OnPopupWindowOpened(IPopupWindow& popup) { state().popupOpened.Invoke(popup, true); }
void UIController::OnPopupWindowClosed(IPopupWindow& popup) { state().popupClosed.Invoke(popup, false); }

void UIController::ResetPages() {
  for (UIPage* page : Pages()) {
    // The base Unload only disables the canvas, so it raises no page-closed event and leaves the
    // pending callback waiting.
    if (page->IsPageDisplayed()) page->Unload();
  }
}

UIController::PageCallback& UIController::PageOpened() { return state().pageOpened; }
UIController::PageCallback& UIController::PageClosed() { return state().pageClosed; }
UIController::PopupWindowCallback& UIController::PopupOpened() { return state().popupOpened; }
UIController::PopupWindowCallback& UIController::PopupClosed() { return state().popupClosed; }

bool UIController::IsTablet() { return state().isTablet; }
engine::Canvas* UIController::MainCanvas() { return state().mainCanvas.Get(); }
engine::CanvasScaler* UIController::CanvasScaler() { return state().canvasScaler.Get(); }

std::vector<UIPage*> UIController::Pages() {
  std::vector<UIPage*> live;
  for (const auto& page : state().pages) {
    if (UIPage* p = page.Get()) live.push_back(p);
  }
  return live;
}

// Answers null both for a class that was not registered and for a page destroyed since.
UIPage* UIController::Find(std::type_index type) {
  const auto& link = state().pagesLink;
  const auto found = link.find(type);
  return found == link.end() ? nullptr : found->second.Get();
}

void UIController::Update() { NotchSaveArea::Refresh(false); }

void UIController::OnDestroy() {
  // If another controller has run Init in the meantime, the state belongs to that one and must not
  // be wiped here.
  if (state().uiController.Get() != this) return;
  Overlay::Clear();
  FloatingCloud::Clear();
  NotchSaveArea::Clear();
  state() = State{};
}

}  // namespace Brakmor
