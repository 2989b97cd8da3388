#include "ui/map/MapLayout.h"

#include "engine/objects/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "ui/PageStyle.h"
#include "ui/map/MapDragSurface.h"

namespace Brakmor {

engine::RectTransform& MapLayout::Build(engine::RectTransform& canvasRoot) {
  engine::RectTransform& root = engine::RectTransform::Create(NAME, &canvasRoot);
  root.Stretch();
  // A canvas of its own, like the pages, so it is drawn in its place among them.
  root.GetGameObject().AddComponent<engine::Canvas>();
  root.GetGameObject().AddComponent<engine::GraphicRaycaster>();
  PageStyle::AddBackdrop(root, {0.32f, 0.55f, 0.26f, 1.0f}, {0.22f, 0.42f, 0.2f, 1.0f});
  root.GetGameObject().AddComponent<MapDragSurface>();
  return root;
}

}  // namespace Brakmor
