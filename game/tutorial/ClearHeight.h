#pragma once
// Where an instruction can stand on the board without hiding the stage: the
// height nearest the one wished for at which a box of a given height lies
// inside the visible band and over none of the pieces.
#include <vector>

namespace Brakmor {

struct HeightSpan {
  float low = 0.0f;
  float high = 0.0f;
};

// The box's middle nearest `wished` such that [middle - height / 2,
// middle + height / 2] lies inside `band` and overlaps none of `taken`;
// `wished` itself when no clear place is tall enough.
float ClearHeight(float wished, float height, HeightSpan band, std::vector<HeightSpan> taken);

}  // namespace Brakmor
