/*
 * Draws a fixed sample board from a skin's templates and bakes it into pictures that are kept per
 * skin. AddBoard, AddPlank and AddScrews queue sprites in a Composer, and Bake turns the queue
 * into one picture and empties it. Where Bake is called therefore decides the result: after each
 * step for Layers, once at the end for Flat and Poster. Sprites are painted in the order the
 * objects were added, so the board goes first and the screws last. The results share one cache
 * entry per skin, with a separate flag for each kind.
 */
#include "ui/store/SkinBoardPicture.h"

#include <algorithm>
#include <map>

#include <glm/gtc/quaternion.hpp>

#include "engine/objects/GameObject.h"
#include "engine/render/SpriteBaker.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "game/board/PlankBehavior.h"
#include "game/board/PlankHoleBehavior.h"
#include "game/board/PlankShape.h"
#include "game/board/PlanksSkinData.h"
#include "game/board/SkinTemplates.h"

namespace Brakmor {
namespace {

using engine::Affine2D;
using engine::BakedShape;
using engine::BakeLayer;

// The sample board: a few planks over one another, each pinned at its ends.
struct SamplePlank {
  PlankType type;
  glm::vec2 position;
  float degrees;
};
// The order counts: an entry's index picks its layer colour, and its height is LAYER_STEP times
// index + 1. The first plank lies at 0.15, the fourth at 0.6, and the screws above them at 0.75.
constexpr SamplePlank SAMPLE[] = {
    {PlankType::Normal_size_4, {0.2f, 3.6f}, -8.0f},
    {PlankType::Normal_size_3, {-1.9f, -0.2f}, 90.0f},
    {PlankType::Custom_shape_L, {1.6f, -2.4f}, 0.0f},
    {PlankType::Normal_size_2, {1.4f, 1.3f}, 35.0f},
};
constexpr int SAMPLE_LAYERS = static_cast<int>(std::size(SAMPLE));
// Free board holes besides the ones under screws.
constexpr glm::vec2 FREE_HOLES[] = {{-3.0f, -4.6f}, {3.2f, 5.4f}, {-3.2f, 5.4f}, {3.0f, -5.4f}};
// Heights above the board face, board units: each layer a little higher.
constexpr float LAYER_STEP = 0.15f;

// Turns counter-clockwise, then moves. The first two numbers are where the x axis goes: at 90
// degrees they are 0 and 1, so the point (1, 0) lands one unit above `position`.
Affine2D Place(glm::vec2 position, float degrees) {
  const float r = glm::radians(degrees);
  const float c = std::cos(r), s = std::sin(r);
  return {c, s, -s, c, position.x, position.y};
}

// Keeps only the flat part of a 3D transform: depth is dropped, and each scale multiplies its own
// rotated axis, so scaling happens before the turn.
Affine2D LocalAffine(const engine::Transform& t) {
  const glm::mat3 r = glm::mat3_cast(t.LocalRotation());
  const glm::vec3 s = t.LocalScale();
  const glm::vec3 p = t.LocalPosition();
  return {r[0][0] * s.x, r[0][1] * s.x, r[1][0] * s.y, r[1][1] * s.y, p.x, p.y};
}

// What one bake draws: sprites of objects placed on the board, in order.
class Composer {
 public:
  // The template's sprites under `placement`, in their drawing order; a
  // sprite on an object named `tintName` takes `tint`; sprites that
  // interact with masks are cut by `cut` (board units).
  void Add(const engine::GameObject& root, const Affine2D& placement, const char* tintName = nullptr,
           engine::Color tint = engine::Color::White(), const std::vector<BakedShape>& cut = {}) {
    // The masks of all objects added since the last bake share one list. Layers refer to their run
    // by start index and count, which stay right when a later Add makes the vector grow.
    const size_t firstMask = masks.size();
    masks.insert(masks.end(), cut.begin(), cut.end());
    pending.clear();
    Walk(root.GetTransform(), placement, tintName, tint, firstMask, cut.size());
    // Sorting orders count only within this one object; a later Add paints over it whatever its
    // orders are. The stable sort keeps sprites of equal order as Walk found them, parent before
    // child.
    std::stable_sort(pending.begin(), pending.end(),
                     [](const auto& x, const auto& y) { return x.first < y.first; });
    for (const auto& [order, layer] : pending) layers.push_back(layer);
  }

