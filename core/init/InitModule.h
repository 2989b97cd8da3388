#pragma once
// The base of start-up modules: a settings record from the module list that
// sets one runtime service up while the start-up object is being created.
//
// Every module class also states how the module list names it, as static
// data:
//   static constexpr ModuleRegistration REGISTRATION{"Save Controller", true, 900};
// `path` is the name the list picks the module by, `core` marks services
// every project needs, and modules with a higher `order` come first when the
// known modules are listed.
#include <string_view>

namespace engine {
class GameObject;
}

namespace Brakmor {

struct ModuleRegistration {
  const char* path;
  bool core;
  int order;
};

class InitModule {
 public:
  virtual ~InitModule() = default;

  // The name shown for the module.
  virtual std::string_view ModuleName() const = 0;
  // Sets the service up. Components it needs go on `initializerObject`,
  // which survives scene loads.
  virtual void CreateComponent(engine::GameObject& initializerObject) const = 0;
};

}  // namespace Brakmor
