/*
 * Finds a class member by scanning the layout's names; the position of the name is the position of
 * the value.
 */
#include "core/nrbf/NrbfDocument.h"

namespace Brakmor::Nrbf {

const Value* ClassObject::Member(std::string_view name) const {
  for (size_t i = 0; i < layout->memberNames.size() && i < values.size(); ++i) {
    if (layout->memberNames[i] == name) return &values[i];
  }
  return nullptr;
}

}  // namespace Brakmor::Nrbf
