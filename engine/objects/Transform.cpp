/*
 * Keeps the object tree and the poses in it. Setters write the local pose, and MarkDirty then
 * invalidates the cached world matrix of the whole subtree; LocalToWorld rebuilds it on the next
 * read, going up through the parents. World setters convert to local values and go through the
 * local setters. Changes of place in the tree move the owning pointers between child lists or the
 * scene, and are noted for the layout both before leaving the old parent and after joining the new
 * one.
 */
#include "engine/objects/Transform.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/objects/GameObject.h"
#include "engine/objects/LayoutChanges.h"

namespace engine {

Transform::~Transform() = default;

Transform& Transform::GetChild(size_t index) const { return children.at(index)->GetTransform(); }

int Transform::GetSiblingIndex() const {
  if (parent == nullptr) return owner->SceneIndex();
  for (size_t i = 0; i < parent->children.size(); ++i) {
    if (parent->children[i].get() == owner) return static_cast<int>(i);
  }
  return 0;
}

// The object is taken out before its new place is worked out, so the index counts positions among
// the remaining siblings. Among four children, index 10 is clamped to 3, the end of the three
// left, and a negative index becomes 0. Roots are ordered by their scene instead.
void Transform::SetSiblingIndex(int index) {
  NoteLayoutChange();
  if (parent == nullptr) {
    owner->SetSceneIndex(index);
    return;
  }
  auto& list = parent->children;
  auto it = std::find_if(list.begin(), list.end(), [this](auto& c) { return c.get() == owner; });
  std::unique_ptr<GameObject> self = std::move(*it);
  list.erase(it);
  const size_t at = std::clamp<size_t>(static_cast<size_t>(std::max(index, 0)), 0, list.size());
  list.insert(list.begin() + static_cast<std::ptrdiff_t>(at), std::move(self));
}

void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }

Transform* Transform::Find(std::string_view name) const {
  for (const auto& child : children) {
    if (child->Name() == name) return &child->GetTransform();
  }
  return nullptr;
}

bool Transform::IsChildOf(const Transform& ancestor) const {
  for (const Transform* t = this; t != nullptr; t = t->parent) {
    if (t == &ancestor) return true;
  }
  return false;
}

// The child must be in this list, since the search result is used unchecked. The layout note comes
// before the parent is cleared because TouchesLayout also looks at the parent.
std::unique_ptr<GameObject> Transform::DetachChild(Transform& child) {
  auto it = std::find_if(children.begin(), children.end(),
                         [&](auto& c) { return &c->GetTransform() == &child; });
  std::unique_ptr<GameObject> owned = std::move(*it);
  children.erase(it);
  child.NoteLayoutChange();
  child.parent = nullptr;
  return owned;
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
  if (newParent == parent) return;
  if (newParent != nullptr && newParent->IsChildOf(*this)) return;  // would make a loop
  // A template's root belongs to its template, and live objects never mix
  // with template ones.
  if (owner->IsTemplate() && (parent == nullptr || newParent == nullptr)) return;
  if (newParent != nullptr && newParent->GetGameObject().IsTemplate() != owner->IsTemplate()) return;
  // Has to be read while the old parent is still linked; the world pose could not be recovered
  // afterwards.
  const glm::mat4 oldWorld = LocalToWorld();
  NoteLayoutChange();  // leaves the old parent

  std::unique_ptr<GameObject> self =
      parent != nullptr ? parent->DetachChild(*this) : owner->TakeFromOwner();
  if (newParent != nullptr) {
    parent = newParent;
    newParent->children.push_back(std::move(self));
  } else {
    // The parent is already null here: DetachChild cleared it.
    owner->GiveToScene(std::move(self));
  }

  if (worldPositionStays) {
    const glm::mat4 parentWorld = parent ? parent->LocalToWorld() : glm::mat4(1.0f);
    // Cancels the new parent's matrix: an object at world x 12 put under an unrotated, unscaled
    // parent at x 10 gets local x 2.
    const glm::mat4 local = glm::inverse(parentWorld) * oldWorld;
    localPosition = glm::vec3(local[3]);
    const glm::vec3 axisX = local[0];
    const glm::vec3 axisY = local[1];
    const glm::vec3 axisZ = local[2];
    glm::vec3 scale{glm::length(axisX), glm::length(axisY), glm::length(axisZ)};
    // A flattened axis has length 0, and dividing by it below would put NaN into the rotation.
    for (int i = 0; i < 3; ++i) scale[i] = scale[i] == 0.0f ? 1e-9f : scale[i];
    const glm::mat3 rotation(axisX / scale.x, axisY / scale.y, axisZ / scale.z);
    localRotation = glm::quat_cast(rotation);
    localScale = scale;
  }
  // Needed even when the local pose was left alone, because reading oldWorld marked the cached
  // matrix as current under the old parent.
  MarkDirty();
  NoteLayoutChange();  // joins the new one
  owner->OnHierarchyChanged();
}

