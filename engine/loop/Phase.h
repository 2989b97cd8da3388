#pragma once
// Points of the frame at which engine systems (physics, tweens, drawing)
// hook in. A frame runs, in order:
//   scene activation, Start calls, Input,
//   per physics step: FixedUpdate calls, FixedStep hooks, PhysicsStep hooks,
//     PhysicsNotices hooks (trigger notices),
//   Update calls, AfterUpdate hooks (per-frame tweens), routines,
//   LateUpdate calls, AfterLateUpdate hooks (late tweens), Render hooks,
//   then deferred destruction.
namespace engine {

enum class Phase { Input, FixedStep, PhysicsStep, PhysicsNotices, AfterUpdate, AfterLateUpdate, Render, Count };

}  // namespace engine
