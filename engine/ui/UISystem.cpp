/*
 * Lays out the canvases, flattens their graphics into one list in drawing order, and uses that
 * list both to draw and to find what the pointer hits. Refresh does the layout and fills the list;
 * the input hook calls it before routing pointer events, and BuildDrawList calls it again before
 * drawing. Change counts and keys let a pass or a rebuild be skipped when nothing differs. The
 * nodes run from bottom to top, so drawing reads them forwards and hit tests backwards. Graphics
 * and pointer targets are looked up again at each use, since they may be gone by then.
 */
#include "engine/ui/UISystem.h"

#include <algorithm>
#include <map>
#include <memory>

#include "engine/input/Input.h"
#include "engine/loop/Engine.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/LayoutChanges.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ChangeKey.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/LayoutInput.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

std::unique_ptr<UISystem>& instance() {
  static std::unique_ptr<UISystem> system;
  return system;
}


// Sibling indices from the top of the hierarchy down to the object.
std::vector<int> PathOf(const GameObject& object) {
  std::vector<int> path;
  for (const Transform* t = &object.GetTransform(); t != nullptr; t = t->Parent()) path.push_back(t->GetSiblingIndex());
  std::reverse(path.begin(), path.end());
  return path;
}

const GameObject& TopOf(const GameObject& object) {
  const Transform* t = &object.GetTransform();
  while (t->Parent() != nullptr) t = t->Parent();
  return t->GetGameObject();
}

// A null component gives a null handler, so callers can pass a target that no longer exists and
// test only the result.
PointerHandler* AsHandler(Component* c) { return dynamic_cast<PointerHandler*>(c); }

}  // namespace

UISystem& UISystem::Get() {
  Engine* current = Engine::Current();
  // Comparing addresses is not enough, as a new engine may sit where the old one was. The hook
  // owns the token that hooksAlive watches, so an expired token shows that the old engine dropped
  // its hooks.
  if (!instance() || instance()->engine != current || (current != nullptr && instance()->hooksAlive.expired())) {
    // The previous engine is gone (tests make one per test), and its hooks
    // with it; start over for this one.
    instance().reset();
    instance().reset(new UISystem(current));
  }
  return *instance();
}

UISystem::UISystem(Engine* engine) : engine(engine) {
  if (engine == nullptr) return;
  auto alive = std::make_shared<int>(0);
  hooksAlive = alive;
  inputHook = engine->AddHook(Phase::Input, [this, alive] {
    Refresh();
    RoutePointer();
  });
}

UISystem::~UISystem() {
  // A live token means the engine still holds the hook, which captures this object and must not
  // outlast it. An expired one means there is nothing to remove, and the engine pointer may
  // dangle.
  if (!hooksAlive.expired()) {
    engine->RemoveHook(Phase::Input, inputHook);
  }
}

void UISystem::Register(Canvas& canvas) {
  // Registering twice keeps one entry, at its first place; that place later breaks ties between
  // hierarchies in SortedCanvases.
  if (std::find(canvases.begin(), canvases.end(), &canvas) == canvases.end()) canvases.push_back(&canvas);
  LayoutChanges::Note();
}

void UISystem::Unregister(Canvas& canvas) {
  std::erase(canvases, &canvas);
  LayoutChanges::Note();
}

// In screen pixels: 10 up to 160 dpi, then growing with density, so 320 dpi gives 20.
float UISystem::DragThreshold() { return 10.0f * std::max(1.0f, Screen::Dpi() / 160.0f); }

// ---- layout ---------------------------------------------------------------

void UISystem::LayoutCanvas(Canvas& root) {
  RectTransform& rt = RectTransform::Of(root.GetGameObject());
  const float scale = root.ScaleFactor();
  const float screenWidth = static_cast<float>(Screen::Width());
  const float screenHeight = static_cast<float>(Screen::Height());
  // A root canvas covers the screen whatever its own settings say.
  const Rect canvasRect{0.0f, 0.0f, screenWidth / scale, screenHeight / scale};
  rt.SetAnchorMin(glm::vec2(0.0f));
  rt.SetAnchorMax(glm::vec2(1.0f));
  rt.SetSizeDelta(glm::vec2(0.0f));
  rt.SetAnchoredPosition(glm::vec2(0.0f));
  const glm::vec2 pivot = canvasRect.Min() + canvasRect.Size() * rt.Pivot();
  LayoutNode(rt, canvasRect, pivot, pivot, glm::vec2(1.0f), scale, screenHeight, -1);
}

