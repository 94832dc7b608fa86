/*
 * Pulses a graphic by running a looping colour tween on a private copy of a template material.
 * Starting a flash prepares the copy, builds a tween towards a scaled peak and shapes each cycle
 * with FlashEase. The tweener pointer doubles as the flashing state: stopping, destruction and the
 * tween's completion callback all empty it.
 */
#include "ui/controls/effects/KVTImageFlasher.h"

#include <cmath>

#include "foundations/logging/KVTLogger.h"

namespace KVT::Effects {

void KVTImageFlasher::DescribeFields(Engine::FieldTable<KVTImageFlasher>& t) {
    t.Field("graphic", &KVTImageFlasher::graphic)
        .Field("materialWithColorAddAndTint", &KVTImageFlasher::materialWithColorAddAndTint)
        .Field("flashStartingColor", &KVTImageFlasher::flashStartingColor)
        .Field("flashFullIntensityColor", &KVTImageFlasher::flashFullIntensityColor)
        .Field("colorModificationType", &KVTImageFlasher::colorModificationType);
}

// A triangle between 0 and 1. With t at 0.25, f of 0.125 gives 0.5 and f of 0.25 gives 1; from f
// of 0.5 on, g is 0 and so is the result. A t of zero or below gives 0 before the division.
float KVTImageFlasher::FlashEase(float f, float t) {
    if (!(t > 0)) return 0;
    const float g = f >= 2 * t ? 0.0f : f;
    return (t - std::fabs(g - t)) / t;
}

const char* KVTImageFlasher::PropertyName() const {
    return colorModificationType == ColorModificationType::Add ? COLOR_ADD_PROPERTY_NAME
                                                               : COLOR_TINT_PROPERTY_NAME;
}

Engine::Color KVTImageFlasher::NeutralValue() const {
    return colorModificationType == ColorModificationType::Add ? Engine::Color(0, 0, 0, 0)
                                                               : Engine::Color(1, 1, 1, 1);
}

std::shared_ptr<Engine::Material> KVTImageFlasher::PrepareMaterial() {
    Engine::UI::Graphic* g = graphic.Get();
    // The copy is reused only while the graphic still shows it; if another material was set since,
    // a fresh copy is made.
    if (ownMaterial && g && g->GetMaterial() == ownMaterial) return ownMaterial;
    const std::string& name = GetObject().Name();
    if (!g) {
        Common::KVTLogger::LogErrorFormat("KVTImageFlasher, gameObject:{0}, Missing graphic", name);
        return nullptr;
    }
    if (!materialWithColorAddAndTint) {
        Common::KVTLogger::LogErrorFormat("KVTImageFlasher, gameObject:{0}, Missing material",
                                          name);
        return nullptr;
    }
    // Both properties are required, though a flash drives just one, because the modification type
    // can change between flashes.
    for (const char* property : {COLOR_ADD_PROPERTY_NAME, COLOR_TINT_PROPERTY_NAME}) {
        if (!materialWithColorAddAndTint->HasProperty(property)) {
            Common::KVTLogger::LogErrorFormat(
                "KVTImageFlasher, gameObject:{0}, material needs to have a {1} property", name,
                std::string(property));
            return nullptr;
        }
    }
    ownMaterial = std::make_shared<Engine::Material>(*materialWithColorAddAndTint);
    ownMaterial->SetColor(PropertyName(), NeutralValue());
    g->SetMaterial(ownMaterial);
    return ownMaterial;
}

void KVTImageFlasher::SetFlashing(bool flashing, float value, float cycle, float fullTime,
                                  bool block, float limit) {
    if (!flashing) {
        if (!flashTweener) return;
        // Moved out first, so the member is already empty if the completion callback runs inside
        // Remove, while the local keeps the tweener alive.
        auto tweener = std::move(flashTweener);
        flashTweener.reset();
        tweener->Remove(false, true);
        if (ownMaterial) ownMaterial->SetColor(PropertyName(), NeutralValue());
        return;
    }
    // A running flash is left as it is: new values count only after a stop.
    if (flashTweener) return;
    std::shared_ptr<Engine::Material> material = PrepareMaterial();
    if (!material) return;
    // The value scales the colour but not its alpha: 0.5 turns (1, 1, 1, 1) into (0.5, 0.5, 0.5,
    // 1).
    const Engine::Color peak(flashFullIntensityColor.r * value, flashFullIntensityColor.g * value,
                             flashFullIntensityColor.b * value, flashFullIntensityColor.a);
    Engine::Handle<KVTImageFlasher> self(this);
    flashTweener = UI::KVTMaterialColorNamedTweener::GetPooledTween(
        flashStartingColor, peak, material, PropertyName(), cycle, 0.0f,
        UI::KVTTweenerBase::TweenEasing::Linear,
        [self] {
            if (auto* f = self.Get()) f->flashTweener.reset();
        },
        UI::KVTTweenerBase::PlayStyle::Loop);
    flashTweener->customEaseMethod = [fullTime](float f) { return FlashEase(f, fullTime); };
    flashTweener->runtimeLimit = limit;
    flashTweener->blockFrameRateLimiter = block;
    flashTweener->Start();
}

// Stores only: a running tween was built with the earlier colours, so new ones show from the next
// start.
void KVTImageFlasher::SetVisualParameters(Engine::Color startingColor,
                                          Engine::Color fullIntensityColor,
                                          ColorModificationType type) {
    flashStartingColor = startingColor;
    flashFullIntensityColor = fullIntensityColor;
    colorModificationType = type;
}

void KVTImageFlasher::OnDestroyed() {
    if (auto tweener = std::move(flashTweener)) tweener->Remove(false, false);
}

}  // namespace KVT::Effects
