#pragma once
// The easing tables: one shared, stateless function per built-in easing, and
// the named custom curves of the start-up settings keyed by name hash.
// All arithmetic is single precision; the exponentials are base 2.
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "core/tween/CustomEasingFunction.h"
#include "core/tween/IEasingFunction.h"

namespace Brakmor {

class Ease {
 public:
  // Values are stored in settings; never renumber.
  enum class Type : std::int32_t {
    Linear = 0,
    QuadIn = 1,
    QuadOut = 2,
    QuadOutIn = 3,  // an in-out curve despite its name
    CubicIn = 4,
    CubicOut = 5,
    CubicInOut = 6,
    QuartIn = 7,
    QuartOut = 8,
    QuartInOut = 9,
    QuintIn = 10,
    QuintOut = 11,
    QuintInOut = 12,
    SineIn = 13,
    SineOut = 14,
    SineInOut = 15,
    CircIn = 16,
    CircOut = 17,
    CircInOut = 18,
    ExpoIn = 19,
    ExpoOut = 20,
    ExpoInOut = 21,
    ElasticIn = 22,
    ElasticOut = 23,
    ElastinInOut = 24,
    BackIn = 25,
    BackOut = 26,
    BackInOut = 27,
    BounceIn = 28,
    BounceOut = 29,
    BounceInOut = 30,
  };
  static constexpr int TYPE_COUNT = 31;

  static constexpr float PI = 3.14159265358979f;
  static constexpr float HALF_PI = PI / 2.0f;

  // Replaces the custom curves; the first entry of a name wins.
  static void Init(std::vector<CustomEasingFunction> easingFunctions);

  // The shared function of a built-in type (Linear for values out of range).
  static const std::shared_ptr<const IEasingFunction>& GetFunction(Type type);
  static float Interpolate(float p, Type type);

  // The custom curve of that name (or name hash); when there is none the
  // error is logged and the straight-line default is answered.
  static std::shared_ptr<const IEasingFunction> GetCustomEasingFunction(std::string_view name);
  static std::shared_ptr<const IEasingFunction> GetCustomEasingFunction(std::int32_t hash);

  static float BounceEaseIn(float p);
  static float BounceEaseOut(float p);
  static float BounceEaseInOut(float p);
};

}  // namespace Brakmor
