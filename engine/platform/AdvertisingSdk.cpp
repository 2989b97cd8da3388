/*
 * Keeps one unowned pointer for the whole program; linking again replaces it without deleting.
 */
#include "engine/platform/AdvertisingSdk.h"

namespace engine {
namespace {

AdvertisingSdk* linkedSdk = nullptr;

}  // namespace

AdvertisingSdk* AdvertisingSdk::Linked() { return linkedSdk; }
void AdvertisingSdk::Link(AdvertisingSdk* sdk) { linkedSdk = sdk; }

}  // namespace engine
