/*
 * Ties an airplane model to the objects of its template. Create instantiates the template, finds
 * the view inside and binds a fresh model to it. Bind first copies the template's sizes, particle
 * scales and alpha into the model; from then on data runs the other way, with Apply writing the
 * model onto the objects. The caller shares the model, so setting its destroyed flag is enough to
 * make the next Apply remove the object.
 */
#include "events/travel/souvenir/screens/KVTTravelSouvenirAirplaneView.h"

#include <utility>

#include "engine/core/ObjectTemplate.h"
#include "engine/core/World.h"
#include "foundations/logging/KVTLogger.h"

namespace KVT::Events::TravelSouvenir {

void KVTTravelSouvenirAirplaneView::DescribeFields(
    Engine::FieldTable<KVTTravelSouvenirAirplaneView>& t) {
    using V = KVTTravelSouvenirAirplaneView;
    t.Field("mapBlocker", &V::mapBlocker)
        .Field("plane", &V::plane)
        .Field("canvasGroup", &V::canvasGroup)
        .Field("particles", &V::particles);
}

std::shared_ptr<KVTTravelSouvenirAirplane> KVTTravelSouvenirAirplaneView::Create(
    Engine::World& world, Engine::Object& parent, const std::string& templatePath) {
    auto airplaneTemplate = templatePath.empty()
                                ? nullptr
                                : world.GetResources().Load<Engine::ObjectTemplate>(templatePath);
    Engine::Object* object =
        airplaneTemplate ? world.Instantiate(*airplaneTemplate, &parent) : nullptr;
    auto* view = object ? object->FindInChildren<KVTTravelSouvenirAirplaneView>(true) : nullptr;
    if (!view) {
        Common::KVTLogger::LogErrorFormat(
            "Travel Souvenir: the airplane template '{0}' has no airplane", templatePath);
        // Without a view nothing would ever drive or remove this object, so it goes before the
        // caller gets null.
        if (object) world.DestroyNow(*object);
        return nullptr;
    }
    object->SetActive(true);
    auto model = std::make_shared<KVTTravelSouvenirAirplane>();
    view->Bind(model);
    return model;
}

void KVTTravelSouvenirAirplaneView::Bind(std::shared_ptr<KVTTravelSouvenirAirplane> model) {
    model_ = std::move(model);
    if (!model_) return;
    // The canvas size is this object's own rectangle; without one the model keeps its default
    // size.
    if (const auto* rect = Engine::UI::RectTransform::Of(GetObject())) {
        const Engine::Vector2 size = rect->Size();
        model_->canvasWidth = size.x;
        model_->canvasHeight = size.y;
    }
    auto& p = model_->particles;
    auto* emitter = particles.Get();
    p.present = emitter != nullptr;
    p.hasSystem = emitter != nullptr;
    if (emitter) {
        const Engine::Vector3 scale = emitter->GetObject().GetTransform().LocalScale();
        p.scaleX = scale.x;
        p.scaleY = scale.y;
        p.shapeScaleX = emitter->Settings().shapeSize.x;
        p.shapeScaleY = emitter->Settings().shapeSize.y;
        p.visible = emitter->GetObject().IsActiveSelf();
    }
    // Width and alpha must be read before the Apply below, which would otherwise write the model's
    // defaults over the template's values.
    if (auto* band = mapBlocker.Get()) model_->mapBlockerWidth = band->SizeDelta().x;
    if (auto* group = canvasGroup.Get()) model_->alpha = group->Alpha();
    model_->visible = false;
    Apply();
}

void KVTTravelSouvenirAirplaneView::Apply() {
    if (!model_) return;
    // The model is released first, so a further Apply before the object is gone returns at the
    // top.
    if (model_->destroyed) {
        model_.reset();
        GetWorld().Destroy(GetObject());
        return;
    }
    // A one-time request: reading it clears it, so the object is raised once per request and not
    // on every frame.
    if (std::exchange(model_->inFront, false)) GetObject().SetAsLastSibling();
    if (auto* band = mapBlocker.Get()) {
        band->GetObject().SetActive(model_->visible);
        // Only the horizontal axis is driven; height and vertical place stay as the template has
        // them.
        band->SetSizeDeltaAxis(Engine::UI::Axis::Horizontal, model_->mapBlockerWidth);
        band->SetAnchoredPositionAxis(Engine::UI::Axis::Horizontal, model_->anchoredX);
    }
    if (auto* group = canvasGroup.Get()) group->SetAlpha(model_->alpha);
    if (auto* emitter = particles.Get()) {
        const auto& p = model_->particles;
        auto& o = emitter->GetObject();
        if (o.IsActiveSelf() != p.visible) o.SetActive(p.visible);
        const Engine::Vector3 scale = o.GetTransform().LocalScale();
        o.GetTransform().SetLocalScale({p.scaleX, p.scaleY, scale.z});
        emitter->Settings().shapeSize.x = p.shapeScaleX;
        emitter->Settings().shapeSize.y = p.shapeScaleY;
    }
}

}  // namespace KVT::Events::TravelSouvenir
