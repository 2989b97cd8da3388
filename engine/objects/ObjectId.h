#pragma once
// Every scene object and component owns a slot in one table of lifetimes.
// A slot's generation changes when its owner is destroyed, so a weak handle
// (pointer + id) can always tell whether what it points at still exists,
// even after the memory has been reused.
#include <cstdint>

namespace engine {

struct ObjectId {
  std::uint32_t index = 0;  // 0 is never handed out
  std::uint32_t generation = 0;
  bool operator==(const ObjectId&) const = default;
};

class Lifetimes {
 public:
  static ObjectId Acquire();
  static void Release(ObjectId id);
  static bool IsAlive(ObjectId id);
};

// Base of everything that weak handles can point at.
class Object {
 public:
  Object() : id(Lifetimes::Acquire()) {}
  // A copy is a new object with a lifetime of its own.
  Object(const Object&) : id(Lifetimes::Acquire()) {}
  Object& operator=(const Object&) { return *this; }
  virtual ~Object() { Lifetimes::Release(id); }

  ObjectId Id() const { return id; }

 private:
  ObjectId id;
};

// A reference that does not keep its target alive and answers nullptr once
// the target has been destroyed.
template <class T>
class Weak {
 public:
  Weak() = default;
  Weak(T* target) : ptr(target), id(target ? target->Id() : ObjectId{}) {}  // NOLINT

  T* Get() const { return ptr && Lifetimes::IsAlive(id) ? ptr : nullptr; }
  T* operator->() const { return Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  // True when it was given a target that no longer exists.
  bool IsDestroyed() const { return ptr && !Lifetimes::IsAlive(id); }
  void Reset() { *this = Weak(); }

  bool operator==(const Weak& other) const { return id == other.id; }

 private:
  T* ptr = nullptr;
  ObjectId id;
};

}  // namespace engine
