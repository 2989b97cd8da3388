/*
 * Builds a prefab for each effect and registers it with the particles controller under its name.
 * Most recipes only fill in a ParticleSettings, which World() puts on a plain object in board
 * units; the level-complete confetti builds its own prefab because it lives on the canvas and
 * needs a RectTransform. AddTo is the single entry point, so a new effect needs a recipe, a name
 * and a line there.
 */
#include "game/GameParticles.h"

#include <memory>
#include <string>

#include "core/particles/ParticlesController.h"
#include "engine/objects/GameObject.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/RectTransform.h"

namespace Brakmor {
namespace {
using engine::Color;
using engine::ParticleSettings;

// One palette for every celebration.
const std::vector<Color> FESTIVE{{1.0f, 0.80f, 0.20f}, {0.98f, 0.42f, 0.40f}, {0.25f, 0.78f, 0.72f},
                                 {0.55f, 0.45f, 0.95f}, {0.55f, 0.85f, 0.30f}, {1.0f, 0.55f, 0.80f}};

// The caller owns the prefab until it passes it on. The name given here is also the key used in
// AddTo.
std::unique_ptr<engine::Prefab> World(const char* name, const ParticleSettings& settings) {
  auto prefab = std::make_unique<engine::Prefab>(name);
  prefab->Root().AddComponent<engine::ParticleSystem>().settings = settings;
  return prefab;
}

// The only recipe here that leaves gravity unset, so it falls with the default of ParticleSettings
// and changes if that default does. FESTIVE is built during static initialisation, so recipes that
// use it must not run before main.
ParticleSettings Confetti() {
  ParticleSettings s;
  s.burst = 40;
  s.duration = 0.0f;
  s.coneAngle = 22.0f;
  s.speed = {11.0f, 17.0f};
  s.lifetime = {1.6f, 2.3f};
  s.size = {0.2f, 0.32f};
  s.aspect = 0.55f;
  s.flutter = true;
  // A range from negative to positive lets pieces turn either way.
  s.spin = {-540.0f, 540.0f};
  s.drag = 0.6f;
  s.shrink = 0.25f;
  s.colors = FESTIVE;
  return s;
}

// Canvas units: rains down over the whole page from its top edge.
std::unique_ptr<engine::Prefab> LevelCompleteConfetti() {
  auto prefab = std::make_unique<engine::Prefab>(GameParticles::LEVEL_COMPLETE);
  engine::GameObject& root = prefab->Root();
  engine::RectTransform& rect = engine::RectTransform::Of(root);
  // The anchor at x 0.5, y 1 is the middle of the parent's top edge, so the effect follows that
  // edge on any screen height.
  rect.Place({0.5f, 1.0f}, {0.0f, 0.0f}, {0.0f, 40.0f});
  ParticleSettings s;
  s.burst = 70;
  s.rate = 55.0f;
  s.duration = 1.6f;
  // The burst of 70 plus 55 a second for 1.6 s makes 70 + 88 = 158 pieces. The shortest life, 2.6
  // s, outlasts the emission, so all of them can be alive together; raise this cap along with the
  // burst, rate or duration.
  s.maxParticles = 160;
  s.boxSize = {1100.0f, 20.0f};
  s.coneAngle = 180.0f;
  s.speed = {40.0f, 160.0f};
  s.lifetime = {2.6f, 3.6f};
  s.size = {20.0f, 34.0f};
  s.aspect = 0.6f;
  s.flutter = true;
  s.gravity = {0.0f, -520.0f};
  s.drag = 1.1f;
  s.shrink = 0.15f;
  s.colors = FESTIVE;
  root.AddComponent<engine::ParticleSystem>().settings = s;
  return prefab;
}

// The burst starts spread over a box of 2 by 0.5 units instead of at a point, and every piece is
// gone after at most 0.95 s.
ParticleSettings DestroyPlank() {
  ParticleSettings s;
  s.burst = 36;
  s.duration = 0.0f;
  s.boxSize = {2.0f, 0.5f};
  s.coneAngle = 180.0f;
  s.speed = {1.5f, 4.5f};
  s.gravity = {0.0f, -7.0f};
  s.lifetime = {0.55f, 0.95f};
  s.size = {0.12f, 0.24f};
  s.aspect = 0.7f;
  s.spin = {-720.0f, 720.0f};
  s.colors = {{0.96f, 0.62f, 0.26f}, {0.72f, 0.40f, 0.18f}, {1.0f, 0.86f, 0.58f}, {0.45f, 0.28f, 0.16f}};
  return s;
}

ParticleSettings ExtraHole() {
  ParticleSettings s;
  s.burst = 26;
  s.duration = 0.0f;
  s.radius = 0.25f;
  s.coneAngle = 180.0f;
  s.speed = {1.5f, 3.2f};
  // Set to zero on purpose of the look: the sparks drift outwards and are slowed by drag alone.
  s.gravity = {0.0f, 0.0f};
  s.drag = 2.5f;
  s.lifetime = {0.35f, 0.6f};
  s.size = {0.08f, 0.16f};
  s.round = true;
  s.colors = {Color::White(), {1.0f, 0.86f, 0.35f}, {0.55f, 0.85f, 1.0f}};
  return s;
}

ParticleSettings RemoveScrew() {
  ParticleSettings s;
  s.burst = 22;
  s.duration = 0.0f;
  s.radius = 0.2f;
  s.coneAngle = 180.0f;
  s.speed = {2.0f, 4.0f};
  // A weak pull beside the strong drag, so the sparks sag slightly where those of the extra hole
  // do not.
  s.gravity = {0.0f, -2.5f};
  s.drag = 2.0f;
  s.lifetime = {0.4f, 0.7f};
  s.size = {0.07f, 0.15f};
  s.round = true;
  s.colors = {{0.82f, 0.85f, 0.90f}, {0.55f, 0.65f, 0.80f}, Color::White()};
  return s;
}

// Sets no drag or spin, so those keep their defaults.
ParticleSettings TutorialComplete() {
  ParticleSettings s;
  s.burst = 50;
  s.duration = 0.0f;
  s.coneAngle = 55.0f;
  s.speed = {5.0f, 9.0f};
  s.gravity = {0.0f, -9.8f};
  s.lifetime = {1.0f, 1.5f};
  s.size = {0.1f, 0.2f};
  s.round = true;
  s.colors = {{1.0f, 0.84f, 0.25f}, Color::White(), {1.0f, 0.65f, 0.3f}};
  return s;
}

}  // namespace

// Each prefab is handed over to the controller. The constants serve both as key and as prefab
// name, so whoever plays an effect should use them and not a literal.
void GameParticles::AddTo(ParticlesController& controller) {
  controller.AddParticle(CONFETTI, World(CONFETTI, Confetti()));
  controller.AddParticle(LEVEL_COMPLETE, LevelCompleteConfetti());
  controller.AddParticle(DESTROY_PLANK, World(DESTROY_PLANK, DestroyPlank()));
  controller.AddParticle(EXTRA_HOLE, World(EXTRA_HOLE, ExtraHole()));
  controller.AddParticle(REMOVE_SCREW, World(REMOVE_SCREW, RemoveScrew()));
  controller.AddParticle(TUTORIAL_COMPLETE, World(TUTORIAL_COMPLETE, TutorialComplete()));
}

}  // namespace Brakmor
