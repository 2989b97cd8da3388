/*
 * Builds a fixed board of overlapping planks out of simple shapes, colliders and hinges, with all
 * positions written in the code. Build sets up the camera and the collision rules, then the
 * planks, whose hole positions it collects, then the board, which needs some of those positions,
 * and last the screws, which hinge onto the finished planks. Drawing order comes from sorting
 * numbers shared between the helpers: the board uses -30 to -24, the planks -1 to 7 and the screws
 * 100 to 105. A further plank or sprite has to fit into these bands.
 */
#include "app/DemoBoardScene.h"

#include <cmath>
#include <vector>

#include <glm/geometric.hpp>

#include "engine/objects/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/SphereCollider3D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "game/CameraScaler.h"

namespace Brakmor {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Shape;
using engine::SpriteRenderer;

// Build switches off contacts by these two numbers, so every board part and plank must carry the
// right one.
constexpr int BOARD_LAYER = 8;
constexpr int PLANK_LAYER = 9;
constexpr float PLANK_WIDTH = 1.1f;
// Shared by the board's holes, the plank masks and the hole colliders so that they line up. The
// screw's rim, at 0.38, is a little larger and covers the hole.
constexpr float HOLE_RADIUS = 0.34f;

// Scales the colour channels but keeps the alpha, so a factor below 1 darkens without making the
// colour more transparent.
Color Shade(Color c, float factor) { return {c.r * factor, c.g * factor, c.b * factor, c.a}; }
Color Tint(Color c, float towardsWhite) { return Color::Lerp(c, Color::White(), towardsWhite); }

// Each shape gets a child object of its own, so one owner can carry several sprites with separate
// sorting orders. The offset is in the owner's local space and therefore turns with a rotated
// plank. The renderer is returned so that callers can go on to set a mask interaction.
SpriteRenderer& Sprite(GameObject& owner, const char* name, Shape shape, Color color, int order,
                       glm::vec2 offset = glm::vec2(0.0f)) {
  GameObject& o = *GameObject::Create(name, &owner.GetTransform());
  o.GetTransform().SetLocalPosition({offset, 0.0f});
  SpriteRenderer& s = o.AddComponent<SpriteRenderer>();
  s.SetShape(std::move(shape));
  s.SetColor(color);
  s.SetSortingOrder(order);
  return s;
}

// Describes a plank by the centres of its two end points, not by its outline, which reaches half a
// plank width further at each end.
struct PlankLayout {
  glm::vec2 from;
  glm::vec2 to;
  std::vector<float> holes;  // along the plank, 0 at `from`, 1 at `to`
  Color color;
};

void BuildBoard(const std::vector<glm::vec2>& holes) {
  GameObject& board = *GameObject::Create("Board");
  board.SetLayer(BOARD_LAYER);
  // The camera stands at z -10, so larger z is further away: the board at 1 lies behind its holes
  // at 0.9, and both lie behind the planks, whose z is negative.
  board.GetTransform().SetPosition({0, 0, 1});
  const glm::vec2 size{10.6f, 15.0f};
  Sprite(board, "Shadow", Shape::RoundedRect(size, 0.7f), Color(0.05f, 0.08f, 0.12f, 0.35f), -30, {0.12f, -0.22f});
  Sprite(board, "Rim", Shape::RoundedRect(size, 0.7f), Color(0.60f, 0.42f, 0.28f), -29);
  Sprite(board, "Face", Shape::RoundedRect(size - glm::vec2(0.3f), 0.58f), Color(0.87f, 0.70f, 0.50f), -28);
  Sprite(board, "Sheen", Shape::RoundedRect(size - glm::vec2(1.1f), 0.3f), Color(1.0f, 0.95f, 0.85f, 0.12f), -27);
  board.AddComponent<engine::BoxCollider2D>().SetSize(size);
  for (glm::vec2 at : holes) {
    // Created without a parent, so `at` is a world position and does not depend on the board's
    // transform.
    GameObject& hole = *GameObject::Create("Base Hole");
    hole.SetLayer(BOARD_LAYER);
    hole.GetTransform().SetPosition({at, 0.9f});
    Sprite(hole, "Bevel", Shape::Circle(HOLE_RADIUS + 0.1f), Color(0.70f, 0.52f, 0.35f), -26);
    Sprite(hole, "Depth", Shape::Circle(HOLE_RADIUS + 0.02f), Color(0.30f, 0.20f, 0.13f), -25);
    Sprite(hole, "Floor", Shape::Circle(HOLE_RADIUS - 0.1f), Color(0.22f, 0.14f, 0.09f), -24, {0.03f, -0.04f});
    hole.AddComponent<engine::CircleCollider2D>().SetRadius(HOLE_RADIUS);
  }
}

// Builds one plank and appends the world position of each of its holes to `holeSpots`, in the
// order of layout.holes. Build later picks a hole by its index in that list, so the order of calls
// matters.
GameObject& BuildPlank(const PlankLayout& layout, int index, std::vector<glm::vec2>& holeSpots) {
  // Steps of two leave room between planks: the plank at index 1 has its shadow at 1, its body at
  // 2 and its hole outlines at 3.
  const int order = 2 * index;
  const glm::vec2 along = layout.to - layout.from;
  const float length = glm::length(along);
  GameObject& plank = *GameObject::Create("Plank");
  plank.SetLayer(PLANK_LAYER);
  // The plank is centred between its end points, and each later plank lies 0.01 nearer the camera
  // than the one before.
  plank.GetTransform().SetPosition({(layout.from + layout.to) * 0.5f, -0.01f * static_cast<float>(index + 1)});
  plank.GetTransform().SetEulerAngles({0, 0, glm::degrees(std::atan2(along.y, along.x))});
  // One extra width makes room for the rounded ends. The first plank spans 6.8 between its end
  // holes and so becomes 7.9 long, with each end hole 0.55 from the tip.
  const glm::vec2 size{length + PLANK_WIDTH, PLANK_WIDTH};
  const Shape outline = Shape::RoundedRect(size, PLANK_WIDTH * 0.5f);
  // Shadow first, beneath the plank; then the plank and its lighter top
  // face, both cut by the plank's own hole masks.
  Sprite(plank, "Shadow", outline, Color(0.1f, 0.06f, 0.03f, 0.28f), order - 1, {0.08f, -0.14f});
  Sprite(plank, "Body", outline, Shade(layout.color, 0.82f), order).SetMaskInteraction(
      engine::MaskInteraction::VisibleOutsideMask);
  Sprite(plank, "Face", Shape::RoundedRect(size - glm::vec2(0.16f), PLANK_WIDTH * 0.5f - 0.08f), layout.color, order,
         {0.0f, 0.03f})
      .SetMaskInteraction(engine::MaskInteraction::VisibleOutsideMask);
  Sprite(plank, "Gloss", Shape::RoundedRect({size.x - 0.7f, 0.16f}, 0.08f), Tint(layout.color, 0.45f).WithAlpha(0.5f),
         order, {0.0f, 0.3f})
      .SetMaskInteraction(engine::MaskInteraction::VisibleOutsideMask);
  for (float t : layout.holes) {
    // Measured from the plank's middle along its own axis: with a length of 6.8, t 0 gives -3.4,
    // 0.5 gives 0 and 1 gives 3.4. The plank's rotation then carries the hole to its place.
    const float x = (t - 0.5f) * length;
    GameObject& hole = *GameObject::Create("Plank Hole", &plank.GetTransform());
    hole.GetTransform().SetLocalPosition({x, 0, -0.005f});
    auto& mask = hole.AddComponent<engine::SpriteMask>();
    mask.SetShape(Shape::Circle(HOLE_RADIUS));
    // The two bounds close in on this plank's own order, 1 and 2 for index 1, so its holes do not
    // cut the bodies of other planks and whatever lies beneath shows through.
    mask.SetFrontSortingOrder(order);
    mask.SetBackSortingOrder(order - 1);
    Sprite(hole, "Outline", Shape::Ring(HOLE_RADIUS + 0.07f, HOLE_RADIUS), Shade(layout.color, 0.62f), order + 1);
    // The same hole in world space, worked out from the layout instead of being read back from the
    // transform.
    holeSpots.push_back(layout.from + along * t);
  }
  // BuildScrew looks this body up to attach its hinge, so it must be there before any screw is
  // built.
  plank.AddComponent<engine::Rigidbody2D>();
  plank.AddComponent<engine::BoxCollider2D>().SetSize(size);
  return plank;
}

// Draws a screw and hinges every plank in `pinned` to it. The planks must already stand in their
// final position, with the screw over one of their holes.
void BuildScrew(glm::vec2 at, float slotAngle, const std::vector<GameObject*>& pinned) {
  GameObject& screw = *GameObject::Create("Screw");
  screw.GetTransform().SetPosition({at, 0.0f});
  // Well above the highest plank order, 7, so a screw is drawn over all the planks.
  const int order = 100;
  Sprite(screw, "Shadow", Shape::Circle(0.40f), Color(0.05f, 0.04f, 0.03f, 0.35f), order, {0.07f, -0.1f});
  Sprite(screw, "Rim", Shape::Circle(0.38f), Color(0.46f, 0.49f, 0.55f), order + 1);
  Sprite(screw, "Head", Shape::Circle(0.33f), Color(0.80f, 0.83f, 0.87f), order + 2);
  Sprite(screw, "Shine", Shape::Circle(0.17f), Color(1, 1, 1, 0.35f), order + 3, {-0.09f, 0.1f});
  GameObject& slot = *GameObject::Create("Slot", &screw.GetTransform());
  slot.GetTransform().SetLocalEulerAngles({0, 0, slotAngle});
  Sprite(slot, "Groove", Shape::Line({-0.2f, 0}, {0.2f, 0}, 0.1f), Color(0.30f, 0.32f, 0.37f), order + 4);
  Sprite(slot, "Groove Light", Shape::Line({-0.18f, -0.045f}, {0.18f, -0.045f}, 0.03f), Color(1, 1, 1, 0.4f),
         order + 5);
  screw.AddComponent<engine::SphereCollider3D>().radius = 0.38f;
  // Each pinned plank hangs on its own anchor at the screw.
  for (GameObject* plank : pinned) {
    GameObject& anchor = *GameObject::Create("Anchor", &screw.GetTransform());
    // A static body does not move, so the plank's weight hangs from a fixed point. The anchor has
    // no offset of its own and sits exactly at the screw's centre.
    anchor.AddComponent<engine::Rigidbody2D>().SetBodyType(engine::BodyType::Static);
    anchor.AddComponent<engine::HingeJoint2D>().SetConnectedBody(plank->GetComponent<engine::Rigidbody2D>());
  }
}

}  // namespace

