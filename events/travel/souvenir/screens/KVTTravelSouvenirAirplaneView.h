#pragma once
// The airplane transition on screen: it shows what its airplane model holds
// (the manager flies the model) on the template's objects every frame: the
// cloud band one canvas wide at the plane's place, the canvas group's fade,
// the cloud particles' scale and shape (larger in landscape) and whether
// they show. When the model is destroyed the view's object goes too.
//
// Data fields: "mapBlocker" (RectTransform id: the band, the plane's
// parent), "canvasGroup" (CanvasGroup id), "particles" (ParticleEmitter id),
// "plane" (RectTransform id).
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Handle.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "events/travel/souvenir/KVTTravelSouvenirAirplane.h"

namespace KVT::Events::TravelSouvenir {

class KVTTravelSouvenirAirplaneView : public Engine::Component {
public:
    static void DescribeFields(Engine::FieldTable<KVTTravelSouvenirAirplaneView>& t);

    // The transition's airplane from the template under `parent` (the main
    // canvas), hidden, its canvas and particles read from the template; none
    // (logged) when the template is missing or has no view.
    static std::shared_ptr<KVTTravelSouvenirAirplane> Create(Engine::World& world,
                                                             Engine::Object& parent,
                                                             const std::string& templatePath);

    // Takes the model and fills it with the template's canvas size and
    // particles, so a portrait screen keeps the template's look.
    void Bind(std::shared_ptr<KVTTravelSouvenirAirplane> model);
    // Shows the model now (also done every frame).
    void Apply();
    const std::shared_ptr<KVTTravelSouvenirAirplane>& model() const { return model_; }

    Engine::Handle<Engine::UI::RectTransform> mapBlocker, plane;
    Engine::Handle<Engine::UI::CanvasGroup> canvasGroup;
    Engine::Handle<Engine::ParticleEmitter> particles;

protected:
    void OnFrame() override { Apply(); }

private:
    std::shared_ptr<KVTTravelSouvenirAirplane> model_;
};

}  // namespace KVT::Events::TravelSouvenir
