// One physics step and one drawn frame (software backend, 540 × 960) of a
// full board: 30 planks on 5 layers with 2 holes each, 60 board holes and
// 40 screws; 10 planks are held by two screws, 20 hang on one and swing
// (more movement than a board in play usually has). Each plank, screw,
// board hole and the board is a sprite group, drawn as one picture, as the
// game builds its pieces.
#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <vector>

#include "engine/loop/Engine.h"
#include "engine/objects/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/SphereCollider3D.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SoftwareBackend.h"
#include "engine/render/SpriteGroup.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Shape;

constexpr int PLANKS = 30;
constexpr int LAYERS = 5;
constexpr int FREE_BOARD_HOLES = 20;

void AddSprite(GameObject& owner, Shape shape, Color color, int order, bool masked = false) {
  GameObject& o = *GameObject::Create("sprite", &owner.GetTransform());
  auto& s = o.AddComponent<engine::SpriteRenderer>();
  s.SetShape(std::move(shape));
  s.SetColor(color);
  s.SetSortingOrder(order);
  if (masked) s.SetMaskInteraction(engine::MaskInteraction::VisibleOutsideMask);
}

struct Board {
  std::unique_ptr<engine::Engine> engine = std::make_unique<engine::Engine>();
  std::unique_ptr<engine::RenderSystem> renderer;

  Board() {
    renderer = std::make_unique<engine::RenderSystem>(*engine, std::make_unique<engine::SoftwareBackend>(540, 960));
    std::mt19937 random(7);
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    GameObject& cameraObject = *GameObject::Create("camera");
    cameraObject.GetTransform().SetPosition({0, 0, -10});
    cameraObject.AddComponent<engine::Camera>().SetOrthographicSize(10.0f);
    // As on the game's board: planks (9) meet screws (12) and planks of their
    // own layer; the board (8), its holes (10) and plank holes (11) meet nothing.
    for (int quiet : {8, 10, 11}) {
      for (int layer = 0; layer < engine::LAYER_COUNT; ++layer) engine::Physics2D::IgnoreLayerCollision(quiet, layer);
    }

    GameObject& board = *GameObject::Create("board");
    board.SetLayer(8);
    board.AddComponent<engine::SpriteGroup>();
    board.GetTransform().SetPosition({0, 0, 1});
    AddSprite(board, Shape::RoundedRect({10.6f, 15}, 0.7f), Color(0.6f, 0.42f, 0.28f), -30);
    AddSprite(board, Shape::RoundedRect({10.3f, 14.7f}, 0.6f), Color(0.87f, 0.7f, 0.5f), -29);
    board.AddComponent<engine::BoxCollider2D>().SetSize({10.6f, 15});

    std::vector<engine::Collider2D*> plankColliders;
    std::vector<glm::vec2> boardHoles;
    std::vector<engine::Collider2D*> screws;
    for (int i = 0; i < PLANKS; ++i) {
      // Each layer's six planks lie in their own cells of a 2 × 3 grid, so
      // planks of one layer do not start jammed into each other.
      const int cell = i / LAYERS;
      const glm::vec2 jitter{unit(random) * 0.6f - 0.3f, unit(random) * 0.6f - 0.3f};
      const glm::vec2 centre =
          glm::vec2(-2.3f + 4.6f * static_cast<float>(cell % 2), -4.6f + 4.6f * static_cast<float>(cell / 2)) + jitter;
      const float angle = unit(random) * 180.0f;
      const float length = 2.0f + unit(random) * 1.2f;
      GameObject& plank = *GameObject::Create("plank");
      plank.SetLayer(9);
      // As the game builds its pieces: a plank, with its holes, is one picture.
      plank.AddComponent<engine::SpriteGroup>();
      plank.GetTransform().SetPosition({centre, -0.01f * static_cast<float>(i % LAYERS + 1)});
      plank.GetTransform().SetEulerAngles({0, 0, angle});
      const glm::vec2 size{length + 1.1f, 1.1f};
      const Color color = Color(0.3f + 0.1f * static_cast<float>(i % LAYERS), 0.6f, 0.7f);
      AddSprite(plank, Shape::RoundedRect(size, 0.55f), Color(0, 0, 0, 0.3f), 2 * i - 1);
      AddSprite(plank, Shape::RoundedRect(size, 0.55f), color, 2 * i, true);
      AddSprite(plank, Shape::RoundedRect(size - glm::vec2(0.16f), 0.47f), color, 2 * i, true);
      auto& body = plank.AddComponent<engine::Rigidbody2D>();
      auto& plankShape = plank.AddComponent<engine::BoxCollider2D>();
      plankShape.SetSize(size);
      plankColliders.push_back(&plankShape);
      for (float side : {-0.5f, 0.5f}) {
        GameObject& hole = *GameObject::Create("hole", &plank.GetTransform());
        hole.SetLayer(11);
        hole.GetTransform().SetLocalPosition({side * length, 0, -0.005f});
        auto& mask = hole.AddComponent<engine::SpriteMask>();
        mask.SetShape(Shape::Circle(0.34f));
        mask.SetFrontSortingOrder(2 * i);
        mask.SetBackSortingOrder(2 * i - 1);
        AddSprite(hole, Shape::Ring(0.41f, 0.34f), color, 2 * i + 1);
        hole.AddComponent<engine::CircleCollider2D>().SetRadius(0.34f);
        const bool screwed = side < 0.0f || i < 10;
        if (!screwed) continue;
        const glm::vec2 at = glm::vec2(hole.GetTransform().Position());
        boardHoles.push_back(at);
        GameObject& screw = *GameObject::Create("screw");
        screw.SetLayer(12);
        screw.AddComponent<engine::SpriteGroup>();
        screw.GetTransform().SetPosition({at, 0});
        AddSprite(screw, Shape::Circle(0.4f), Color(0, 0, 0, 0.35f), 100);
        AddSprite(screw, Shape::Circle(0.38f), Color(0.46f, 0.49f, 0.55f), 101);
        AddSprite(screw, Shape::Circle(0.33f), Color(0.8f, 0.83f, 0.87f), 102);
        AddSprite(screw, Shape::Line({-0.2f, 0}, {0.2f, 0}, 0.1f), Color(0.3f, 0.32f, 0.37f), 103);
        screw.AddComponent<engine::SphereCollider3D>().radius = 0.38f;
        auto& screwShape = screw.AddComponent<engine::CircleCollider2D>();
        screwShape.SetRadius(0.3f);
        screws.push_back(&screwShape);
        GameObject& anchor = *GameObject::Create("anchor", &screw.GetTransform());
        anchor.AddComponent<engine::Rigidbody2D>().SetBodyType(engine::BodyType::Static);
        anchor.AddComponent<engine::HingeJoint2D>().SetConnectedBody(&body);
      }
    }
    for (int i = 0; i < FREE_BOARD_HOLES; ++i) boardHoles.push_back({unit(random) * 9 - 4.5f, unit(random) * 13 - 6.5f});
    for (glm::vec2 at : boardHoles) {
      GameObject& hole = *GameObject::Create("board hole");
      hole.SetLayer(10);
      hole.AddComponent<engine::SpriteGroup>();
      hole.GetTransform().SetPosition({at, 0.9f});
      AddSprite(hole, Shape::Circle(0.44f), Color(0.7f, 0.52f, 0.35f), -26);
      AddSprite(hole, Shape::Circle(0.36f), Color(0.3f, 0.2f, 0.13f), -25);
      hole.AddComponent<engine::CircleCollider2D>().SetRadius(0.34f);
    }
    // Planks of different layers pass through each other.
    for (int a = 0; a < PLANKS; ++a) {
      for (int b = a + 1; b < PLANKS; ++b) {
        if (a % LAYERS != b % LAYERS) {
          engine::Physics2D::IgnoreCollision(*plankColliders[static_cast<size_t>(a)],
                                             *plankColliders[static_cast<size_t>(b)]);
        }
      }
    }
    // A screw passes through every plank lying over it.
    for (engine::Collider2D* screw : screws) {
      const glm::vec2 at = glm::vec2(screw->GetTransform().Position());
      for (engine::Collider2D* plank : engine::Physics2D::OverlapCircleAll(at, 0.3f, 1u << 9)) {
        engine::Physics2D::IgnoreCollision(*screw, *plank);
      }
    }
    // Let the swinging planks get going.
    for (int i = 0; i < 30; ++i) engine->Frame(1.0f / 60.0f);
  }
};

