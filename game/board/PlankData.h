#pragma once
// One plank template of a board skin: which outline it has, how large, and
// how its body behaves. The template object itself is built in code from
// these settings when the skin is loaded from content (SkinTemplates).
#include <memory>
#include <tuple>

#include "engine/json/Fields.h"
#include "engine/objects/GameObject.h"
#include "game/level/PlankType.h"

namespace Brakmor {

class PlankData {
 public:
  Brakmor::PlankType Type() const { return type; }
  // The outline drawn and collided with: the type's own unless content names another.
  Brakmor::PlankType Shape() const { return shape == Brakmor::PlankType{} ? type : shape; }
  float ScaleFactor() const { return scaleFactor; }
  float Density() const { return density; }
  float Friction() const { return friction; }
  float LinearDrag() const { return linearDrag; }
  float AngularDrag() const { return angularDrag; }
  float GravityScale() const { return gravityScale; }

  // The plank template; nullptr until the skin's templates are built.
  engine::GameObject* Template() const { return prefab ? &prefab->Root() : nullptr; }
  void SetTemplate(std::shared_ptr<engine::Prefab> value) { prefab = std::move(value); }

  static constexpr auto Fields() {
    using engine::Field;
    return std::tuple{Field("type", &PlankData::type),
                      Field("shape", &PlankData::shape),
                      Field("scaleFactor", &PlankData::scaleFactor, engine::Limits{0, 10}),
                      Field("density", &PlankData::density, engine::Limits{0, 100}),
                      Field("friction", &PlankData::friction, engine::Limits{0, 10}),
                      Field("linearDrag", &PlankData::linearDrag, engine::Limits{0, 100}),
                      Field("angularDrag", &PlankData::angularDrag, engine::Limits{0, 100}),
                      Field("gravityScale", &PlankData::gravityScale, engine::Limits{0.1, 10})};
  }

 private:
  Brakmor::PlankType type{};
  Brakmor::PlankType shape{};  // no shape: the type's own
  // Multiplies the outline (collider and drawing alike).
  float scaleFactor = 1.0f;
  // Mass per board unit²; with the gravity scale it sets how a plank swings
  // and falls. A plank on one screw should swing a few times and settle; a
  // free one should leave a 13-unit board in well under two seconds.
  float density = 1.0f;
  float friction = 0.3f;
  float linearDrag = 0.1f;
  float angularDrag = 3.0f;
  float gravityScale = 2.5f;
  std::shared_ptr<engine::Prefab> prefab;  // shared: records are copied, templates are not
};

}  // namespace Brakmor