// Places one object and then its children, parents first. A fitted size must be known before the
// rectangle is calculated, and the rectangle before the layout group arranges the children, whose
// own rectangles are calculated last from what the group set.
void UISystem::LayoutNode(RectTransform& rt, const Rect& parentRect, glm::vec2 parentPivot, glm::vec2 parentDrawPivot,
                          glm::vec2 parentDrawScale, float canvasScale, float screenHeight, int parentEntry) {
  GameObject& object = rt.GetGameObject();
  Transform& transform = rt.GetTransform();
  transform.JoinLayout();
  for (const auto& component : object.Components()) {
    if (const auto* input = GameObject::As<LayoutInput>(component.get())) {
      // Remembers each layout input with the key it had before this object was measured;
      // LayoutIsCurrent compares these keys to notice a change in content.
      watched.push_back({component.get(), input, input->LayoutKey()});
    }
  }
  if (auto* fitter = object.GetComponent<ContentSizeFitter>(); fitter && fitter->Enabled()) {
    using Fit = ContentSizeFitter::FitMode;
    glm::vec2 sizeDelta = rt.SizeDelta();
    if (fitter->horizontalFit == Fit::PreferredSize) {
      // The size delta is what the anchors' share of the parent leaves over: a preferred width of
      // 200 with anchors from 0 to 1 in a parent 300 wide gives -100.
      sizeDelta.x = LayoutUtility::PreferredSize(rt, Axis::Horizontal) -
                    (rt.AnchorMax().x - rt.AnchorMin().x) * parentRect.width;
      rt.SetSizeDelta(sizeDelta);
    }
    if (fitter->verticalFit == Fit::PreferredSize) {
      // The height is measured at the width just fitted, since text that wraps gets taller as it
      // gets narrower. The horizontal fit therefore has to come first.
      const float width = rt.CalculateRect(parentRect).width;
      sizeDelta.y = LayoutUtility::PreferredSize(rt, Axis::Vertical, width) -
                    (rt.AnchorMax().y - rt.AnchorMin().y) * parentRect.height;
      rt.SetSizeDelta(sizeDelta);
    }
  }
  const Rect before = rt.rect;
  rt.rect = rt.CalculateRect(parentRect);
  // Layout groups and fitters measure children by their last rectangles:
  // a rectangle that moved is measured again by one more pass.
  if (rt.rect.x != before.x || rt.rect.y != before.y || rt.rect.width != before.width ||
      rt.rect.height != before.height) {
    rectsMoved = true;
  }
  const glm::vec2 pivot = rt.PivotPosition();
  const glm::vec3 local{pivot - parentPivot, transform.LocalPosition().z};
  if (transform.LocalPosition() != local) transform.SetLocalPosition(local);

  const glm::vec3 localScale = transform.LocalScale();
  // Scales do not alter the rectangle, only how it is drawn. They multiply down the hierarchy, and
  // the pivot offset is stretched by the parent's scale: a parent drawn at pivot 100 with scale 2
  // puts a child offset by 30 at 160.
  rt.drawScale = parentDrawScale * glm::vec2(localScale.x, localScale.y) * rt.feedbackScale;
  rt.drawPivot = parentDrawPivot + parentDrawScale * (pivot - parentPivot);
  rt.canvasScale = canvasScale;
  rt.screenHeight = screenHeight;
  const int entry = static_cast<int>(placed.size());
  // Added before the children, so a parent's entry precedes theirs, as Rescale needs. A root
  // stores its absolute pivot, the others their offset from the parent's pivot.
  placed.push_back({&rt, parentEntry, parentEntry < 0 ? pivot : pivot - parentPivot});

  if (auto* group = object.GetComponent<LayoutGroup>(); group && group->Enabled()) group->Arrange(rt);

  for (size_t i = 0; i < transform.ChildCount(); ++i) {
    GameObject& child = transform.GetChild(i).GetGameObject();
    if (!child.ActiveSelf()) continue;
    if (auto* childRect = child.GetComponent<RectTransform>()) {
      LayoutNode(*childRect, rt.rect, pivot, rt.drawPivot, rt.drawScale, canvasScale, screenHeight, entry);
    }
  }
}

// ---- drawing order ----------------------------------------------------------

