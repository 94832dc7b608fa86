/*
 * Registers the banner slot component with a world's registry, keyed by a text name.
 */
#include "services/ads/KVTAdsTypes.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/World.h"
#include "services/ads/KVTBannerAd.h"

namespace KVT::Common {

void RegisterAdsTypes(Engine::World& world) {
    world.Registry().Register<KVTBannerAd>("KVTBannerAd");
}

}  // namespace KVT::Common
