/*
 * Simulates short-lived pieces as plain data and shows them through a pool of child objects. Play
 * only arms the state; each Update then steps the simulation, which throws the burst, emits by
 * rate, moves the pieces and drops the expired ones, and afterwards draws the result. Piece i is
 * shown by visual i, so a visual may change pieces from frame to frame and its colour is tracked
 * apart. Visuals left over are hidden and kept for later use.
 */
#include "engine/particles/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <glm/gtc/quaternion.hpp>

#include "engine/objects/GameObject.h"
#include "engine/physics/ConvexDecomposition.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {
constexpr float DEG = 3.14159265f / 180.0f;

// Turns counter-clockwise: (0, 1) by a quarter turn gives (-1, 0).
glm::vec2 Rotate(glm::vec2 v, float radians) {
  const float c = std::cos(radians);
  const float s = std::sin(radians);
  return {c * v.x - s * v.y, s * v.x + c * v.y};
}
}  // namespace

// Runs from the generator's member initializer, so a copied system draws a new seed too. The first
// system gets 12346, the next 12347.
std::uint32_t ParticleSystem::NextSeed() {
  static std::uint32_t seed = 12345;
  return ++seed;
}

// Maps an even draw from 0..1 onto the range: with {2, 4}, a draw of 0.25 gives 2.5.
float ParticleSystem::Random(glm::vec2 range) {
  const float t = std::uniform_real_distribution<float>(0.0f, 1.0f)(random);
  return range.x + (range.y - range.x) * t;
}

// Drawn evenly over the area's bounds until a point falls inside; a thin or
// hollow area that keeps missing gets the middle of its bounds.
glm::vec2 ParticleSystem::PointInEmissionArea() {
  constexpr int TRIES = 24;
  glm::vec2 low(std::numeric_limits<float>::max());
  glm::vec2 high(std::numeric_limits<float>::lowest());
  for (const Path2D& path : settings.emissionArea) {
    for (const glm::vec2 point : path) {
      low = glm::min(low, point);
      high = glm::max(high, point);
    }
  }
  if (low.x > high.x) return glm::vec2(0.0f);  // paths without points
  for (int attempt = 0; attempt < TRIES; ++attempt) {
    const glm::vec2 point{Random({low.x, high.x}), Random({low.y, high.y})};
    // Counts the paths around the point: inside an outline but also inside a hole makes 2, which
    // is even, so the point is rejected.
    int inside = 0;
    for (const Path2D& path : settings.emissionArea) inside += PathContains(path, point);
    if (inside % 2 == 1) return point;
  }
  return (low + high) * 0.5f;
}

void ParticleSystem::Play() {
  emitting = true;
  elapsed = 0.0f;
  owed = 0.0f;
  // Thrown on the next step, from wherever the system has been put by then
  // (a case is placed and turned right after it is played).
  burstPending = true;
}

// Cancels a burst that has not been thrown yet, so Play followed by Stop before the next step
// throws nothing. Clearing must hide the visuals here, because Update returns early once no pieces
// are left and would not reach Draw.
void ParticleSystem::Stop(ParticleSystemStopBehavior behavior) {
  emitting = false;
  burstPending = false;
  if (behavior == ParticleSystemStopBehavior::StopEmittingAndClear) {
    particles.clear();
    HideVisualsFrom(0);
  }
}

void ParticleSystem::PlayAll(GameObject& root) {
  std::vector<ParticleSystem*> systems;
  root.GetComponentsInChildren(systems, true);
  for (ParticleSystem* system : systems) system->Play();
}

void ParticleSystem::StopAll(GameObject& root, ParticleSystemStopBehavior behavior) {
  std::vector<ParticleSystem*> systems;
  root.GetComponentsInChildren(systems, true);
  for (ParticleSystem* system : systems) system->Stop(behavior);
}

bool ParticleSystem::IsAliveAll(GameObject& root) {
  std::vector<ParticleSystem*> systems;
  root.GetComponentsInChildren(systems, true);
  return std::any_of(systems.begin(), systems.end(), [](const ParticleSystem* s) { return s->IsAlive(); });
}

