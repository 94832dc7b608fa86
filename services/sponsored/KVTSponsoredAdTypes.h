#pragma once
// Registers the component types of the sponsored-ad screens and the
// sponsorship prompt with a world.
namespace Engine {
class World;
}

namespace KVT::SponsoredAd {

void RegisterSponsoredAdTypes(Engine::World& world);

}  // namespace KVT::SponsoredAd
