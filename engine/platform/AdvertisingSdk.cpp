/*
 * Keeps one process-wide pointer that Link overwrites; nothing here deletes the object.
 */
#include "engine/platform/AdvertisingSdk.h"

namespace engine {
namespace {

AdvertisingSdk* linked = nullptr;

}  // namespace

AdvertisingSdk* AdvertisingSdk::Linked() { return linked; }
void AdvertisingSdk::Link(AdvertisingSdk* sdk) { linked = sdk; }

}  // namespace engine
