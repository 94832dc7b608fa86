/*
 * Makes the souvenir tokens' objects through InstantiateSouvenirTemplate, which logs a failure and
 * returns null. FillScene stores makers in the scene, and those call Make later with whatever
 * parent they are given.
 */
#include "events/travel/souvenir/screens/KVTTravelSouvenirTokenTemplates.h"

#include "engine/render/ParticleEmitter.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/RectTransform.h"
#include "events/travel/souvenir/KVTTravelSouvenirCardToken.h"
#include "events/travel/souvenir/screens/KVTTravelSouvenirTemplateObjects.h"

namespace KVT::Events::TravelSouvenir {

KVTTravelSouvenirCardToken* KVTTravelSouvenirTokenTemplates::CreateCardToken(
    Engine::World& world) const {
    auto* token = InstantiateSouvenirTemplate<KVTTravelSouvenirCardToken>(world, cardToken);
    if (!token) return nullptr;
    // Records the template's own flare colour while it is still untouched; without a flare sprite,
    // flareColor keeps its value.
    if (auto* flare = token->flareSprite.Get()) token->flareColor = flare->GetColor();
    return token;
}

Engine::Object* KVTTravelSouvenirTokenTemplates::Make(Engine::Object& parent,
                                                      const std::string& path) {
    auto* object = InstantiateSouvenirTemplate<Engine::Object>(parent.GetWorld(), path, &parent);
    if (!object) return nullptr;
    // Only the emitter that FindInChildren returns is started, and an object without one is still
    // returned.
    if (auto* particles = object->FindInChildren<Engine::ParticleEmitter>()) particles->Play();
    return object;
}

void KVTTravelSouvenirTokenTemplates::FillScene(KVTTravelSouvenirTokenScene& scene) const {
    // Each maker captures a copy of its path, so the scene may outlive this struct, and later path
    // changes do not reach it.
    scene.createUICoin = [path = uiCoin](Engine::Object& parent) -> Engine::UI::RectTransform* {
        Engine::Object* coin = Make(parent, path);
        auto* rect = coin ? coin->Find<Engine::UI::RectTransform>() : nullptr;
        // A coin without a RectTransform is destroyed, so a null answer leaves no stray object
        // under the parent.
        if (coin && !rect) {
            KVT::Common::KVTLogger::LogErrorFormat(
                "Travel Souvenir: the template '{0}' is not an interface element", path);
            coin->GetWorld().DestroyNow(*coin);
        }
        return rect;
    };
    scene.createHeaderParticles = [path = headerLandParticles](Engine::Object& parent) {
        return Make(parent, path);
    };
    scene.createFinalGrowParticles = [path = finalGrowParticles](Engine::Object& parent) {
        return Make(parent, path);
    };
}

}  // namespace KVT::Events::TravelSouvenir
