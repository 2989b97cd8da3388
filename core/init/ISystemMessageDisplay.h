#pragma once
// Marks the component of the system-message display (the message bar and
// loading panel of the screens). The start-up only checks that the linked
// template carries one before copying it; the display itself lives with the
// screens, which start-up code cannot reach.
namespace Brakmor {

class ISystemMessageDisplay {
 public:
  virtual ~ISystemMessageDisplay() = default;
};

}  // namespace Brakmor