  SkinBoardPicture::Layer Bake(float scale, float height) {
    SkinBoardPicture::Layer out;
    // A placeholder size; the width and height are read back after the bake.
    out.picture = std::make_shared<engine::Picture>(1, 1);
    out.height = height;
    // Board units to pixels, y down.
    const Affine2D toPixels{scale, 0.0f, 0.0f, -scale, 0.0f, 0.0f};
    const glm::ivec2 origin = baker.Bake(layers, masks, toPixels, *out.picture);
    const float w = static_cast<float>(out.picture->Width()) / scale;
    const float h = static_cast<float>(out.picture->Height()) / scale;
    // The origin is the picture's top-left in pixels with y down, while the area wants the
    // bottom-left with y up. At scale 40, an origin of (-160, -240) and a picture of 320 x 480
    // give 8 x 12 units, x = -4 and y = 6 - 12 = -6.
    out.area = {static_cast<float>(origin.x) / scale, -static_cast<float>(origin.y) / scale - h, w, h};
    layers.clear();
    masks.clear();
    return out;
  }

 private:
  void Walk(const engine::Transform& t, const Affine2D& toBoard, const char* tintName, engine::Color tint,
            size_t firstMask, size_t maskCount) {
    // The root's own local transform is not applied: `toBoard` stands in its place, and only
    // children multiply theirs in.
    const engine::GameObject& object = t.GetGameObject();
    // An inactive object hides its whole subtree, as its children are not visited either.
    if (!object.ActiveSelf()) return;
    for (const engine::SpriteRenderer* sprite : object.GetComponents<engine::SpriteRenderer>()) {
      if (!sprite->Enabled() || sprite->GetShape().Empty()) continue;
      BakeLayer layer;
      // The layer points at the template's shape and paint, so the template must live until Bake
      // has run.
      layer.sprite = {&sprite->GetShape(), toBoard};
      const bool tinted = tintName != nullptr && object.Name() == tintName;
      // The tint replaces the sprite's colour but keeps its transparency: a sprite with alpha 0.5
      // under an opaque tint stays at 0.5.
      layer.color = tinted ? tint.WithAlpha(tint.a * sprite->GetColor().a) : sprite->GetColor();
      // The skin's material (grain, bevels, light) as play draws it.
      layer.paint = sprite->GetPaint().get();
      // With no cut shapes given, a sprite that reacts to masks is drawn whole.
      if (sprite->GetMaskInteraction() != engine::MaskInteraction::None && maskCount > 0) {
        layer.masked = true;
        layer.cutOutside = sprite->GetMaskInteraction() == engine::MaskInteraction::VisibleOutsideMask;
        layer.firstMask = firstMask;
        layer.maskCount = maskCount;
      }
      pending.emplace_back(sprite->SortingOrder(), layer);
    }
    for (size_t i = 0; i < t.ChildCount(); ++i) {
      const engine::Transform& child = t.GetChild(i);
      Walk(child, toBoard * LocalAffine(child), tintName, tint, firstMask, maskCount);
    }
  }

