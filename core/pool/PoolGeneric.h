/*
 * Fills in the two hooks PoolBase leaves open: whether a template carries a T, and how to get the
 * T from a new copy. Scanning, growing and registering stay in the base.
 */
#pragma once
// A pool that keeps, and hands out, the T component of each copy.
#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "core/pool/PoolBase.h"

namespace Brakmor {

template <class T>
class PoolGeneric final : public PoolBase<T> {
 public:
  explicit PoolGeneric(engine::GameObject* original) : PoolGeneric(original, std::string(), nullptr) {}
  PoolGeneric(engine::GameObject* original, std::string name) : PoolGeneric(original, std::move(name), nullptr) {}
  PoolGeneric(engine::GameObject* original, engine::Transform* container)
      : PoolGeneric(original, std::string(), container) {}
  PoolGeneric(engine::GameObject* original, std::string name, engine::Transform* container)
      : PoolBase<T>(original, std::move(name), container) {
    // Called here and not in PoolBase's constructor, where the TemplateFits override could not be
    // reached yet.
    this->Init();
  }
  // Leaves the pool uninitialised; the first request for a copy runs Init if nobody has.
  explicit PoolGeneric(const PoolSettings& settings) : PoolBase<T>(settings) {}

  T* GetPooledComponent() { return this->GetPooledElement(); }

 protected:
  bool TemplateFits(engine::GameObject& original) override {
    if (original.GetComponent<T>() != nullptr) return true;
    engine::Log::Error(engine::Format(
        "[Pool]: Pool initialization failed. The template of the pool '{0}' has no {1} component.", this->Name(),
        ComponentName()));
    return false;
  }
  T* ElementOf(engine::GameObject& copy) override { return copy.GetComponent<T>(); }

 private:
  // __cxa_demangle returns malloc'd memory, hence std::free as the deleter. If it fails, the raw
  // type name is used.
  static std::string ComponentName() {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> readable(
        abi::__cxa_demangle(typeid(T).name(), nullptr, nullptr, &status), std::free);
    return status == 0 && readable ? readable.get() : typeid(T).name();
  }
};

}  // namespace Brakmor
