#pragma once
// The base of every behaviour attached to a scene object.
//
// Calls a component receives, each frame in this order: Start (once, on the
// first frame it is active), FixedUpdate (once per physics step, 0..n per
// frame), Update, LateUpdate. Awake runs when its object first becomes active
// in a live scene, OnEnable/OnDisable whenever it starts or stops being both
// enabled and active, OnDestroy at the end of the frame it was destroyed in
// (only if it had awoken), OnApplicationFocus when the window gains or loses
// focus.
#include <memory>

#include "engine/objects/ObjectId.h"
#include "engine/routines/Routine.h"

namespace engine {

class GameObject;
class Transform;
class CloneMap;

class Component : public Object {
 public:
  Component() = default;
  // Copies carry settings, never the owner or the lifecycle state.
  Component(const Component& other) : Object(other), enabled(other.enabled) {}
  Component& operator=(const Component&) = delete;
  ~Component() override;

  GameObject& GetGameObject() const { return *owner; }
  Transform& GetTransform() const;

  bool Enabled() const { return enabled; }
  void SetEnabled(bool value);
  bool IsActiveAndEnabled() const;

  // Defined in GameObject.h.
  template <class T>
  T* GetComponent() const;

  // Runs a routine hosted by this component: it runs at once up to its first
  // wait, then once per frame after Update while its wait is over. It ends
  // with its body, by StopRoutine, or when this object is deactivated or
  // destroyed.
  RoutineHandle StartRoutine(Routine routine);
  void StopRoutine(RoutineHandle handle);
  void StopAllRoutines();

  // A copy of this component for Instantiate; components that cannot be
  // copied answer nullptr (Cloneable<> below supplies it).
  virtual std::unique_ptr<Component> Clone() const { return nullptr; }

 protected:
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  // The defaults tell the engine this component does nothing there, so it is
  // left out of that call from then on.
  virtual void FixedUpdate();
  virtual void Update();
  virtual void LateUpdate();
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationFocus(bool /*hasFocus*/) {}
  // After Instantiate copied a whole hierarchy: turn references to objects of
  // the original into references to their copies.
  virtual void OnCloned(const CloneMap& /*map*/) {}

 private:
  friend class GameObject;
  friend class Engine;

  // The per-frame calls, each with the engine's list of the components it
  // still goes to.
  enum FrameCall { FIXED_UPDATE, UPDATE, LATE_UPDATE, FRAME_CALLS };

  GameObject* owner = nullptr;
  bool enabled = true;
  bool awoken = false;
  bool started = false;
  bool enabledCalled = false;  // OnEnable ran and no OnDisable since
  bool registered = false;
  size_t registryIndex = 0;  // position in the engine's list while registered
  bool startListed = false;  // in the engine's list of components waiting to start
  size_t startIndex = 0;
  bool callListed[FRAME_CALLS] = {};  // in the engine's list of that call
  bool plainCall[FRAME_CALLS] = {};   // the default of that call ran: it does nothing
  size_t callIndex[FRAME_CALLS] = {};
};

// Gives a component a Clone() made from its copy constructor.
template <class Derived, class Base = Component>
class Cloneable : public Base {
 public:
  using Base::Base;
  std::unique_ptr<Component> Clone() const override {
    return std::make_unique<Derived>(static_cast<const Derived&>(*this));
  }
};

}  // namespace engine