std::vector<Canvas*> UISystem::SortedCanvases() const {
  std::vector<Canvas*> separate;
  std::map<const GameObject*, int> topOrder;
  for (Canvas* c : canvases) {
    if (!c->IsActiveAndEnabled() || !c->DrawsSeparately()) continue;
    separate.push_back(c);
    // An existing entry is not overwritten, so each top object keeps the number of its first
    // canvas in registration order.
    topOrder.emplace(&TopOf(c->GetGameObject()), static_cast<int>(topOrder.size()));
  }
  std::stable_sort(separate.begin(), separate.end(), [&](Canvas* a, Canvas* b) {
    if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
    const GameObject& topA = TopOf(a->GetGameObject());
    const GameObject& topB = TopOf(b->GetGameObject());
    if (&topA != &topB) return topOrder[&topA] < topOrder[&topB];
    // Paths compare number by number, and a parent's path is the start of its child's: {0, 2}
    // sorts before {0, 2, 1}, so a nested canvas draws over the one around it.
    return PathOf(a->GetGameObject()) < PathOf(b->GetGameObject());
  });
  return separate;
}

// Walks the objects parent first, so children draw over their parents and later siblings over
// earlier ones. An inactive object, one without a RectTransform or one with a disabled canvas ends
// the walk for everything below it.
void UISystem::Collect(GameObject& object, Canvas* nearest, std::optional<Rect> clip, bool batchRoot) {
  if (!object.ActiveInHierarchy()) return;
  auto* rt = object.GetComponent<RectTransform>();
  if (rt == nullptr) return;
  if (auto* canvas = object.GetComponent<Canvas>()) {
    if (!canvas->Enabled()) return;
    if (!batchRoot && canvas->overrideSorting) return;  // drawn in its own turn
    nearest = canvas;
  }
  for (Graphic* graphic : object.GetComponents<Graphic>()) {
    if (graphic->Enabled()) nodes.push_back(Node{graphic, nearest, clip});
  }
  if (auto* group = object.GetComponent<CanvasGroup>()) groups.emplace_back(group);
  if (auto* mask = object.GetComponent<RectMask>(); mask && mask->Enabled()) {
    masked = true;
    const Rect own = rt->ScreenRect();
    // Set after the object's own graphics were added, so a mask clips its children but not itself.
    // Nested masks narrow the clip to their overlap.
    clip = clip ? clip->Intersect(own) : own;
  }
  Transform& t = object.GetTransform();
  for (size_t i = 0; i < t.ChildCount(); ++i) Collect(t.GetChild(i).GetGameObject(), nearest, clip, false);
}

// ---- what changed -----------------------------------------------------------

bool UISystem::LayoutIsCurrent() const {
  if (layoutPasses == 0 || laidOutAt != LayoutChanges::Count()) return false;
  if (laidOutScreen != glm::ivec2(Screen::Width(), Screen::Height())) return false;
  for (const Watched& w : watched) {
    // The component is checked first because the input pointer leads into the same object and
    // would dangle once that is destroyed.
    if (w.component.Get() == nullptr || w.input->LayoutKey() != w.key) return false;
  }
  return true;
}

std::uint64_t UISystem::GroupsKey() const {
  ChangeKey key;
  for (const Weak<CanvasGroup>& weak : groups) {
    const CanvasGroup* group = weak.Get();
    if (group == nullptr) {
      // A destroyed group adds a marker instead of being passed over, so its loss can show in the
      // key.
      key.Add(-1);
      continue;
    }
    key.Add(group->Enabled()).Add(group->alpha);
  }
  return key.Value();
}

bool UISystem::DrawListIsCurrent() const {
  // Every new pass makes the list outdated, even one that only rescaled. Within the same pass, a
  // changed group, a lost graphic or a different draw key does so too.
  if (drawListBuilds == 0 || drawnPass != layoutPasses || drawKeys.size() != nodes.size()) return false;
  if (GroupsKey() != drawnGroupsKey) return false;
  for (size_t i = 0; i < nodes.size(); ++i) {
    const Graphic* graphic = nodes[i].graphic.Get();
    if (graphic == nullptr || graphic->DrawKey() != drawKeys[i]) return false;
  }
  return true;
}

// ---- the passes -------------------------------------------------------------

void UISystem::Rescale() {
  // Repeats the scale and pivot sums of LayoutNode from the stored offsets. One run through the
  // list is enough, because a parent's entry is updated before its children read it.
  for (const Placed& p : placed) {
    RectTransform& rt = *p.rect;
    const glm::vec2 parentScale = p.parent < 0 ? glm::vec2(1.0f) : placed[static_cast<size_t>(p.parent)].rect->drawScale;
    const glm::vec3 localScale = rt.GetTransform().LocalScale();
    rt.drawScale = parentScale * glm::vec2(localScale.x, localScale.y) * rt.feedbackScale;
    rt.drawPivot = p.parent < 0 ? p.offset : placed[static_cast<size_t>(p.parent)].rect->drawPivot + parentScale * p.offset;
  }
}

