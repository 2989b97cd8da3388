/*
 * Holds the easing formulas and the tables that hand them out. Built-in easings are picked by the
 * number of their type, custom ones by the hash of their name through an index into a list. Both
 * tables live in one static object made on first use, so built-in easings work before Ease::Init,
 * which replaces only the custom curves and the default.
 */
#include "core/tween/Ease.h"

#include <array>
#include <cmath>
#include <unordered_map>

#include "core/common/NameHash.h"
#include "engine/log/Log.h"

namespace Brakmor {
namespace {

// 13 * pi / 2: the oscillation rate of the elastic curves.
constexpr float ELASTIC_RATE = 20.420353f;

using Formula = float (*)(float);

// Wraps a plain function pointer, so that built-in and custom easings share one interface.
class BuiltInEasingFunction final : public IEasingFunction {
 public:
  explicit BuiltInEasingFunction(Formula formula) : formula(formula) {}
  float Interpolate(float p) const override { return formula(p); }

 private:
  Formula formula;
};

// Runs from 0 to 1 but dips below 0 on the way: at f = 0.5 it is 0.125 - 0.5 = -0.375.
float BackCurve(float f) { return f * f * f - f * std::sin(f * Ease::PI); }

// Indexed by Ease::Type.
constexpr std::array<Formula, Ease::TYPE_COUNT> FORMULAS{
    [](float p) { return p; },
    [](float p) { return p * p; },
    [](float p) { return -(p * (p - 2.0f)); },
    [](float p) { return p < 0.5f ? 2.0f * p * p : -2.0f * p * p + 4.0f * p - 1.0f; },
    [](float p) { return p * p * p; },
    [](float p) {
      const float f = p - 1.0f;
      return f * f * f + 1.0f;
    },
    [](float p) {
      if (p < 0.5f) return 4.0f * p * p * p;
      const float f = 2.0f * p - 2.0f;
      // Both halves meet at p = 0.5: the first gives 4 * 0.125 = 0.5, and here f = -1 gives -0.5 +
      // 1 = 0.5.
      return 0.5f * f * f * f + 1.0f;
    },
    [](float p) { return p * p * p * p; },
    [](float p) {
      const float f = p - 1.0f;
      // 1 - p equals -f, so this is 1 - f^4: p = 0.5 gives 1 - 0.0625 = 0.9375.
      return f * f * f * (1.0f - p) + 1.0f;
    },
    [](float p) {
      if (p < 0.5f) return 8.0f * p * p * p * p;
      const float f = p - 1.0f;
      return -8.0f * f * f * f * f + 1.0f;
    },
    [](float p) { return p * p * p * p * p; },
    [](float p) {
      const float f = p - 1.0f;
      return f * f * f * f * f + 1.0f;
    },
    [](float p) {
      if (p < 0.5f) return 16.0f * p * p * p * p * p;
      const float f = 2.0f * p - 2.0f;
      return 0.5f * f * f * f * f * f + 1.0f;
    },
    [](float p) { return std::sin((p - 1.0f) * Ease::HALF_PI) + 1.0f; },
    [](float p) { return std::sin(p * Ease::HALF_PI); },
    [](float p) { return 0.5f * (1.0f - std::cos(p * Ease::PI)); },
    [](float p) { return 1.0f - std::sqrt(1.0f - p * p); },
    [](float p) { return std::sqrt((2.0f - p) * p); },
    [](float p) {
      if (p < 0.5f) return 0.5f * (1.0f - std::sqrt(1.0f - 4.0f * p * p));
      // The root is 0 at p = 0.5 and 1 at p = 1, so this half runs from 0.5 to 1.
      return 0.5f * (std::sqrt(-(2.0f * p - 3.0f) * (2.0f * p - 1.0f)) + 1.0f);
    },
    [](float p) { return p == 0.0f ? 0.0f : std::exp2(10.0f * (p - 1.0f)); },
    [](float p) { return p == 1.0f ? 1.0f : 1.0f - std::exp2(-10.0f * p); },
    [](float p) {
      // The exponentials only come near the ends (p = 0 would give 0.5 / 1024), so both ends are
      // answered exactly.
      if (p == 0.0f || p == 1.0f) return p;
      if (p < 0.5f) return 0.5f * std::exp2(20.0f * p - 10.0f);
      return -0.5f * std::exp2(-20.0f * p + 10.0f) + 1.0f;
    },
    [](float p) { return std::sin(ELASTIC_RATE * p) * std::exp2(10.0f * (p - 1.0f)); },
    [](float p) { return std::sin(-ELASTIC_RATE * (p + 1.0f)) * std::exp2(-10.0f * p) + 1.0f; },
    [](float p) {
      if (p < 0.5f) return 0.5f * std::sin(ELASTIC_RATE * (2.0f * p)) * std::exp2(10.0f * (2.0f * p - 1.0f));
      // At p = 0.5 the sine is -1 and the power 1, giving 0.5 * (-1 + 2) = 0.5, where the first
      // half ends.
      return 0.5f * (std::sin(-ELASTIC_RATE * (2.0f * p)) * std::exp2(-10.0f * (2.0f * p - 1.0f)) + 2.0f);
    },
    [](float p) { return BackCurve(p); },
    [](float p) { return 1.0f - BackCurve(1.0f - p); },
    [](float p) {
      if (p < 0.5f) return 0.5f * BackCurve(2.0f * p);
      // The argument falls from 1 to 0 as p goes from 0.5 to 1, mirroring the first half and
      // overshooting 1 on the way.
      return 0.5f * (1.0f - BackCurve(1.0f - (2.0f * p - 1.0f))) + 0.5f;
    },
    [](float p) { return Ease::BounceEaseIn(p); },
    [](float p) { return Ease::BounceEaseOut(p); },
    [](float p) { return Ease::BounceEaseInOut(p); },
};

struct EaseTables {
  std::array<std::shared_ptr<const IEasingFunction>, Ease::TYPE_COUNT> easingFunctions;
  std::shared_ptr<const IEasingFunction> defaultEasingFunction;
  std::vector<std::shared_ptr<const CustomEasingFunction>> customEasingFunctions;
  // Name hash to position in customEasingFunctions.
  std::unordered_map<std::int32_t, size_t> customEasingFunctionsLink;

