/*
 * Refreshes the UI, then narrows the drawn graphics to labels whose text still has visible area on
 * screen.
 */
#include "engine/ui/VisibleTexts.h"

#include "engine/objects/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/UISystem.h"

namespace engine {

std::vector<VisibleText> VisibleTexts() {
  std::vector<VisibleText> out;
  UISystem& ui = UISystem::Get();
  ui.Refresh();
  for (const UISystem::DrawnGraphic& drawn : ui.Drawn()) {
    auto* label = dynamic_cast<Label*>(drawn.graphic);
    if (label == nullptr || label->Text().empty()) continue;
    if (label->color.a * CanvasGroup::AlphaOf(label->GetGameObject()) <= 0.0f) continue;
    Rect glyphs = label->GlyphRect();
    if (drawn.clip) glyphs = glyphs.Intersect(*drawn.clip);
    if (glyphs.width <= 0.0f || glyphs.height <= 0.0f) continue;  // blank, or scrolled out of view
    // The entry keeps the unclipped glyph box, but coverage is tested at the centre of the clipped
    // one: glyphs spanning x 0 to 100, clipped at 40, are probed at x = 20.
    out.push_back({label, label->GetGameObject().Name(), label->Text(), label->GlyphRect(), label->Fits(),
                   ui.IsCovered(*label, glyphs.Center())});
  }
  return out;
}

}  // namespace engine