void UISystem::Refresh() {
  if (LayoutIsCurrent()) {
    if (scaledAt == LayoutChanges::ScaleCount()) return;
    scaledAt = LayoutChanges::ScaleCount();
    // Nodes store their clips as finished screen rectangles, which a new scale would make wrong;
    // with a mask present the full pass has to run.
    if (!masked) {
      // Only scales changed: the rectangles and the drawing order stay.
      Rescale();
      // Counts as a pass so that DrawListIsCurrent sees the change and the list is built again.
      ++layoutPasses;
      return;
    }
  }
  scaledAt = LayoutChanges::ScaleCount();
  watched.clear();
  groups.clear();
  placed.clear();
  masked = false;
  rectsMoved = false;
  // Loops over a copy, so a canvas registering or unregistering during layout does not upset the
  // iteration.
  for (Canvas* c : std::vector<Canvas*>(canvases)) {
    if (c->IsActiveAndEnabled() && c->IsRootCanvas()) LayoutCanvas(*c);
  }
  nodes.clear();
  for (Canvas* c : SortedCanvases()) {
    // A separate canvas inside a masked parent keeps its parent's clip.
    std::optional<Rect> clip;
    // Collect starts at the canvas itself and would miss what lies above it, so the groups and
    // masks of its ancestors are gathered here.
    for (Transform* t = c->GetTransform().Parent(); t != nullptr; t = t->Parent()) {
      GameObject& above = t->GetGameObject();
      if (auto* group = above.GetComponent<CanvasGroup>()) groups.emplace_back(group);
      if (auto* mask = above.GetComponent<RectMask>(); mask && mask->Enabled()) {
        if (auto* maskRect = above.GetComponent<RectTransform>()) {
          const Rect own = maskRect->ScreenRect();
          clip = clip ? clip->Intersect(own) : own;
        }
      }
    }
    Collect(c->GetGameObject(), c, clip, true);
  }
  ++layoutPasses;
  laidOutScreen = {Screen::Width(), Screen::Height()};
  // Last: the pass's own writes (positions, fitted sizes) are no change,
  // unless rectangles moved, which the next pass measures again.
  laidOutAt = rectsMoved ? 0 : LayoutChanges::Count();
}

// Returns the kept list, revision included, when nothing it depends on changed. The reference is
// to the system's own list, which the next rebuild overwrites.
const UIDrawList& UISystem::BuildDrawList() {
  Refresh();
  if (DrawListIsCurrent()) return drawList;
  drawKeys.clear();
  for (const Node& node : nodes) {
    const Graphic* graphic = node.graphic.Get();
    // Keys are taken before drawing, so a change that drawing itself makes to a key is noticed at
    // the next call.
    drawKeys.push_back(graphic != nullptr ? graphic->DrawKey() : 0);
  }
  drawnGroupsKey = GroupsKey();
  drawnPass = layoutPasses;
  ++drawListBuilds;
  drawList.Clear();
  const float screenWidth = static_cast<float>(Screen::Width());
  const float screenHeight = static_cast<float>(Screen::Height());
  for (const Node& node : nodes) {
    Graphic* graphic = node.graphic.Get();
    if (graphic == nullptr) continue;
    const float alpha = CanvasGroup::AlphaOf(graphic->GetGameObject());
    if (alpha <= 0.0f) continue;
    drawList.SetClip(node.clip);
    const size_t before = drawList.Vertices().size();
    graphic->Draw(drawList, alpha);
    // The count taken before drawing lets the list judge this graphic's vertices alone. A clipped
    // node is not asked, as it may leave part of the screen open.
    if (!node.clip && drawList.EndsInCover(before, screenWidth, screenHeight)) {
      // An opaque screen over everything so far (a loading screen, a page's
      // backdrop): what lies below is not drawn at all.
      drawList.Clear();
      // Clear threw away this graphic's triangles too, so it draws again. The flag is set
      // afterwards because Clear resets it. A later cover repeats this and drops the earlier one.
      graphic->Draw(drawList, alpha);
      drawList.SetCoversScreen(true);
    }
  }
  drawList.SetClip(std::nullopt);
  return drawList;
}

// ---- pointer ----------------------------------------------------------------

bool UISystem::Hits(const Node& node, glm::vec2 p) {
  Graphic* graphic = node.graphic.Get();
  Canvas* canvas = node.canvas.Get();
  if (graphic == nullptr || canvas == nullptr || !graphic->raycastTarget) return false;
  if (!graphic->IsActiveAndEnabled()) return false;
  auto* receiver = canvas->GetComponent<GraphicRaycaster>();
  if (receiver == nullptr || !receiver->Enabled()) return false;
  if (node.clip && !node.clip->Contains(p)) return false;
  if (!graphic->GetRectTransform().ScreenRect().Contains(p)) return false;
  return CanvasGroup::BlocksRaycastsOf(graphic->GetGameObject());
}

