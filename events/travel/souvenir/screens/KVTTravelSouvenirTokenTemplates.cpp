#include "events/travel/souvenir/screens/KVTTravelSouvenirTokenTemplates.h"

#include "engine/render/ParticleEmitter.h"
#include "engine/render/SpriteRenderer.h"
#include "events/travel/souvenir/KVTTravelSouvenirCardToken.h"
#include "events/travel/souvenir/screens/KVTTravelSouvenirTemplateObjects.h"

namespace KVT::Events::TravelSouvenir {

KVTTravelSouvenirCardToken* KVTTravelSouvenirTokenTemplates::CreateCardToken(
    Engine::World& world) const {
    auto* token = InstantiateSouvenirTemplate<KVTTravelSouvenirCardToken>(world, cardToken);
    if (!token) return nullptr;
    if (auto* flare = token->flareSprite.Get()) token->flareColor = flare->GetColor();
    return token;
}

Engine::Object* KVTTravelSouvenirTokenTemplates::Place(Engine::World& world,
                                                       const std::string& path, Engine::Vector3 at,
                                                       float scale) {
    auto* object = InstantiateSouvenirTemplate<Engine::Object>(world, path);
    if (!object) return nullptr;
    object->GetTransform().SetPosition(at);
    object->GetTransform().SetLocalScale({scale, scale, 1.0f});
    if (auto* particles = object->FindInChildren<Engine::ParticleEmitter>()) particles->Play();
    return object;
}

void KVTTravelSouvenirTokenTemplates::FillScene(KVTTravelSouvenirTokenScene& scene,
                                                Engine::World& world) const {
    scene.createUICoin = [&world, path = uiCoin](Engine::Vector3 at, float scale) {
        return Place(world, path, at, scale);
    };
    scene.createHeaderParticles = [&world, path = headerLandParticles](Engine::Vector3 at) {
        return Place(world, path, at, 1.0f);
    };
    scene.createFinalGrowParticles = [&world, path = finalGrowParticles](Engine::Vector3 at,
                                                                         float scale) {
        return Place(world, path, at, scale);
    };
}

}  // namespace KVT::Events::TravelSouvenir
