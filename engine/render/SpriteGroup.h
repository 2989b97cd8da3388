#pragma once
// Marks an object whose sprites form one picture: its own sprites and those
// of its children (down to the next group) are baked together into one
// texture, in their sorting order, and drawn as one quad under this object's
// transform, at the place of its lowest sprite's sorting order. The picture
// is baked again only when one of those sprites changes (shape, colour,
// order, masks, or where it lies in the group); moving the group moves the
// quad.
//
// Meant for pieces that hold together: a plank with its holes, a screw
// head, the board. A sprite that changes every frame (a breathing
// highlight) is better left out of any group: alone, its colour is the
// quad's colour and its picture is kept.
#include "engine/objects/Component.h"

namespace engine {

class SpriteGroup : public Cloneable<SpriteGroup> {};

}  // namespace engine
