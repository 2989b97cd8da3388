#pragma once
// A CPU particle system: emits small pieces in a burst and/or at a rate
// over its duration, moves them under gravity and drag, spins them, and
// shrinks each one away at the end of its life. Pieces are drawn by child
// objects it keeps for the purpose: sprites in the world, or, when its
// object is a user-interface element (has a RectTransform), plain
// rectangles or circles of the interface, so an effect can play over a page.
//
// World systems simulate in world space (pieces stay where they were
// thrown when the system moves); interface systems in the canvas units of
// their own rectangle. Each system has its own random sequence, so effects
// never change the game's.
#include <cstdint>
#include <random>
#include <vector>

#include <glm/glm.hpp>

#include "engine/math/Color.h"
#include "engine/objects/Component.h"
#include "engine/objects/ObjectId.h"
#include "engine/render/Shape.h"

namespace engine {

class GameObject;

enum class ParticleSystemStopBehavior { StopEmitting, StopEmittingAndClear };

struct ParticleSettings {
  float duration = 1.0f;  // seconds of emission
  int burst = 0;          // pieces thrown at once when played
  float rate = 0.0f;      // pieces per second over the duration
  int maxParticles = 64;
  glm::vec2 lifetime{1.0f, 1.5f};  // seconds, min..max
  glm::vec2 speed{2.0f, 4.0f};     // units per second
  glm::vec2 size{0.15f, 0.25f};    // units across
  float coneAngle = 30.0f;         // degrees either side of the system's up axis
  glm::vec2 boxSize{0.0f};         // emitted from this rectangle around the centre, turned with the system
  float radius = 0.0f;             // or from a disc of this radius
  // Or from inside these closed outline paths (even-odd, in the system's own
  // units, turned with it): an effect shaped after an object on the board.
  // Comes before the box and the disc when set.
  std::vector<Path2D> emissionArea;
  glm::vec2 gravity{0.0f, -9.8f};  // units per second squared
  float drag = 0.0f;               // fraction of the speed lost per second
  glm::vec2 spin{-360.0f, 360.0f}; // degrees per second
  bool flutter = false;            // pieces turn over as they fall
  float shrink = 0.3f;             // the last part of a life (0..1) over which a piece shrinks away
  std::vector<Color> colors{Color::White()};
  bool round = false;              // circles instead of rectangles
  float aspect = 1.0f;             // height over width of a rectangle piece
  int sortingOrder = 1100;         // world pieces
};

class ParticleSystem : public Cloneable<ParticleSystem> {
 public:
  ParticleSystem() = default;
  // Copies carry the settings only.
  ParticleSystem(const ParticleSystem& other) : Cloneable(other), settings(other.settings) {}

  ParticleSettings settings;

  // Starts emitting from the beginning (pieces already flying go on); the
  // burst is thrown on the next frame's step.
  void Play();
  void Stop(ParticleSystemStopBehavior behavior = ParticleSystemStopBehavior::StopEmitting);
  bool IsEmitting() const { return emitting; }
  int ParticleCount() const { return static_cast<int>(particles.size()); }
  // Emitting or with pieces still flying.
  bool IsAlive() const { return emitting || !particles.empty(); }

  // The same over this system and every system below it.
  static void PlayAll(GameObject& root);
  static void StopAll(GameObject& root, ParticleSystemStopBehavior behavior);
  static bool IsAliveAll(GameObject& root);

 protected:
  void Update() override;
  void OnDisable() override;

 private:
  struct Particle {
    glm::vec2 position;
    glm::vec2 velocity;
    float age = 0.0f;
    float life = 1.0f;
    float size = 0.1f;
    float angle = 0.0f;  // degrees
    float spin = 0.0f;
    float flutterPhase = 0.0f;
    int color = 0;
  };

  float Random(glm::vec2 range);
  glm::vec2 PointInEmissionArea();
  void Emit(int count);
  void Simulate(float dt);
  void Draw();
  GameObject& Visual(size_t index, const Particle& particle);
  void HideVisualsFrom(size_t index);

  std::vector<Particle> particles;
  std::vector<Weak<GameObject>> visuals;
  std::vector<int> visualColors;  // the colour each visual was last given
  bool emitting = false;
  bool burstPending = false;
  float elapsed = 0.0f;
  float owed = 0.0f;  // pieces due from the rate, not yet emitted
  std::minstd_rand random{NextSeed()};

  static std::uint32_t NextSeed();
};

}  // namespace engine