  EaseTables() {
    for (size_t i = 0; i < FORMULAS.size(); ++i) {
      easingFunctions[i] = std::make_shared<BuiltInEasingFunction>(FORMULAS[i]);
    }
    BuildDefault();
  }
  void BuildDefault() {
    // A straight line over a span of 1, so it answers p itself, held at 0 and 1 outside that
    // range.
    defaultEasingFunction = std::make_shared<CustomEasingFunction>("default", AnimationCurve::Linear(0, 0, 1, 1));
  }
};

EaseTables& Tables() {
  static EaseTables tables;
  return tables;
}

}  // namespace

void Ease::Init(std::vector<CustomEasingFunction> easingFunctions) {
  EaseTables& t = Tables();
  t.customEasingFunctionsLink.clear();
  // Curves already handed out stay alive through their callers' shared pointers.
  t.customEasingFunctions.clear();
  for (CustomEasingFunction& function : easingFunctions) {
    // Without this a curve filled in through Fields() would keep a span of 0 and be evaluated at
    // time 0 for every p.
    function.Init();
    const std::int32_t hash = NameHash(function.Name());
    // The size before the push is the position the curve is about to take. A repeated hash keeps
    // its first position; the later curve is still stored, so positions stay in step, but no
    // lookup reaches it.
    t.customEasingFunctionsLink.try_emplace(hash, t.customEasingFunctions.size());
    t.customEasingFunctions.push_back(std::make_shared<CustomEasingFunction>(std::move(function)));
  }
  t.BuildDefault();
}

const std::shared_ptr<const IEasingFunction>& Ease::GetFunction(Type type) {
  const auto index = static_cast<size_t>(type);
  const EaseTables& t = Tables();
  // A negative type becomes a huge unsigned index, so this one comparison covers both ends of the
  // range.
  return index < t.easingFunctions.size() ? t.easingFunctions[index] : t.easingFunctions[0];
}

float Ease::Interpolate(float p, Type type) { return GetFunction(type)->Interpolate(p); }

std::shared_ptr<const IEasingFunction> Ease::GetCustomEasingFunction(std::string_view name) {
  const EaseTables& t = Tables();
  auto it = t.customEasingFunctionsLink.find(NameHash(name));
  if (it == t.customEasingFunctionsLink.end()) {
    engine::Log::Error(engine::Format("[Tween]: Custom easing {0} is missing!", name));
    return t.defaultEasingFunction;
  }
  return t.customEasingFunctions[it->second];
}

std::shared_ptr<const IEasingFunction> Ease::GetCustomEasingFunction(std::int32_t hash) {
  const EaseTables& t = Tables();
  auto it = t.customEasingFunctionsLink.find(hash);
  if (it == t.customEasingFunctionsLink.end()) {
    engine::Log::Error("[Tween]: Custom easing is missing!");
    return t.defaultEasingFunction;
  }
  return t.customEasingFunctions[it->second];
}

// The out curve turned by half a turn: both time and value are mirrored.
float Ease::BounceEaseIn(float p) { return 1.0f - BounceEaseOut(1.0f - p); }

// Four parabolas that meet at 1, at p = 4/11, 8/11 and 0.9. Between the meetings the curve dips to
// 0.7, then about 0.91, then 0.973, and it ends at 1. Changing one coefficient breaks the joins.
float Ease::BounceEaseOut(float p) {
  if (p < 0.36363637f) return 121.0f * p * p / 16.0f;
  if (p < 0.72727275f) return 9.075f * p * p - 9.9f * p + 3.4f;
  if (p < 0.9f) return 12.066482f * p * p - 19.635458f * p + 8.898061f;
  return 10.8f * p * p - 20.52f * p + 10.72f;
}

float Ease::BounceEaseInOut(float p) {
  // Each half is squeezed into half the time and height: p = 0.25 gives 0.5 * BounceEaseIn(0.5) =
  // 0.5 * 0.28125, about 0.14.
  if (p < 0.5f) return 0.5f * BounceEaseIn(2.0f * p);
  return 0.5f * BounceEaseOut(2.0f * p - 1.0f) + 0.5f;
}

}  // namespace Brakmor