// Swinging planks come to rest after a while, and a resting world costs next
// to nothing; each run is therefore the first four seconds of a fresh board.
constexpr int STEPS = 200;

void BM_PhysicsStep(benchmark::State& state) {
  Board board;
  for (auto _ : state) engine::PhysicsWorld::Current()->Step(0.02f);
}
BENCHMARK(BM_PhysicsStep)->Unit(benchmark::kMicrosecond)->Iterations(STEPS)->Repetitions(5);

// A frame of a board in play: one physics step, then the picture, drawn
// again only where pieces moved (each piece's picture baked already).
void BM_BoardFrame(benchmark::State& state) {
  Board board;
  for (auto _ : state) {
    engine::PhysicsWorld::Current()->Step(0.02f);
    board.renderer->RenderFrame();
  }
}
BENCHMARK(BM_BoardFrame)->Unit(benchmark::kMillisecond)->Iterations(STEPS)->Repetitions(5);

// The whole picture drawn again (after the camera moved), from pictures
// baked already.
void BM_DrawFrameFromScratch(benchmark::State& state) {
  Board board;
  engine::Camera* camera = engine::Camera::Main();
  float x = 0.0f;
  for (auto _ : state) {
    x = x == 0.0f ? 0.05f : 0.0f;
    camera->GetTransform().SetPosition({x, 0, -10});  // a moved camera redraws everything
    board.renderer->RenderFrame();
  }
}
BENCHMARK(BM_DrawFrameFromScratch)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
