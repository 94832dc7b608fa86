#pragma once
// The souvenir tokens' objects from their templates: the token that rides
// on a card (its coin and the flare, whose template colour the flash
// fades), the coin that flies to the header, and the particles of its
// landing and of the last coin's growth. The UI manager's token path and
// the manager's token scene take these.
#include <string>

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
    // The scene's coin and particle makers over these templates, each
    // making its object under the parent it is given.
    void FillScene(KVTTravelSouvenirTokenScene& scene) const;
    // One template's object under the parent, its particles playing; none
    // (logged) when the template is missing.
    static Engine::Object* Make(Engine::Object& parent, const std::string& path);
};

}  // namespace KVT::Events::TravelSouvenir