  engine::SpriteBaker baker;
  std::vector<BakeLayer> layers;
  std::vector<BakedShape> masks;
  std::vector<std::pair<int, BakeLayer>> pending;  // one object's sprites and their orders
};

struct Pictures {
  std::vector<SkinBoardPicture::Layer> layers;
  SkinBoardPicture::Layer flat;
  SkinBoardPicture::Layer poster;
  bool hasLayers = false;
  bool hasFlat = false;
  bool hasPoster = false;
};

// Keyed by the skin's address. Map entries do not move when others are inserted, so references
// handed out for one skin stay valid while more skins are drawn, until Clear.
std::map<const PlanksSkinData*, Pictures>& Cache() {
  static std::map<const PlanksSkinData*, Pictures> cache;
  return cache;
}

// Where the sample's holes are, board units, per plank.
std::vector<glm::vec2> HolesOf(const PlanksSkinData& skin, const SamplePlank& plank) {
  const PlankData* data = skin.GetPlankData(plank.type);
  const float factor = data != nullptr ? data->ScaleFactor() : 1.0f;
  const std::vector<glm::vec2>& spots = PlankShape::Of(plank.type).holeSpots;
  std::vector<glm::vec2> holes;
  if (spots.empty()) return holes;
  const Affine2D at = Place(plank.position, plank.degrees);
  // The spot is scaled first and then turned and moved with the plank. A spot at (2, 0) with
  // factor 1 on the plank at (-1.9, -0.2), turned by 90 degrees, gives (-1.9, 1.8). A plank with a
  // single spot gets one hole, not the same one twice.
  holes.push_back(at(spots.front() * factor));
  if (spots.size() > 1) holes.push_back(at(spots.back() * factor));
  return holes;
}

void AddBoard(Composer& c, const PlanksSkinData& skin) {
  if (const engine::GameObject* board = skin.BackTemplate()) c.Add(*board, {});
  if (const engine::GameObject* hole = skin.BaseHoleTemplate()) {
    for (const SamplePlank& plank : SAMPLE) {
      for (glm::vec2 at : HolesOf(skin, plank)) c.Add(*hole, Place(at, 0.0f));
    }
    for (glm::vec2 at : FREE_HOLES) c.Add(*hole, Place(at, 0.0f));
  }
}

void AddPlank(Composer& c, const PlanksSkinData& skin, int index) {
  const SamplePlank& plank = SAMPLE[index];
  const PlankData* data = skin.GetPlankData(plank.type);
  const engine::GameObject* hole = skin.PlankHoleTemplate();
  // Nothing is queued for a plank the skin lacks; Layers still bakes and stores an entry for it,
  // so the later layers keep their index.
  if (data == nullptr || data->Template() == nullptr) return;
  const engine::Color color = skin.GetLayerColor(index);
  std::vector<BakedShape> cut;
  const std::vector<glm::vec2> holes = HolesOf(skin, plank);
  if (hole != nullptr) {
    if (const auto* mask = hole->GetComponent<engine::SpriteMask>()) {
      // The cuts take the plank's angle, as do the hole sprites added after it, so that outline
      // and opening line up.
      for (glm::vec2 at : holes) cut.push_back({&mask->GetShape(), Place(at, plank.degrees)});
    }
  }
  c.Add(*data->Template(), Place(plank.position, plank.degrees), PlankBehavior::BODY_SPRITE_NAME, color, cut);
  if (hole != nullptr) {
    for (glm::vec2 at : holes) c.Add(*hole, Place(at, plank.degrees), PlankHoleBehavior::OUTLINE_NAME, color);
  }
}

void AddScrews(Composer& c, const PlanksSkinData& skin) {
  const engine::GameObject* screw = skin.ScrewTemplate();
  if (screw == nullptr) return;
  for (const SamplePlank& plank : SAMPLE) {
    // Screws stay upright whatever the angle of their plank.
    for (glm::vec2 at : HolesOf(skin, plank)) c.Add(*screw, Place(at, 0.0f));
  }
}

}  // namespace

// Gives six entries from the bottom up: the board, four planks, the screws. The flag is set only
// after the last one is stored.
const std::vector<SkinBoardPicture::Layer>& SkinBoardPicture::Layers(const PlanksSkinData& skin) {
  Pictures& pictures = Cache()[&skin];
  if (pictures.hasLayers) return pictures.layers;
  Composer c;
  AddBoard(c, skin);
  pictures.layers.push_back(c.Bake(LAYER_SCALE, 0.0f));
  for (int i = 0; i < SAMPLE_LAYERS; ++i) {
    AddPlank(c, skin, i);
    pictures.layers.push_back(c.Bake(LAYER_SCALE, LAYER_STEP * static_cast<float>(i + 1)));
  }
  AddScrews(c, skin);
  pictures.layers.push_back(c.Bake(LAYER_SCALE, LAYER_STEP * static_cast<float>(SAMPLE_LAYERS + 1)));
  pictures.hasLayers = true;
  return pictures.layers;
}

namespace {

// The whole sample board in one picture, made once.
const SkinBoardPicture::Layer& Whole(const PlanksSkinData& skin, float scale, SkinBoardPicture::Layer& kept,
                                     bool& made) {
  // `kept` and `made` belong to the skin's cache entry, so `scale` matters only on the first call.
  if (made) return kept;
  Composer c;
  AddBoard(c, skin);
  for (int i = 0; i < SAMPLE_LAYERS; ++i) AddPlank(c, skin, i);
  AddScrews(c, skin);
  kept = c.Bake(scale, 0.0f);
  made = true;
  return kept;
}

}  // namespace

const SkinBoardPicture::Layer& SkinBoardPicture::Flat(const PlanksSkinData& skin) {
  Pictures& pictures = Cache()[&skin];
  return Whole(skin, FLAT_SCALE, pictures.flat, pictures.hasFlat);
}

const SkinBoardPicture::Layer& SkinBoardPicture::Poster(const PlanksSkinData& skin) {
  Pictures& pictures = Cache()[&skin];
  return Whole(skin, LAYER_SCALE, pictures.poster, pictures.hasPoster);
}

// Ends the life of references returned by Layers, Flat and Poster. A copied Layer still holds its
// picture through the shared pointer.
void SkinBoardPicture::Clear() { Cache().clear(); }

}  // namespace Brakmor
