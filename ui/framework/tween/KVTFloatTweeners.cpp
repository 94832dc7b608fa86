/*
 * Computes the float for a tween step and hands it to the target's setter. The handle-based
 * tweeners supply only a Write, which the shared step in the header calls with a live target and a
 * finished value. The material and audio source tweeners hold weak pointers instead, so they carry
 * their own Init and PerformTween. All of them take the value from the one Lerp.
 */
#include "ui/framework/tween/KVTFloatTweeners.h"

#include <algorithm>

#include "engine/render/Material.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Slider.h"

namespace KVT::UI {

// Clamping the factor keeps the result between the endpoints: from 10 to 20, a factor of 1.1 gives
// 20, not 21.
float KVTFloatTweenerBase::Lerp(float factor) const {
    return _from + (_to - _from) * std::clamp(factor, 0.0f, 1.0f);
}

void KVTCanvasGroupAlphaTweener::Write(Engine::UI::CanvasGroup& group, float value) {
    group.SetAlpha(value);
}

void KVTLayoutElementTweener::Write(Engine::UI::LayoutElement& element, float value) {
    // There is no default case, so a new property writes nothing until it gets a case here.
    switch (propertyToTween) {
        case LayoutElementProperty::MinWidth:
            element.SetMinWidth(value);
            break;
        case LayoutElementProperty::MinHeight:
            element.SetMinHeight(value);
            break;
        case LayoutElementProperty::PreferredWidth:
            element.SetPreferredWidth(value);
            break;
        case LayoutElementProperty::PreferredHeight:
            element.SetPreferredHeight(value);
            break;
    }
}

void KVTNumericLabelTweener::Write(Engine::UI::Label& label, float value) {
    label.SetText(_valueFormatter(value));
}

void KVTSliderValueTweener::Write(Engine::UI::Slider& slider, float value) {
    slider.SetValue(value);
}

void KVTMaterialFloatValueTweener::Init(float argFrom, float argTo,
                                        const std::shared_ptr<Engine::Material>& argTarget,
                                        std::string propertyName, KVT_TWEEN_TIMING_DEFS) {
    // Qualified because this class's own Init hides the base one that takes only the timing.
    KVTTweenerBase::Init(KVT_TWEEN_TIMING_ARGS);
    _target = argTarget;
    InitValues(argFrom, argTo);
    floatPropertyId = std::move(propertyName);
}

void KVTMaterialFloatValueTweener::PerformTween(float factor, bool /*isFinished*/) {
    _value = Lerp(factor);
    // The locked pointer keeps the material alive until SetFloat returns.
    if (auto material = _target.lock()) material->SetFloat(floatPropertyId, _value);
}

void KVTAudioSourceVolumeTweener::Init(float argFrom, float argTo,
                                       const std::shared_ptr<KVTIAudioSource>& argTarget,
                                       KVT_TWEEN_TIMING_DEFS) {
    KVTTweenerBase::Init(KVT_TWEEN_TIMING_ARGS);
    _target = argTarget;
    InitValues(argFrom, argTo);
    blockFrameRateLimiter = false;
}

void KVTAudioSourceVolumeTweener::PerformTween(float factor, bool /*isFinished*/) {
    auto source = _target.lock();
    if (!source) return;
    // Stored before the volume clamp, so value() can differ from what the source receives: from 0
    // to 2 at factor 0.75 stores 1.5 and sets 1.
    _value = Lerp(factor);
    // An audio source's volume lies within 0..1; an overshooting ease stops there.
    source->SetVolume(std::clamp(_value, 0.0f, 1.0f));
}

}  // namespace KVT::UI
