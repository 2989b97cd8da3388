#pragma once
// A surface the user interface is drawn on. A root canvas (no canvas above
// it) covers the whole screen; a canvas nested in another either draws with
// its parent, in hierarchy order, or, with overrideSorting, on its own at
// its sortingOrder among all canvases. Disabling a canvas hides its whole
// subtree and takes it out of pointer routing.
#include "engine/objects/Component.h"
#include "engine/ui/ChangeKey.h"
#include "engine/ui/LayoutInput.h"

namespace engine {

class CanvasScaler;

class Canvas final : public Cloneable<Canvas>, public LayoutInput {
 public:
  bool overrideSorting = false;
  int sortingOrder = 0;

  // No enabled canvas above this one.
  bool IsRootCanvas() const;
  // The root canvas this one belongs to (itself when it is one).
  Canvas& RootCanvas();
  // Draws on its own among all canvases: roots, and nested ones that
  // override their sorting.
  bool DrawsSeparately() const { return overrideSorting || IsRootCanvas(); }
  // The order it is drawn in: its own for separate canvases, else its root's.
  int EffectiveSortingOrder() const;
  // Screen pixels per canvas unit (from the root's CanvasScaler, 1 without).
  float ScaleFactor() const;
  std::uint64_t LayoutKey() const override { return ChangeKey().Add(overrideSorting).Add(sortingOrder).Value(); }

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