void Transform::SetLocalPosition(const glm::vec3& p) {
  localPosition = p;
  MarkDirty();
  if (inLayout) LayoutChanges::Note();
}

void Transform::SetLocalRotation(const glm::quat& q) {
  localRotation = q;
  MarkDirty();
  if (inLayout) LayoutChanges::Note();
}

void Transform::SetLocalScale(const glm::vec3& s) {
  localScale = s;
  MarkDirty();
  if (inLayout) LayoutChanges::NoteScale();
}

glm::vec3 Transform::LocalEulerAngles() const { return glm::degrees(glm::eulerAngles(localRotation)); }

void Transform::SetLocalEulerAngles(const glm::vec3& degrees) {
  SetLocalRotation(glm::quat(glm::radians(degrees)));
}

glm::vec3 Transform::Position() const { return glm::vec3(LocalToWorld()[3]); }

void Transform::SetPosition(const glm::vec3& p) {
  SetLocalPosition(parent ? glm::vec3(parent->WorldToLocal() * glm::vec4(p, 1.0f)) : p);
}

glm::quat Transform::Rotation() const {
  return parent ? parent->Rotation() * localRotation : localRotation;
}

void Transform::SetRotation(const glm::quat& q) {
  SetLocalRotation(parent ? glm::inverse(parent->Rotation()) * q : q);
}

glm::vec3 Transform::EulerAngles() const { return glm::degrees(glm::eulerAngles(Rotation())); }

void Transform::SetEulerAngles(const glm::vec3& degrees) { SetRotation(glm::quat(glm::radians(degrees))); }

// Multiplies scales axis by axis and ignores rotations between the levels, so under a turned,
// unevenly scaled parent it only approximates the scale in the matrix.
glm::vec3 Transform::LossyScale() const { return parent ? parent->LossyScale() * localScale : localScale; }

const glm::mat4& Transform::LocalToWorld() const {
  if (worldDirty) {
    glm::mat4 local = glm::translate(glm::mat4(1.0f), localPosition) * glm::mat4_cast(localRotation);
    local = glm::scale(local, localScale);
    world = parent ? parent->LocalToWorld() * local : local;
    worldDirty = false;
  }
  return world;
}

glm::vec3 Transform::TransformPoint(const glm::vec3& p) const {
  return glm::vec3(LocalToWorld() * glm::vec4(p, 1.0f));
}

glm::vec3 Transform::InverseTransformPoint(const glm::vec3& p) const {
  return glm::vec3(WorldToLocal() * glm::vec4(p, 1.0f));
}

std::uint64_t Transform::WorldVersion() const { return worldVersion; }

void Transform::NoteLayoutChange() const {
  if (TouchesLayout()) LayoutChanges::Note();
}

// Descendants are visited even if this transform was dirty already, so that each one's
// WorldVersion moves with every change above it. The version moves here, not when the matrix is
// rebuilt.
void Transform::MarkDirty() {
  worldDirty = true;
  ++worldVersion;
  for (auto& child : children) child->GetTransform().MarkDirty();
}

}  // namespace engine
