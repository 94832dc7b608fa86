#pragma once
// The souvenir tokens' objects from their templates: the token that rides
// on a card (its coin and the flare, whose template colour the flash
// fades), the coin that flies to the header, and the particles of its
// landing and of the last coin's growth. The UI manager's token path and
// the manager's token scene take these.
#include <string>

#include "engine/math/Vector3.h"

namespace Engine {
class Object;
class World;
}  // namespace Engine

namespace KVT::Events::TravelSouvenir {

class KVTTravelSouvenirCardToken;
struct KVTTravelSouvenirTokenScene;

struct KVTTravelSouvenirTokenTemplates {
    static constexpr const char* FOLDER = "travel/souvenir/tokens/";
    std::string cardToken = std::string(FOLDER) + "KVTTravelSouvenirCardToken";
    std::string uiCoin = std::string(FOLDER) + "KVTTravelSouvenirUICoin";
    std::string headerLandParticles = std::string(FOLDER) + "KVTTravelSouvenirHeaderLandParticles";
    std::string finalGrowParticles = std::string(FOLDER) + "KVTTravelSouvenirFinalGrowParticles";

    // A new token, its flare colour taken from the template; none (logged)
    // without the template.
    KVTTravelSouvenirCardToken* CreateCardToken(Engine::World& world) const;
    // The scene's coin and particle makers over these templates; each made
    // object is a root of the world at the given place.
    void FillScene(KVTTravelSouvenirTokenScene& scene, Engine::World& world) const;
    // One template's object at a world place and uniform scale, its
    // particles playing; none (logged) when the template is missing.
    static Engine::Object* Place(Engine::World& world, const std::string& path, Engine::Vector3 at,
                                 float scale);
};

}  // namespace KVT::Events::TravelSouvenir
