#pragma once
// The base of every selectable skin: its id, as content names it, and the
// name hash of that id, which keys the skin in saves. The skins controller
// adds the unlock state and the owning database when it arrives; concrete
// skins (board skins, backgrounds) derive from this.
#include <cstdint>
#include <string>

#include "core/common/NameHash.h"

namespace Brakmor {

class AbstractSkinData {
 public:
  virtual ~AbstractSkinData() = default;

  const std::string& ID() const { return id; }
  // Computed from the id each time: the id may be set after construction by
  // the content reader.
  std::int32_t Hash() const { return NameHash(id); }

 protected:
  std::string id;
};

}  // namespace Brakmor
