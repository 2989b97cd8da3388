#pragma once
// The user interface of the running engine: the enabled canvases, the
// layout pass, the order things are drawn in, and pointer routing.
//
// Each frame, in the engine's Input phase: lay out, collect the graphics in
// drawing order, route this frame's pointer events. When the frame is drawn
// the renderer asks for the draw list, which lays out again (Update may have
// changed things) and collects. The world is drawn before; canvases are drawn by sorting order, then hierarchy order, and
// inside a canvas later siblings are drawn over earlier ones. The pointer
// hits in the reverse of that order.
//
// Laying out and collecting happen only when something they read changed:
// a change to a laid-out object (its RectTransform's settings, its pose,
// activity, children, components and their enabled state: LayoutChanges),
// the screen's size, or the key of a LayoutInput met by the last pass (a
// label's text and font size, layout group, size fitter, layout element,
// canvas scaler and canvas settings). The draw list is built again only
// after a new layout or when a graphic's DrawKey or a canvas group's alpha
// changed; otherwise the last one is handed out as it is. A pass that moved
// rectangles is followed by one more (layout groups and size fitters
// measure children by their last rectangles), until nothing moves.
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include "engine/events/Event.h"
#include "engine/math/Rect.h"
#include "engine/objects/Component.h"
#include "engine/objects/ObjectId.h"
#include "engine/ui/UIDrawList.h"

namespace engine {

class Canvas;
class CanvasGroup;
class Component;
class LayoutInput;
class Engine;
class GameObject;
class Graphic;
class PointerHandler;
class RectTransform;

class UISystem {
 public:
  // The system of the current engine, made on first use.
  static UISystem& Get();
  ~UISystem();

  void Register(Canvas& canvas);
  void Unregister(Canvas& canvas);

  // Lays out every root canvas and collects the graphics in drawing order.
  void Refresh();
  // Refresh, then the draw list of everything visible.
  const UIDrawList& BuildDrawList();
  const UIDrawList& DrawList() const { return drawList; }

  // The graphic the pointer would hit at this screen point, or nullptr.
  Graphic* Raycast(glm::vec2 screenPosition) const;
  // Whether something the pointer would hit at this screen point is drawn
  // over `graphic` (a page or panel above it, a button laid on it).
  bool IsCovered(const Graphic& graphic, glm::vec2 screenPosition) const;
  // Graphics in drawing order, as last collected, each with the rectangle
  // its masks clip it to (none when unmasked).
  struct DrawnGraphic {
    Graphic* graphic = nullptr;
    std::optional<Rect> clip;
  };
  std::vector<DrawnGraphic> Drawn() const;
  size_t GraphicCount() const { return nodes.size(); }
  // Layout passes (whole, or of the scales alone) and draw list builds so
  // far: what the caching saves.
  std::uint64_t LayoutPasses() const { return layoutPasses; }
  std::uint64_t DrawListBuilds() const { return drawListBuilds; }

  // Pixels the pointer must travel before a press becomes a drag.
  static float DragThreshold();

 private:
  struct Node {
    Weak<Graphic> graphic;
    Weak<Canvas> canvas;  // the nearest canvas, whose receiver decides hits
    std::optional<Rect> clip;
  };

  // A laid-out rectangle in the order of the pass, for working out again how
  // it is drawn when only scales changed.
  struct Placed {
    RectTransform* rect;
    int parent;         // index of the parent's entry, -1 for a root canvas
    glm::vec2 offset;   // its pivot from the parent's pivot (a root's: its pivot)
  };
  // A component whose settings the last layout pass read, and their key then.
  struct Watched {
    Weak<Component> component;
    const LayoutInput* input;
    std::uint64_t key;
  };

  explicit UISystem(Engine* engine);
  // Whether the pointer at `p` would hit the node's graphic, were nothing above it.
  static bool Hits(const Node& node, glm::vec2 p);
  bool LayoutIsCurrent() const;
  bool DrawListIsCurrent() const;
  // The key of the canvas groups' settings the last collection met.
  std::uint64_t GroupsKey() const;
  void LayoutCanvas(Canvas& root);
  void LayoutNode(RectTransform& rt, const Rect& parentRect, glm::vec2 parentPivot, glm::vec2 parentDrawPivot,
                  glm::vec2 parentDrawScale, float canvasScale, float screenHeight, int parentEntry);
  // The draw scales and pivots again from the transforms' scales.
  void Rescale();
  std::vector<Canvas*> SortedCanvases() const;
  void Collect(GameObject& object, Canvas* nearest, std::optional<Rect> clip, bool batchRoot);
  void RoutePointer();
  // Nearest handler on the path up from `object` that wants a press or drag.
  static Component* FindHandler(GameObject* object, bool drag);

  Engine* engine;
  // Expires with the hooks, that is with the engine: a new engine may well
  // live at the old one's address, so the address alone cannot tell.
  std::weak_ptr<int> hooksAlive;
  EventToken inputHook = 0;
  std::vector<Canvas*> canvases;  // registration order
  std::vector<Node> nodes;
  UIDrawList drawList;

  // What the last layout pass saw.
  std::uint64_t laidOutAt = 0;  // LayoutChanges::Count() after it
  std::uint64_t scaledAt = 0;   // LayoutChanges::ScaleCount() then
  std::vector<Placed> placed;
  bool masked = false;  // a mask's clip depends on the scales
  glm::ivec2 laidOutScreen{-1};
  std::vector<Watched> watched;
  std::vector<Weak<CanvasGroup>> groups;
  std::uint64_t layoutPasses = 0;
  bool rectsMoved = false;  // during a pass
  // What the draw list was built from.
  std::uint64_t drawnPass = 0;
  std::vector<std::uint64_t> drawKeys;  // per node
  std::uint64_t drawnGroupsKey = 0;
  std::uint64_t drawListBuilds = 0;

  // The pointer's current gesture.
  Weak<Component> pressTarget;
  Weak<Component> dragTarget;
  bool dragging = false;
  glm::vec2 pressPosition{0.0f};
  glm::vec2 lastPosition{0.0f};
};

}  // namespace engine
