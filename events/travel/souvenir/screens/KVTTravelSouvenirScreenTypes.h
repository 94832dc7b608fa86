#pragma once
// Registers the souvenir kind's screen components by the names its
// templates use (the souvenir map layout, the scrapbook, the airplane).
namespace Engine {
class World;
}

namespace KVT::Events::TravelSouvenir {

void RegisterTravelSouvenirScreenTypes(Engine::World& world);

}  // namespace KVT::Events::TravelSouvenir