// Keeps no handle to what it creates, and a second call would add a second board to the scene.
void DemoBoardScene::Build() {
  GameObject& cameraObject = *GameObject::Create("Main Camera");
  cameraObject.GetTransform().SetPosition({0, 0, -10});
  auto& camera = cameraObject.AddComponent<engine::Camera>();
  // Half the visible height: 17 units in view around a board 15 units tall.
  camera.SetOrthographicSize(8.5f);
  camera.SetBackgroundColor({0.20f, 0.30f, 0.42f});
  auto& scaler = cameraObject.AddComponent<CameraScaler>();
  scaler.SetMinWidth(5.6f);

  // Planks overlap freely: each lies on its own layer of the board.
  engine::Physics2D::IgnoreLayerCollision(PLANK_LAYER, PLANK_LAYER);
  // The board's collider fills its whole face, right where the planks lie, so contacts with it
  // would push them away.
  engine::Physics2D::IgnoreLayerCollision(PLANK_LAYER, BOARD_LAYER);

  // The position in this list is the plank's number: it sets the stacking order and is what the
  // pins below refer to.
  const std::vector<PlankLayout> planks = {
      {{-3.4f, 4.2f}, {3.4f, 4.2f}, {0.0f, 0.5f, 1.0f}, Color(0.30f, 0.72f, 0.67f)},
      {{-3.4f, 4.2f}, {1.8f, -2.6f}, {0.0f, 0.42f, 1.0f}, Color(0.95f, 0.45f, 0.40f)},
      {{2.6f, 6.0f}, {2.6f, -4.8f}, {0.0f, 0.167f, 0.5f, 1.0f}, Color(0.98f, 0.77f, 0.32f)},
      {{-2.6f, -3.2f}, {-3.6f, -6.2f}, {0.0f, 1.0f}, Color(0.58f, 0.48f, 0.86f)},
  };
  // Filled plank by plank: entries 0 to 2 belong to the first plank and 3 to 5 to the second.
  // Entry 4 is the second plank's hole at 0.42, at about (-1.22, 1.34); adding a hole or a plank
  // before it shifts that index.
  std::vector<glm::vec2> plankHoles;
  std::vector<GameObject*> built;
  for (size_t i = 0; i < planks.size(); ++i) built.push_back(&BuildPlank(planks[i], static_cast<int>(i), plankHoles));

  // Screws where plank holes lie over each other or where a plank is pinned.
  struct Pin {
    glm::vec2 at;
    // Indices into `planks`, and equally into `built`, which is filled in the same order.
    std::vector<int> planks;
  };
  // Each position repeats a plank's end point by hand and must be changed along with it. The first
  // three planks are held at both ends; the last has a single pin and can turn about it.
  const std::vector<Pin> pins = {
      {{-3.4f, 4.2f}, {0, 1}}, {{3.4f, 4.2f}, {0}}, {{1.8f, -2.6f}, {1}},
      {{2.6f, 6.0f}, {2}},     {{2.6f, -4.8f}, {2}}, {{-2.6f, -3.2f}, {3}},
  };
  // Free board holes; one lies under the coral plank's middle hole.
  std::vector<glm::vec2> boardHoles = {plankHoles[4], {0.0f, -6.0f}, {-3.8f, 0.2f}, {4.0f, -6.3f}, {0.0f, 6.3f}};
  // Every screw also gets a hole in the board under it, which makes 11 holes with the five free
  // ones.
  for (const Pin& pin : pins) boardHoles.push_back(pin.at);
  BuildBoard(boardHoles);
  float slot = 20.0f;
  for (const Pin& pin : pins) {
    std::vector<GameObject*> pinned;
    for (int p : pin.planks) pinned.push_back(built[static_cast<size_t>(p)]);
    BuildScrew(pin.at, slot, pinned);
    // Turns each slot a little further, 20, 57, 94 degrees and so on, so that the screws do not
    // look alike.
    slot += 37.0f;
  }
}

}  // namespace Brakmor
