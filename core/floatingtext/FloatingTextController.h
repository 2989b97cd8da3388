#pragma once
// Short texts that pop up in the world, by name: each case has a template
// (its FloatingTextBaseBehavior) and a pool of copies. Spawning takes a
// copy, places it, activates it and shows the text in the colour.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "core/floatingtext/FloatingTextBaseBehavior.h"
#include "core/pool/Pool.h"
#include "engine/math/Color.h"
#include "engine/objects/Component.h"

namespace Brakmor {

struct FloatingTextCase {
  std::string name;
  FloatingTextBaseBehavior* floatingTextBehavior = nullptr;  // on the template
  std::unique_ptr<Pool> floatingTextPool;
};

class FloatingTextController final : public engine::Component {
 public:
  // The cases (editor data), before Init.
  void AddCase(std::string name, FloatingTextBaseBehavior* floatingTextBehavior);

  void Init();
  static FloatingTextBaseBehavior* SpawnFloatingText(std::string_view name, const std::string& text,
                                                     glm::vec3 position, glm::quat rotation, engine::Color color);
  static FloatingTextBaseBehavior* SpawnFloatingText(std::int32_t hash, const std::string& text, glm::vec3 position,
                                                     glm::quat rotation, engine::Color color);
  // Gives every copy of every case back.
  static void Unload();

 protected:
  void OnDestroy() override;

 private:
  std::vector<FloatingTextCase> floatingTextCases;
  std::map<std::int32_t, FloatingTextCase*> floatingTextLink;
};

}  // namespace Brakmor
