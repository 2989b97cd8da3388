/*
 * Holds the one save wrapper as a function-local static, built on the first call.
 */
#include "core/save/BaseSaveWrapper.h"

#include "core/save/DefaultSaveWrapper.h"

namespace Brakmor {
namespace {

BaseSaveWrapper& Active() {
  static DefaultSaveWrapper wrapper;
  return wrapper;
}

}  // namespace

BaseSaveWrapper& BaseSaveWrapper::ActiveWrapper() { return Active(); }

}  // namespace Brakmor
