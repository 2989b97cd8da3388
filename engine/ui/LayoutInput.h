#pragma once
// A component with plain settings that the layout pass or the drawing order
// reads (a label's font size, a layout group's spacing, a canvas's sorting
// order). The layout pass keeps the key of every one it met and lays out
// again as soon as one of them answers differently, so a setting written
// straight into a field is never missed. The key covers every such setting.
#include <cstdint>

namespace engine {

class LayoutInput {
 public:
  virtual std::uint64_t LayoutKey() const = 0;

 protected:
  ~LayoutInput() = default;
};

}  // namespace engine