// Searches from the last drawn node back, so the topmost graphic that takes the pointer wins.
Graphic* UISystem::Raycast(glm::vec2 p) const {
  for (auto it = nodes.rbegin(); it != nodes.rend(); ++it) {
    if (Hits(*it, p)) return it->graphic.Get();
  }
  return nullptr;
}

bool UISystem::IsCovered(const Graphic& graphic, glm::vec2 p) const {
  for (auto it = nodes.rbegin(); it != nodes.rend(); ++it) {
    // Reaching the graphic ends the search before its own hit test, so it need not take the
    // pointer itself. Its children are drawn after it and can therefore cover it.
    if (it->graphic.Get() == &graphic) return false;
    if (Hits(*it, p)) return true;
  }
  return false;
}

std::vector<UISystem::DrawnGraphic> UISystem::Drawn() const {
  std::vector<DrawnGraphic> out;
  out.reserve(nodes.size());
  for (const Node& node : nodes) {
    if (Graphic* graphic = node.graphic.Get()) out.push_back({graphic, node.clip});
  }
  return out;
}

// Climbs from the hit object to the nearest enabled handler that wants the press or the drag, so a
// hit on a button's label reaches the button. Null in gives null out.
Component* UISystem::FindHandler(GameObject* object, bool drag) {
  for (Transform* t = object ? &object->GetTransform() : nullptr; t != nullptr; t = t->Parent()) {
    for (const auto& c : t->GetGameObject().Components()) {
      PointerHandler* handler = AsHandler(c.get());
      if (handler == nullptr || !c->IsActiveAndEnabled()) continue;
      if (drag ? handler->WantsDrag() : handler->WantsPress()) return c.get();
    }
  }
  return nullptr;
}

void UISystem::RoutePointer() {
  for (const PointerEvent& e : Input::Events()) {
    PointerEventData data{e.position, pressPosition, e.position - lastPosition};
    switch (e.type) {
      case PointerEvent::Type::Down: {
        Graphic* hit = Raycast(e.position);
        GameObject* object = hit ? &hit->GetGameObject() : nullptr;
        // Press and drag are looked up separately: a button inside a scrolling list can take the
        // press while the list takes the drag.
        pressTarget = FindHandler(object, false);
        dragTarget = FindHandler(object, true);
        dragging = false;
        pressPosition = e.position;
        data.pressPosition = e.position;
        data.delta = glm::vec2(0.0f);
        if (auto* h = AsHandler(pressTarget.Get())) h->OnPointerDown(data);
        break;
      }
      case PointerEvent::Type::Move: {
        // Distance is measured from the press, not from the last event: at a threshold of 20, a
        // move of 12 across and 16 down is exactly 20 and starts the drag.
        if (!dragging && dragTarget && glm::length(e.position - pressPosition) >= DragThreshold()) {
          dragging = true;
          // The drag takes over from the press. The pressed handler gets its release, and clearing
          // the target means no click follows when the pointer goes up.
          if (auto* h = AsHandler(pressTarget.Get())) h->OnPointerUp(data);
          pressTarget.Reset();
          if (auto* h = AsHandler(dragTarget.Get())) h->OnBeginDrag(data);
        }
        // Not an else: the move that starts a drag also delivers its first OnDrag.
        if (dragging) {
          if (auto* h = AsHandler(dragTarget.Get())) h->OnDrag(data);
        }
        break;
      }
      case PointerEvent::Type::Up: {
        if (Component* target = pressTarget.Get()) {
          AsHandler(target)->OnPointerUp(data);
          Graphic* hit = Raycast(e.position);
          // The handler may have been destroyed by its own release.
          if (pressTarget.Get() == target && FindHandler(hit ? &hit->GetGameObject() : nullptr, false) == target) {
            AsHandler(target)->OnPointerClick(data);
          }
        }
        if (dragging) {
          if (auto* h = AsHandler(dragTarget.Get())) h->OnEndDrag(data);
        }
        // Cleared after every release, so later moves without a press cannot begin a drag.
        pressTarget.Reset();
        dragTarget.Reset();
        dragging = false;
        break;
      }
    }
    // Updated after each event of any type, so the next delta covers just the step between two
    // events.
    lastPosition = e.position;
  }
}

}  // namespace engine