// Fixes the system's position, turn and scale into each piece at birth; in the interface, pieces
// start around zero at scale 1. Pieces beyond maxParticles are dropped, not postponed: with a
// limit of 64 and 60 flying, a request for 10 adds 4.
void ParticleSystem::Emit(int count) {
  const bool inInterface = GetComponent<RectTransform>() != nullptr;
  const Transform& transform = GetTransform();
  const glm::vec3 euler = glm::eulerAngles(transform.Rotation());
  const float turn = euler.z;  // radians
  const glm::vec2 origin = inInterface ? glm::vec2(0.0f) : glm::vec2(transform.Position());
  const float scale = inInterface ? 1.0f : std::max(std::fabs(transform.LossyScale().x), 0.0001f);
  for (int i = 0; i < count && static_cast<int>(particles.size()) < settings.maxParticles; ++i) {
    Particle p;
    glm::vec2 offset(0.0f);
    if (!settings.emissionArea.empty()) {
      offset = PointInEmissionArea();
    } else if (settings.boxSize.x > 0.0f || settings.boxSize.y > 0.0f) {
      offset = {Random({-0.5f, 0.5f}) * settings.boxSize.x, Random({-0.5f, 0.5f}) * settings.boxSize.y};
    } else if (settings.radius > 0.0f) {
      const float a = Random({0.0f, 6.2831853f});
      // The square root spreads pieces evenly over the disc's area; without it they would crowd
      // the centre. A draw of 0.25 lands at half the radius.
      offset = std::sqrt(Random({0.0f, 1.0f})) * settings.radius * glm::vec2(std::cos(a), std::sin(a));
    }
    p.position = origin + Rotate(offset * scale, turn);
    const float direction = turn + Random({-settings.coneAngle, settings.coneAngle}) * DEG;
    p.velocity = Rotate({0.0f, Random(settings.speed) * scale}, direction);
    // The lower bound keeps Draw's division by life valid.
    p.life = std::max(Random(settings.lifetime), 0.01f);
    p.size = Random(settings.size) * scale;
    p.angle = Random({0.0f, 360.0f});
    p.spin = Random(settings.spin);
    p.flutterPhase = Random({0.0f, 6.2831853f});
    p.color = settings.colors.empty()
                  ? 0
                  : std::uniform_int_distribution<int>(0, static_cast<int>(settings.colors.size()) - 1)(random);
    particles.push_back(p);
  }
}

void ParticleSystem::Simulate(float dt) {
  if (burstPending) {
    burstPending = false;
    Emit(settings.burst);
  }
  if (emitting) {
    elapsed += dt;
    owed += settings.rate * dt;
    // Only whole pieces are emitted and the fraction is carried over: at 10 per second and steps
    // of 0.016, 0.16 is added each time, so the seventh step reaches 1.12, emits one and keeps
    // 0.12.
    const int due = static_cast<int>(owed);
    owed -= static_cast<float>(due);
    Emit(due);
    if (elapsed >= settings.duration) emitting = false;
  }
  // Clamped so that strong drag on a long step stops a piece instead of reversing it: drag 5 over
  // 0.3 seconds would give -0.5.
  const float keep = std::max(0.0f, 1.0f - settings.drag * dt);
  for (Particle& p : particles) {
    p.age += dt;
    p.velocity = (p.velocity + settings.gravity * dt) * keep;
    p.position += p.velocity * dt;
    p.angle += p.spin * dt;
    p.flutterPhase += 9.0f * dt;
  }
  std::erase_if(particles, [](const Particle& p) { return p.age >= p.life; });
}

