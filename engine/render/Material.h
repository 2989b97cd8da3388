#pragma once
// Named colour and float properties of a drawing, keyed by property id
// (Material::PropertyToID of the name). A Material is shared by the sprites
// that use it; a MaterialPropertyBlock holds one sprite's own overrides.
// Reading a property that was never set answers the fallback.
#include <cstdint>
#include <string_view>
#include <unordered_map>

#include "engine/animation/StringToHash.h"
#include "engine/math/Color.h"

namespace engine {

class MaterialProperties {
 public:
  static constexpr std::int32_t PropertyToID(std::string_view name) { return StringToHash(name); }

  bool HasColor(std::int32_t id) const { return colors.contains(id); }
  Color GetColor(std::int32_t id, Color fallback = Color::White()) const {
    auto it = colors.find(id);
    return it != colors.end() ? it->second : fallback;
  }
  void SetColor(std::int32_t id, Color value) { colors[id] = value; }

  bool HasFloat(std::int32_t id) const { return floats.contains(id); }
  float GetFloat(std::int32_t id, float fallback = 0.0f) const {
    auto it = floats.find(id);
    return it != floats.end() ? it->second : fallback;
  }
  void SetFloat(std::int32_t id, float value) { floats[id] = value; }

 private:
  std::unordered_map<std::int32_t, Color> colors;
  std::unordered_map<std::int32_t, float> floats;
};

class Material : public MaterialProperties {};
class MaterialPropertyBlock : public MaterialProperties {};

}  // namespace engine
