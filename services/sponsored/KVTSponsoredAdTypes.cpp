/*
 * Enters the controller and elements types of three screens (house ad, sponsored ad, sponsorship
 * prompt) in the registry of one world, so a second world needs its own call, made before anything
 * there looks up one of these types by its name.
 */
#include "services/sponsored/KVTSponsoredAdTypes.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/World.h"
#include "services/sponsored/KVTHouseAdController.h"
#include "services/sponsored/KVTSponsoredAdController.h"
#include "services/sponsored/KVTSponsorshipPromptController.h"

namespace KVT::SponsoredAd {

void RegisterSponsoredAdTypes(Engine::World& world) {
    auto& r = world.Registry();
    r.Register<UI::KVTHouseAdController>("KVTHouseAdController");
    r.Register<UI::KVTHouseAdElements>("KVTHouseAdElements");
    r.Register<UI::KVTSponsoredAdController>("KVTSponsoredAdController");
    r.Register<UI::KVTSponsoredAdElements>("KVTSponsoredAdElements");
    r.Register<Sponsorship::KVTSponsorshipPromptController>("KVTSponsorshipPromptController");
    r.Register<Sponsorship::KVTSponsorshipPromptElements>("KVTSponsorshipPromptElements");
}

}  // namespace KVT::SponsoredAd