// Returns the visual for a slot, making a new one when the slot does not exist yet or its object
// has been destroyed.
GameObject& ParticleSystem::Visual(size_t index, const Particle& particle) {
  const bool inInterface = GetComponent<RectTransform>() != nullptr;
  if (index >= visuals.size() || visuals[index].Get() == nullptr) {
    GameObject* object = nullptr;
    if (inInterface) {
      RectTransform& rect = RectTransform::Create("Particle", GetComponent<RectTransform>());
      rect.Place({0.5f, 0.5f}, {10.0f, 10.0f});
      Image& image = rect.GetGameObject().AddComponent<Image>();
      image.raycastTarget = false;
      image.shape = settings.round ? Image::Shape::Circle : Image::Shape::Rectangle;
      object = &rect.GetGameObject();
    } else {
      object = GameObject::Create("Particle", &GetTransform());
      SpriteRenderer& sprite = object->AddComponent<SpriteRenderer>();
      sprite.SetShape(settings.round ? Shape::Circle(0.5f)
                                     : Shape::RoundedRect({1.0f, settings.aspect}, 0.1f * std::min(1.0f, settings.aspect)));
      sprite.SetSortingOrder(settings.sortingOrder);
      sprite.SetStretchable(true);
    }
    if (index >= visuals.size()) {
      visuals.resize(index + 1);
      visualColors.resize(index + 1, -1);
    }
    visuals[index] = object;
    // -1 matches no colour index, so the new visual is coloured below.
    visualColors[index] = -1;
  }
  GameObject& object = *visuals[index].Get();
  if (!object.ActiveSelf()) object.SetActive(true);
  if (visualColors[index] != particle.color && !settings.colors.empty()) {
    // Colours are set when a visual takes another piece, never per frame.
    const Color color = settings.colors[static_cast<size_t>(particle.color)];
    if (auto* sprite = object.GetComponent<SpriteRenderer>()) sprite->SetColor(color);
    if (auto* image = object.GetComponent<Image>()) image->color = color;
    visualColors[index] = particle.color;
  }
  return object;
}

void ParticleSystem::HideVisualsFrom(size_t index) {
  for (size_t i = index; i < visuals.size(); ++i) {
    if (GameObject* object = visuals[i].Get(); object != nullptr && object->ActiveSelf()) object->SetActive(false);
  }
}

void ParticleSystem::Draw() {
  const bool inInterface = GetComponent<RectTransform>() != nullptr;
  for (size_t i = 0; i < particles.size(); ++i) {
    const Particle& p = particles[i];
    GameObject& object = Visual(i, p);
    // With life 1 and shrink 0.3, a piece aged 0.85 has 0.15 left and is drawn at half size.
    const float left = 1.0f - p.age / p.life;
    const float grow = settings.shrink > 0.0f ? std::min(1.0f, left / settings.shrink) : 1.0f;
    const float flip = settings.flutter ? std::max(0.15f, std::fabs(std::cos(p.flutterPhase))) : 1.0f;
    Transform& t = object.GetTransform();
    if (inInterface) {
      RectTransform& rect = RectTransform::Of(object);
      rect.SetAnchoredPosition(p.position);
      rect.SetSizeDelta(glm::vec2(p.size * flip, p.size * settings.aspect) * grow);
    } else {
      // The visuals are children of the system, so world values are set anew each frame to keep
      // pieces from being carried along with it.
      t.SetPosition({p.position.x, p.position.y, GetTransform().Position().z});
      t.SetRotation(glm::angleAxis(p.angle * DEG, glm::vec3(0.0f, 0.0f, 1.0f)));
      const glm::vec3 parentScale = GetTransform().LossyScale();
      const float s = p.size * grow;
      // The size already includes the scale at emission, so the parent's scale is divided out:
      // size 0.4 under a scale of 2 needs a local 0.2.
      t.SetLocalScale({s * flip / std::max(std::fabs(parentScale.x), 0.0001f), s / std::max(std::fabs(parentScale.y), 0.0001f),
                       1.0f});
    }
  }
  HideVisualsFrom(particles.size());
}

// When the last piece expires in Simulate, Draw still runs in that same call and hides its visual.
void ParticleSystem::Update() {
  if (!emitting && particles.empty()) return;
  Simulate(Time::DeltaTime());
  Draw();
}

void ParticleSystem::OnDisable() {
  emitting = false;
  burstPending = false;
  particles.clear();
  HideVisualsFrom(0);
}

}  // namespace engine
