#include "engine/ui/RawImage.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/UIDrawList.h"

namespace engine {

std::uint64_t RawImage::DrawKey() const { return BaseDrawKey().Add(picture.get()).Add(uvRect).Value(); }

void RawImage::Draw(UIDrawList& list, float alpha) {
  // Without a picture it is a plain coloured rectangle.
  list.AddQuad(GetRectTransform().ScreenRect(), uvRect, picture.get(), Tinted(alpha));
}

}  // namespace engine
