#include "game/board/SkinTemplates.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <tuple>

#include "engine/animation/Animator.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/SphereCollider3D.h"
#include "engine/render/SpriteGroup.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "game/board/BaseBehavior.h"
#include "game/board/BaseHoleBehavior.h"
#include "game/board/BoardPaint.h"
#include "game/board/EdgeField.h"
#include "game/board/BoardPhysics.h"
#include "game/board/PlankBehavior.h"
#include "game/board/PlankHoleBehavior.h"
#include "game/board/PlankPaint.h"
#include "game/board/PlankShape.h"
#include "game/board/ScrewAnimCallbackHandler.h"
#include "game/board/ScrewAnimations.h"
#include "game/board/ScrewBehavior.h"
#include "game/board/ScrewJointBehavior.h"

namespace Brakmor {
namespace {

using engine::Color;
using engine::GameObject;
using engine::MaskInteraction;
using engine::Shape;
using engine::SpriteRenderer;

GameObject& Child(GameObject& parent, const char* name, glm::vec2 offset = glm::vec2(0.0f)) {
  GameObject& o = *GameObject::Create(name, &parent.GetTransform());
  o.SetLayer(parent.Layer());
  o.GetTransform().SetLocalPosition({offset, 0.0f});
  return o;
}

SpriteRenderer& Sprite(GameObject& owner, const char* name, Shape shape, Color color, int order,
                       glm::vec2 offset = glm::vec2(0.0f)) {
  SpriteRenderer& s = Child(owner, name, offset).AddComponent<SpriteRenderer>();
  s.SetShape(std::move(shape));
  s.SetColor(color);
  s.SetSortingOrder(order);
  return s;
}

std::vector<engine::Path2D> ScaledOutline(PlankType shape, float factor) {
  std::vector<engine::Path2D> paths = PlankShape::Of(shape).paths;
  for (engine::Path2D& path : paths) {
    for (glm::vec2& p : path) p *= factor;
  }
  return paths;
}

// The edge field of an outline is the same for every skin that draws it at
// that size: worked out once.
std::shared_ptr<const EdgeField> EdgesOf(PlankType shape, float factor, float holeRadius) {
  static std::map<std::tuple<PlankType, float, float>, std::shared_ptr<const EdgeField>> made;
  auto& slot = made[{shape, factor, holeRadius}];
  if (!slot) {
    std::vector<glm::vec2> spots = PlankShape::Of(shape).holeSpots;
    for (glm::vec2& spot : spots) spot *= factor;
    slot = std::make_shared<EdgeField>(ScaledOutline(shape, factor), spots, holeRadius);
  }
  return slot;
}

// A rounded rectangle around the origin, counter-clockwise.
engine::Path2D RoundedRectPath(glm::vec2 size, float radius) {
  constexpr int SEGMENTS_PER_CORNER = 10;
  const glm::vec2 inner = size * 0.5f - glm::vec2(radius);
  const glm::vec2 centres[4] = {{inner.x, inner.y}, {-inner.x, inner.y}, {-inner.x, -inner.y}, {inner.x, -inner.y}};
  engine::Path2D path;
  for (int corner = 0; corner < 4; ++corner) {
    for (int k = 0; k <= SEGMENTS_PER_CORNER; ++k) {
      const float a = 1.5707963f * (static_cast<float>(corner) + static_cast<float>(k) / SEGMENTS_PER_CORNER);
      path.push_back(centres[corner] + radius * glm::vec2(std::cos(a), std::sin(a)));
    }
  }
  return path;
}

engine::Path2D Reversed(engine::Path2D path) {
  std::reverse(path.begin(), path.end());
  return path;
}

// Circles around every hole spot, as the paths of one polygon.
std::vector<engine::Path2D> SpotCircles(const std::vector<glm::vec2>& spots, float radius) {
  constexpr int SEGMENTS = 28;
  std::vector<engine::Path2D> paths;
  for (const glm::vec2& spot : spots) {
    engine::Path2D& path = paths.emplace_back();
    for (int k = 0; k < SEGMENTS; ++k) {
      const float a = 6.2831853f * static_cast<float>(k) / SEGMENTS;
      path.push_back(spot + radius * glm::vec2(std::cos(a), std::sin(a)));
    }
  }
  return paths;
}

std::shared_ptr<engine::Prefab> BuildPlank(const PlankData& data, const PlanksSkinData& skin) {
  const char* typeName = engine::EnumNames<PlankType>::names[static_cast<size_t>(data.Type())];
  auto prefab = std::make_shared<engine::Prefab>(typeName);
  GameObject& root = prefab->Root();
  root.SetLayer(BoardPhysics::PLANK_LAYER);
  const float factor = data.ScaleFactor();
  const std::vector<engine::Path2D> outline = ScaledOutline(data.Shape(), factor);
  const float holeRadius = skin.PlankHole().radius;
  std::vector<glm::vec2> spots = PlankShape::Of(data.Shape()).holeSpots;
  for (glm::vec2& spot : spots) spot *= factor;
  // One picture for the plank, its holes cut out and their outlines drawn
  // in (the holes become its children): baked once, then only moved.
  root.AddComponent<engine::SpriteGroup>();
  // Sprites of one plank share its order and draw in this order: the shadow
  // it casts on what lies below, its darker side showing under the lower
  // edge, the body in the layer colour (painted: grain, light, bevels), and
  // a hole drawn at every hole spot of the shape. All but the shadow are cut
  // by the plank's hole masks, so a spot the stage uses is open.
  Sprite(root, "Shadow", Shape::Polygon(outline), Color(0.0f, 0.0f, 0.0f, 0.22f), 0, {0.07f, -0.13f})
      .SetMaskInteraction(MaskInteraction::VisibleOutsideMask);
  Sprite(root, "Edge", Shape::Polygon(outline), Color(0.0f, 0.0f, 0.0f, 0.38f), 0, {0.0f, -0.05f})
      .SetMaskInteraction(MaskInteraction::VisibleOutsideMask);
  SpriteRenderer& face = Sprite(root, PlankBehavior::BODY_SPRITE_NAME, Shape::Polygon(outline), Color::White(), 0);
  face.SetMaskInteraction(MaskInteraction::VisibleOutsideMask);
  face.SetPaint(std::make_shared<PlankPaint>(skin.Plank(), data.Shape(), factor,
                                             EdgesOf(data.Shape(), factor, holeRadius), skin.LayerColors(),
                                             skin.LayerPatterns()));
  if (!spots.empty()) {
    // A spot no screw uses is a dark well with its far side lit.
    Sprite(root, "Spot", Shape::Polygon(SpotCircles(spots, holeRadius)), Color(0.0f, 0.0f, 0.0f, 0.55f), 0)
        .SetMaskInteraction(MaskInteraction::VisibleOutsideMask);
    std::vector<glm::vec2> lit = spots;
    for (glm::vec2& spot : lit) spot += glm::vec2(0.025f, -0.035f);
    Sprite(root, "Spot Floor", Shape::Polygon(SpotCircles(lit, holeRadius * 0.72f)), Color(0.0f, 0.0f, 0.0f, 0.35f),
           0)
        .SetMaskInteraction(MaskInteraction::VisibleOutsideMask);
  }

  auto& body = root.AddComponent<engine::Rigidbody2D>();
  body.SetBodyType(engine::BodyType::Dynamic);
  body.SetGravityScale(data.GravityScale());
  body.SetLinearDrag(data.LinearDrag());
  body.SetAngularDrag(data.AngularDrag());
  auto& collider = root.AddComponent<engine::PolygonCollider2D>();
  collider.SetPathCount(static_cast<int>(outline.size()));
  for (size_t i = 0; i < outline.size(); ++i) collider.SetPath(static_cast<int>(i), outline[i]);
  collider.SetDensity(data.Density());
  collider.SetFriction(data.Friction());
  root.AddComponent<PlankBehavior>().SetColliderType(ColliderType::Polygon);
  return prefab;
}

std::shared_ptr<engine::Prefab> BuildPlankHole(const PlankHoleLook& look) {
  auto prefab = std::make_shared<engine::Prefab>("Plank Hole");
  GameObject& root = prefab->Root();
  root.SetLayer(BoardPhysics::PLANK_HOLE_LAYER);
  // Found by queries only: a trigger without mass on the plank's body.
  auto& disc = root.AddComponent<engine::CircleCollider2D>();
  disc.SetRadius(look.radius);
  disc.SetIsTrigger(true);
  disc.SetDensity(0.0f);
  root.AddComponent<engine::SpriteMask>().SetShape(Shape::Circle(look.radius));
  GameObject& outline = Child(root, PlankHoleBehavior::OUTLINE_NAME);
  auto& ring = outline.AddComponent<SpriteRenderer>();
  ring.SetShape(Shape::Ring(look.radius + look.outlineWidth, look.radius));
  Sprite(outline, "Shade", Shape::Ring(look.radius + look.outlineWidth, look.radius), look.outlineShade, 0);
  // The inside of the cut: a dark lip on its upper side.
  Sprite(outline, "Lip", Shape::Ring(look.radius, look.radius - 0.05f), Color(0.0f, 0.0f, 0.0f, 0.28f), 0,
         {0.0f, -0.02f});

  GameObject& anchor = Child(root, "Anchor");
  auto& anchorBody = anchor.AddComponent<engine::Rigidbody2D>();
  anchorBody.SetBodyType(engine::BodyType::Kinematic);
  anchorBody.SetSimulated(false);
  anchor.AddComponent<engine::HingeJoint2D>();
  anchor.AddComponent<ScrewJointBehavior>();
  root.AddComponent<PlankHoleBehavior>();
  return prefab;
}

std::shared_ptr<engine::Prefab> BuildBaseHole(const BaseHoleLook& look) {
  auto prefab = std::make_shared<engine::Prefab>("Base Hole");
  GameObject& root = prefab->Root();
  root.SetLayer(BoardPhysics::BOARD_LAYER);
  const int o = SkinTemplates::BASE_HOLE_ORDER;
  root.AddComponent<engine::SpriteGroup>();
  Sprite(root, "Rim", Shape::Circle(look.radius + 0.07f), look.rimColor, o);
  Sprite(root, "Depth", Shape::Circle(look.radius), look.depthColor, o + 1);
  Sprite(root, "Floor", Shape::Circle(look.radius * 0.72f), look.floorColor, o + 2, {0.03f, -0.04f});
  auto& disc = root.AddComponent<engine::CircleCollider2D>();
  disc.SetRadius(look.radius);
  disc.SetIsTrigger(true);
  root.AddComponent<BaseHoleBehavior>();
  return prefab;
}

std::shared_ptr<engine::Prefab> BuildScrew(const ScrewLook& look, float plankHoleRadius) {
  auto prefab = std::make_shared<engine::Prefab>("Screw");
  GameObject& root = prefab->Root();
  root.SetLayer(BoardPhysics::SCREW_LAYER);
  const int o = SkinTemplates::SCREW_ORDER;
  const float r = look.radius;
  GameObject& visuals = Child(root, ScrewBehavior::VISUALS_NAME);
  // The shadow doubles as the booster highlight (recoloured and grown).
  Sprite(visuals, ScrewBehavior::SHADOW_NAME, Shape::Circle(r + 0.05f), Color(0.0f, 0.0f, 0.0f, 0.5f), o,
         {0.05f, -0.08f});
  GameObject& head = Child(visuals, "Head");
  // The head is one picture; the shadow stays apart, as its colour breathes
  // while the screw is highlighted.
  head.AddComponent<engine::SpriteGroup>();
  Sprite(head, "Rim", Shape::Circle(r), look.rimColor, o + 1);
  Sprite(head, "Face", Shape::Circle(r * 0.84f), look.headColor, o + 2);
  Sprite(head, "Shine", Shape::Circle(r * 0.42f), look.shineColor, o + 3, {-r * 0.28f, r * 0.3f});
  // A cross slot: two grooves with a light edge below each.
  for (float angle : {35.0f, 125.0f}) {
    GameObject& slot = Child(head, "Slot");
    slot.GetTransform().SetLocalEulerAngles({0.0f, 0.0f, angle});
    Sprite(slot, "Groove", Shape::Line({-r * 0.6f, 0.0f}, {r * 0.6f, 0.0f}, r * 0.24f), look.slotColor, o + 4);
    Sprite(slot, "Groove Light", Shape::Line({-r * 0.5f, -r * 0.13f}, {r * 0.5f, -r * 0.13f}, r * 0.07f),
           Color(1.0f, 1.0f, 1.0f, 0.35f), o + 5);
  }
  auto& animator = head.AddComponent<engine::Animator>();
  animator.SetController(ScrewAnimations::Controller());
  head.AddComponent<ScrewAnimCallbackHandler>();

  // The shank through the holes: what planks bump into. It is smooth, so a
  // falling plank that lands on it slides off instead of resting there
  // (only a plank balanced on it, or with it in a mouth, stays).
  auto& shank = root.AddComponent<engine::CircleCollider2D>();
  shank.SetRadius(plankHoleRadius * 0.9f);
  shank.SetFriction(0.0f);
  // Taps reach screws through a 3D target (planks sort in front in 2D).
  root.AddComponent<engine::SphereCollider3D>().radius = r + 0.06f;
  root.AddComponent<ScrewBehavior>();
  return prefab;
}

std::shared_ptr<engine::Prefab> BuildBoard(const BoardLook& look) {
  auto prefab = std::make_shared<engine::Prefab>("Base Board");
  GameObject& root = prefab->Root();
  root.SetLayer(BoardPhysics::BOARD_LAYER);
  const int o = SkinTemplates::BOARD_ORDER;
  root.AddComponent<engine::SpriteGroup>();
  const glm::vec2 size = look.size;
  // The shadow only where it shows: its outline and the board's, even-odd,
  // so what lies under the board is not filled.
  const glm::vec2 shadowOffset{0.12f, -0.25f};
  engine::Path2D shadow = RoundedRectPath(size, look.cornerRadius);
  for (glm::vec2& p : shadow) p += shadowOffset;
  Sprite(root, "Shadow", Shape::Polygon({shadow, RoundedRectPath(size, look.cornerRadius)}), look.shadowColor, o);
  const glm::vec2 face = size - glm::vec2(2.0f * look.frameWidth);
  const float faceCorner = std::max(0.05f, look.cornerRadius - look.frameWidth);
  // The frame is only the rim (reaching a little under the face, so no
  // seam shows between them): the face covers the rest.
  const float under = std::min(0.05f, look.frameWidth * 0.5f);
  Sprite(root, "Frame",
         Shape::Polygon({RoundedRectPath(size, look.cornerRadius),
                         Reversed(RoundedRectPath(face - glm::vec2(2.0f * under), std::max(0.02f, faceCorner - under)))}),
         look.frameColor, o + 1)
      .SetPaint(std::make_shared<BoardPaint>(look, size, look.cornerRadius, false));
  Sprite(root, "Face", Shape::RoundedRect(face, faceCorner), look.color, o + 2)
      .SetPaint(std::make_shared<BoardPaint>(look, face, faceCorner, true));
  if (look.rivetColor.a > 0.0f) {
    const glm::vec2 corner = face * 0.5f - glm::vec2(0.32f);
    for (glm::vec2 sign : {glm::vec2(-1, -1), glm::vec2(1, -1), glm::vec2(-1, 1), glm::vec2(1, 1)}) {
      Sprite(root, "Rivet", Shape::Circle(0.13f), look.rivetColor, o + 4, corner * sign);
      Sprite(root, "Rivet Shine", Shape::Circle(0.05f), Color(1.0f, 1.0f, 1.0f, 0.35f), o + 4,
             corner * sign + glm::vec2(-0.03f, 0.03f));
    }
  }
  root.AddComponent<engine::BoxCollider2D>().SetSize(size);
  root.AddComponent<BaseBehavior>();
  return prefab;
}

}  // namespace

void SkinTemplates::Build(PlanksSkinData& skin) {
  for (PlankData& plank : skin.Planks()) plank.SetTemplate(BuildPlank(plank, skin));
  skin.SetTemplates(BuildPlankHole(skin.PlankHole()), BuildBaseHole(skin.BaseHole()),
                    BuildScrew(skin.Screw(), skin.PlankHole().radius), BuildBoard(skin.Board()));
}

}  // namespace Brakmor
