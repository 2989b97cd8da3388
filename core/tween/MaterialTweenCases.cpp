/*
 * Animates one property of a material or of a sprite's property block. Small overloads hide
 * whether the property is a colour or a float, so each case template is written once for both. A
 * case reads its start value when built, then writes interpolated values by property id until
 * completion writes the exact result. The two kinds differ in their hold on the target: a weak
 * pointer for a material, the base class's tweenObject for a sprite.
 */
#include "core/tween/MaterialTweenCases.h"

#include <type_traits>

#include "core/tween/TweenCaseFunction.h"
#include "core/tween/TweenLerp.h"

namespace Brakmor {
namespace {

using engine::Color;
using engine::MaterialProperties;
using engine::SpriteRenderer;

// One property of either kind.
bool Has(const MaterialProperties& p, std::int32_t id, const Color&) { return p.HasColor(id); }
// The last parameter only selects the overload by its type; its value is not used.
bool Has(const MaterialProperties& p, std::int32_t id, float) { return p.HasFloat(id); }
Color Read(const MaterialProperties& p, std::int32_t id, const Color& fallback) { return p.GetColor(id, fallback); }
float Read(const MaterialProperties& p, std::int32_t id, float fallback) { return p.GetFloat(id, fallback); }
void Write(MaterialProperties& p, std::int32_t id, const Color& value) { p.SetColor(id, value); }
void Write(MaterialProperties& p, std::int32_t id, float value) { p.SetFloat(id, value); }

// The start value for a property that is set nowhere, chosen at compile time by type.
template <class Value>
Value Fallback() {
  if constexpr (std::is_same_v<Value, Color>) {
    return Color::White();
  } else {
    return Value{};
  }
}

// A material is no scene object: the case holds it weakly and ends when the
// last owner lets it go.
template <class Value>
class MaterialProperty final : public TweenCase {
 public:
  // Dereferences the target at once, so the helpers below must turn a null material away first.
  MaterialProperty(const std::shared_ptr<engine::Material>& target, std::int32_t id, Value result)
      : material(target), id(id), startValue(Read(*target, id, Fallback<Value>())), resultValue(result) {}

  bool Validate() override { return !material.expired(); }
  void Invoke(float) override {
    // The lock keeps the material alive for the duration of the write, and a material already gone
    // is skipped.
    if (auto target = material.lock()) Write(*target, id, TweenLerp(startValue, resultValue, Interpolate(state)));
  }
  void DefaultComplete() override {
    if (auto target = material.lock()) Write(*target, id, resultValue);
  }

 private:
  std::weak_ptr<engine::Material> material;
  std::int32_t id;
  Value startValue;
  Value resultValue;
};

template <class Value>
class BlockProperty final : public TweenCaseFunction<SpriteRenderer, Value> {
 public:
  // The start value is looked up during the call that makes the case, before any delay has passed.
  BlockProperty(SpriteRenderer& target, std::int32_t id, Value result)
      : TweenCaseFunction<SpriteRenderer, Value>(target, result), id(id) {
    engine::MaterialPropertyBlock block;
    target.GetPropertyBlock(block);
    const engine::Material* shared = target.SharedMaterial().get();
    // The condition groups as (block has it, or no shared material). In the second case the block
    // lacks the property too, so reading it yields the fallback. Passing result to Has only picks
    // the colour or float overload.
    this->startValue = Has(block, id, result) || shared == nullptr ? Read(block, id, Fallback<Value>())
                                                                   : Read(*shared, id, Fallback<Value>());
  }

  // The base class depends on Value, so its members have to be reached through this->.
  void Invoke(float) override { Apply(TweenLerp(this->startValue, this->resultValue, this->Interpolate(this->state))); }
  void DefaultComplete() override { Apply(this->resultValue); }

 private:
  void Apply(const Value& value) {
    SpriteRenderer* target = this->tweenObject.Get();
    if (target == nullptr) return;
    engine::MaterialPropertyBlock block;
    // Starts from the sprite's current block and changes one id, so other properties in it survive
    // and cases on different ids of one sprite can run side by side. Writing back a fresh block
    // would lose them.
    target->GetPropertyBlock(block);
    Write(block, id, value);
    target->SetPropertyBlock(block);
  }

  std::int32_t id;
};

// Case is named by the caller and the rest deduced: Target is the shared pointer for a material
// case and the sprite renderer for a block case.
template <class Case, class Target, class Value>
TweenCaseRef Start(Target& target, std::int32_t id, Value value, float time, float delay, bool unscaledTime,
                   UpdateMethod tweenType) {
  return StartTargetCase(std::make_shared<Case>(target, id, value), time, delay, unscaledTime, tweenType);
}

}  // namespace

TweenCaseRef DOColor(const std::shared_ptr<engine::Material>& target, std::int32_t propertyId, Color color, float time,
                     float delay, bool unscaledTime, UpdateMethod tweenType) {
  // Must come before the case is built, since its constructor reads from the material.
  if (!target) return nullptr;
  return Start<MaterialProperty<Color>>(target, propertyId, color, time, delay, unscaledTime, tweenType);
}

TweenCaseRef DoFloat(const std::shared_ptr<engine::Material>& target, std::int32_t propertyId, float value, float time,
                     float delay, bool unscaledTime, UpdateMethod tweenType) {
  if (!target) return nullptr;
  return Start<MaterialProperty<float>>(target, propertyId, value, time, delay, unscaledTime, tweenType);
}

// Takes the sprite by reference, so unlike the material helpers it has no null target to turn
// away.
TweenCaseRef DOPropertyBlockColor(SpriteRenderer& target, std::int32_t propertyId, Color color, float time,
                                  float delay, bool unscaledTime, UpdateMethod tweenType) {
  return Start<BlockProperty<Color>>(target, propertyId, color, time, delay, unscaledTime, tweenType);
}

TweenCaseRef DOPropertyBlockFloat(SpriteRenderer& target, std::int32_t propertyId, float value, float time,
                                  float delay, bool unscaledTime, UpdateMethod tweenType) {
  return Start<BlockProperty<float>>(target, propertyId, value, time, delay, unscaledTime, tweenType);
}

}  // namespace Brakmor
