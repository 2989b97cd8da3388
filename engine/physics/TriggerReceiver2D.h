#pragma once
// Implemented by components that want to hear about trigger regions. The
// notices arrive on the main thread after the physics step that caused them,
// on the objects of both colliders (and of their bodies), each told about the
// other collider. Enter and exit come once per pair of colliders, however many
// convex pieces the two shapes are made of.
namespace engine {

class Collider2D;

class TriggerReceiver2D {
 public:
  virtual ~TriggerReceiver2D() = default;
  virtual void OnTriggerEnter2D(Collider2D& /*other*/) {}
  virtual void OnTriggerExit2D(Collider2D& /*other*/) {}
};

}  // namespace engine
