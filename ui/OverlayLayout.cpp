/*
 * Builds the object tree of the overlay and wires its image, gradient and loading object into a
 * SwapOverlayPanel. Nothing is sized or painted here for the strip: the panel's Init reads the
 * gradient, derives the strip's size from it and bakes the texture, so Build has to come first.
 */
#include "ui/OverlayLayout.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RawImage.h"
#include "ui/LoadingSpinner.h"
#include "ui/PageStyle.h"
#include "ui/UIUtils.h"

namespace Brakmor {

SwapOverlayPanel& OverlayLayout::Build(engine::RectTransform& canvasRoot) {
  using engine::RectTransform;
  RectTransform& overlay = RectTransform::Create("Overlay", &canvasRoot);
  overlay.Stretch();
  engine::GameObject& object = overlay.GetGameObject();
  object.SetLayer(UIUtils::UI_LAYER);
  auto& canvas = object.AddComponent<engine::Canvas>();
  canvas.overrideSorting = true;
  canvas.sortingOrder = SORTING_ORDER;
  // While it covers the screen, no tap reaches a page or the board.
  object.AddComponent<engine::GraphicRaycaster>();

  RectTransform& strip = RectTransform::Create("Strip", &overlay);
  auto& image = strip.GetGameObject().AddComponent<engine::RawImage>();
  // Shares the object with the canvas, because the panel's Init looks for the canvas on its own
  // object.
  auto& panel = object.AddComponent<SwapOverlayPanel>();
  panel.image = &image;
  // Sky-blue above, deep blue below; a soft tenth at each end.
  panel.gradient.colorKeys = {{PageStyle::SkyTop, 0.0f}, {PageStyle::SkyTop, 0.1f},
                              {PageStyle::SkyBottom, 0.9f}, {PageStyle::SkyBottom, 1.0f}};
  // Opaque from 0.1 to 0.9, which is 0.8 of the strip. The panel's Init therefore makes the strip
  // 1 / 0.8 = 1.25 screens high, so the opaque part alone covers the screen.
  panel.gradient.alphaKeys = {{0.0f, 0.0f}, {1.0f, 0.1f}, {1.0f, 0.9f}, {0.0f, 1.0f}};

  // On the strip, so it comes and goes with it, in the middle of its opaque stretch.
  RectTransform& loading = RectTransform::Create("Loading", &strip);
  loading.Place({0.5f, 0.5f}, {420.0f, 420.0f}, {0.0f, 0.0f});
  RectTransform& ring = RectTransform::Create("Loading Ring", &loading);
  ring.Place({0.5f, 0.5f}, {220.0f, 220.0f}, {0.0f, 60.0f});
  engine::Image& arc = PageStyle::AddImage(ring, PageStyle::Gold, engine::Image::Shape::Circle);
  arc.type = engine::Image::Type::Filled;
  arc.fillMethod = engine::Image::FillMethod::Radial360;
  // The missing 0.3 of the circle is the gap that makes the turning visible. The hub, 150 wide on
  // a 220 disc, leaves a band of 35 units.
  arc.fillAmount = 0.7f;
  arc.raycastTarget = false;
  ring.GetGameObject().AddComponent<LoadingSpinner>();
  RectTransform& hub = RectTransform::Create("Loading Hub", &ring);
  hub.Place({0.5f, 0.5f}, {150.0f, 150.0f});
  PageStyle::AddImage(hub, PageStyle::Ink, engine::Image::Shape::Circle).raycastTarget = false;
  RectTransform& caption = RectTransform::Create("Loading Caption", &loading);
  caption.Place({0.5f, 0.0f}, {420.0f, 90.0f}, {0.0f, 40.0f});
  PageStyle::AddLabel(caption, "LOADING", 56.0f, engine::Color::White());
  // The parent of ring and caption, so SetLoadingState switches both with one call.
  panel.loadingObject = &loading.GetGameObject();
  return panel;
}

}  // namespace Brakmor
