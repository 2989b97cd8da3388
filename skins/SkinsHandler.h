#pragma once
// The skin databases the skins controller manages, in order.
#include <typeindex>
#include <vector>

#include "skins/AbstractSkinsDatabase.h"

namespace Brakmor {

class SkinsHandler {
 public:
  SkinsHandler() = default;
  explicit SkinsHandler(std::vector<AbstractSkinsDatabase*> providers) : skinProviders(std::move(providers)) {}

  const std::vector<AbstractSkinsDatabase*>& SkinsProviders() const { return skinProviders; }
  int ProvidersCount() const { return static_cast<int>(skinProviders.size()); }

  // nullptr for an index outside the list.
  AbstractSkinsDatabase* GetSkinsProvider(int index) const;
  // The first database of exactly that class, or nullptr.
  AbstractSkinsDatabase* GetSkinsProvider(std::type_index type) const;
  bool HasSkinsProvider(std::type_index type) const { return GetSkinsProvider(type) != nullptr; }
  bool HasSkinsProvider(const AbstractSkinsDatabase& database) const;

 private:
  std::vector<AbstractSkinsDatabase*> skinProviders;
};

}  // namespace Brakmor
