#include "core/save/BaseSaveWrapper.h"

#include "core/save/DefaultSaveWrapper.h"

namespace Brakmor {
namespace {

std::unique_ptr<BaseSaveWrapper>& Active() {
  static std::unique_ptr<BaseSaveWrapper> wrapper = std::make_unique<DefaultSaveWrapper>();
  return wrapper;
}

}  // namespace

BaseSaveWrapper& BaseSaveWrapper::ActiveWrapper() { return *Active(); }

void BaseSaveWrapper::SetActiveWrapper(std::unique_ptr<BaseSaveWrapper> wrapper) {
  Active() = wrapper ? std::move(wrapper) : std::make_unique<DefaultSaveWrapper>();
}

}  // namespace Brakmor
