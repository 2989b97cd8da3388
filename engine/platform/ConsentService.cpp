/*
 * Keeps one process-wide pointer that Link overwrites; nothing here deletes the service.
 */
#include "engine/platform/ConsentService.h"

namespace engine {
namespace {

ConsentService* linked = nullptr;

}  // namespace

ConsentService* ConsentService::Linked() { return linked; }
void ConsentService::Link(ConsentService* service) { linked = service; }

}  // namespace engine
