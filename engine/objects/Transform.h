#pragma once
// Position, rotation and scale of a scene object relative to its parent,
// and the parent/child hierarchy itself. World values are derived from the
// chain of parents and cached until something above changes.
#include <memory>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

class GameObject;

class Transform {
 public:
  explicit Transform(GameObject& owner) : owner(&owner) {}
  ~Transform();
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  GameObject& GetGameObject() const { return *owner; }

  // Hierarchy. Children are owned by their parent's transform.
  Transform* Parent() const { return parent; }
  // Moves this object under `newParent` (nullptr: to the root of its scene).
  // With worldPositionStays the world pose is kept, otherwise the local one.
  void SetParent(Transform* newParent, bool worldPositionStays = true);
  size_t ChildCount() const { return children.size(); }
  Transform& GetChild(size_t index) const;
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsLastSibling();
  // The first direct child with that name, or nullptr.
  Transform* Find(std::string_view name) const;
  bool IsChildOf(const Transform& ancestor) const;

  // Local pose.
  const glm::vec3& LocalPosition() const { return localPosition; }
  void SetLocalPosition(const glm::vec3& p);
  const glm::quat& LocalRotation() const { return localRotation; }
  void SetLocalRotation(const glm::quat& q);
  const glm::vec3& LocalScale() const { return localScale; }
  void SetLocalScale(const glm::vec3& s);
  // Euler angles in degrees (z is the board's turn).
  glm::vec3 LocalEulerAngles() const;
  void SetLocalEulerAngles(const glm::vec3& degrees);

  // World pose.
  glm::vec3 Position() const;
  void SetPosition(const glm::vec3& p);
  glm::quat Rotation() const;
  void SetRotation(const glm::quat& q);
  glm::vec3 EulerAngles() const;
  void SetEulerAngles(const glm::vec3& degrees);
  glm::vec3 LossyScale() const;

  const glm::mat4& LocalToWorld() const;
  glm::mat4 WorldToLocal() const { return glm::inverse(LocalToWorld()); }
  glm::vec3 TransformPoint(const glm::vec3& p) const;
  glm::vec3 InverseTransformPoint(const glm::vec3& p) const;

  // Changes every time this object's world matrix changes; cheap cache key.
  std::uint64_t WorldVersion() const;

  // Whether the interface lays this object out: then every change to its
  // pose, children or activity is noted in LayoutChanges. Set by the layout
  // pass when it first places the object, and kept.
  bool InLayout() const { return inLayout; }
  void JoinLayout() { inLayout = true; }
  // This object or its parent is laid out: a change here moves the layout.
  bool TouchesLayout() const { return inLayout || (parent != nullptr && parent->inLayout); }

 private:
  friend class GameObject;
  friend class Engine;
  friend class Component;
  void MarkDirty();
  void NoteLayoutChange() const;
  std::unique_ptr<GameObject> DetachChild(Transform& child);

  GameObject* owner;
  Transform* parent = nullptr;
  std::vector<std::unique_ptr<GameObject>> children;

  glm::vec3 localPosition{0.0f};
  glm::quat localRotation{1.0f, 0.0f, 0.0f, 0.0f};
  glm::vec3 localScale{1.0f};

  mutable glm::mat4 world{1.0f};
  mutable bool worldDirty = true;
  mutable std::uint64_t worldVersion = 0;
  bool inLayout = false;
};

}  // namespace engine
