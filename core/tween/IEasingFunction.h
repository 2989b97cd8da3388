#pragma once
// Maps linear progress p (0 at the start, 1 at the end) to eased progress.
// Implementations are stateless once built, so one instance may be shared by
// any number of cases.
namespace Brakmor {

class IEasingFunction {
 public:
  virtual ~IEasingFunction() = default;
  virtual float Interpolate(float p) const = 0;
};

}  // namespace Brakmor
