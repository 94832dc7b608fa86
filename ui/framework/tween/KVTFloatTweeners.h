/*
 * Splits a float tween into three layers: endpoints and interpolation, a step that checks a
 * handle, and small classes that know one setter each. A tweener gets its timing, target and
 * endpoints through Init, whether it is built directly or requested through GetPooledTween. A step
 * then resolves the target, interpolates, stores the value and writes it out. Targets are held by
 * handle or weak pointer, so a running tween does not keep its element alive. Material and audio
 * source tweeners are not handle-based and override the step themselves.
 */
#pragma once
// The property tweeners of one float: a canvas group's alpha, a layout
// element's size, a material float, a number shown in a label, a slider's
// value and an audio source's volume. Each step uses the factor clamped to
// 0..1 and writes nothing once its element is gone.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Handle.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Slider.h"
#include "ui/framework/tween/KVTTweenerBase.h"

namespace Engine {
// A declaration is enough here because the header only names pointers to Material. The source file
// that calls SetFloat includes the full type.
class Material;
}

namespace KVT::UI {

// What the volume tweener drives: an audio source of the sound layer.
class KVTIAudioSource {
public:
    virtual ~KVTIAudioSource() = default;
    // The volume tweener clamps to 0..1 before calling this, so implementations receive no
    // overshoot from it.
    virtual void SetVolume(float volume) = 0;
};

// Holds the endpoints and the last computed value, but no target. Lerp reads both endpoints
// afresh, so a setFrom or setTo during a run takes effect at the next step.
class KVTFloatTweenerBase : public KVTTweenerBase, public KVTIValueTweener<float> {
public:
    float from() const override { return _from; }
    void setFrom(float v) override { _from = v; }
    float to() const override { return _to; }
    void setTo(float v) override { _to = v; }
    float value() const override { return _value; }

protected:
    // Leaves _value alone; that changes only when a step computes it, so value() does not report
    // argFrom merely because Init ran.
    void InitValues(float argFrom, float argTo) {
        _from = argFrom;
        _to = argTo;
    }
    float Lerp(float factor) const;

    float _from = 0.0f;
    float _to = 0.0f;
    float _value = 0.0f;
};

// The float tweeners of a scene component held by handle.
template <typename Target>
class KVTComponentFloatTweenerCore : public KVTFloatTweenerBase {
public:
    // The live element, or null when it is gone.
    Target* target() const { return _target.Get(); }

protected:
    // Shared by the Init of each handle-based tweener. The raw pointer goes straight into the
    // handle, and ownership stays with the caller's side.
    void InitTarget(float argFrom, float argTo, Target* argTarget, KVT_TWEEN_TIMING_DEFS) {
        KVTTweenerBase::Init(KVT_TWEEN_TIMING_ARGS);
        _target = argTarget;
        InitValues(argFrom, argTo);
    }
    // The fixed step of the handle-based tweeners. Subclasses vary only Write, so the liveness
    // check and the clamped interpolation stay in one place.
    void PerformTween(float factor, bool /*isFinished*/) override {
        Target* t = _target.Get();
        // Leaving before the interpolation keeps _value at the last step that found a live target.
        if (!t) return;
        // Stored before Write, so value() is already current for code that the setter triggers,
        // and stays current if Write throws.
        _value = Lerp(factor);
        Write(*t, _value);
    }
    // Called right after the handle was resolved, so implementations get a live target and need no
    // check of their own.
    virtual void Write(Target& target, float value) = 0;

    // Resolved again at each step rather than cached as a pointer, because the element may go away
    // between steps.
    Engine::Handle<Target> _target;
};

// The same, found by the tween manager's lookups of its element.
template <typename Target>
class KVTComponentFloatTweener : public KVTComponentFloatTweenerCore<Target>,
                                 public KVTITargetTweener<Target> {
public:
    // Implements the interface's virtual; the core's non-virtual target() sits in a separate base
    // and cannot do that. The this-> is required because _target belongs to a base that depends on
    // Target.
    Target* target() const override { return this->_target.Get(); }
};

// The plainest of the handle-based tweeners, and a pattern for new ones: two constructors, a pool
// getter, Init, ReturnToPool and Write.
class KVTCanvasGroupAlphaTweener : public KVTComponentFloatTweener<Engine::UI::CanvasGroup> {
public:
    KVTCanvasGroupAlphaTweener() = default;
    KVTCanvasGroupAlphaTweener(float argFrom, float argTo, Engine::UI::CanvasGroup* argTarget,
                               KVT_TWEEN_TIMING_PARAMS) {
        Init(argFrom, argTo, argTarget, KVT_TWEEN_TIMING_ARGS);
    }
    static std::shared_ptr<KVTCanvasGroupAlphaTweener> GetPooledTween(
        float argFrom, float argTo, Engine::UI::CanvasGroup* argTarget, KVT_TWEEN_TIMING_PARAMS) {
        // Takes the same arguments in the same order as Init, so a change to Init's signature has
        // to be repeated here and in the constructor.
        return FetchAndInit<KVTCanvasGroupAlphaTweener>(argFrom, argTo, argTarget,
                                                        KVT_TWEEN_TIMING_ARGS);
    }
    void Init(float argFrom, float argTo, Engine::UI::CanvasGroup* argTarget,
              KVT_TWEEN_TIMING_DEFS) {
        InitTarget(argFrom, argTo, argTarget, KVT_TWEEN_TIMING_ARGS);
    }
    // Repeated in each concrete class because *this must have the concrete type for the pool
    // template to deduce it. Inherited from a shared base, the call would see the base type.
    void ReturnToPool() override { ReturnToPoolOf(*this); }

protected:
    void Write(Engine::UI::CanvasGroup& group, float value) override;
};

// One class serves four size properties, chosen per tween, so two tweens on the same element can
// drive different dimensions.
class KVTLayoutElementTweener : public KVTComponentFloatTweener<Engine::UI::LayoutElement> {
public:
    // A new enumerator also needs a case in Write, which ignores values it does not know.
    enum class LayoutElementProperty : std::int32_t {
        MinWidth = 0,
        MinHeight = 1,
        PreferredWidth = 2,
        PreferredHeight = 3,
    };
    KVTLayoutElementTweener() = default;
    KVTLayoutElementTweener(float argFrom, float argTo, Engine::UI::LayoutElement* argTarget,
                            LayoutElementProperty property, KVT_TWEEN_TIMING_PARAMS) {
        Init(argFrom, argTo, argTarget, property, KVT_TWEEN_TIMING_ARGS);
    }
    static std::shared_ptr<KVTLayoutElementTweener> GetPooledTween(
        float argFrom, float argTo, Engine::UI::LayoutElement* argTarget,
        LayoutElementProperty property, KVT_TWEEN_TIMING_PARAMS) {
        return FetchAndInit<KVTLayoutElementTweener>(argFrom, argTo, argTarget, property,
                                                     KVT_TWEEN_TIMING_ARGS);
    }
    void Init(float argFrom, float argTo, Engine::UI::LayoutElement* argTarget,
              LayoutElementProperty property, KVT_TWEEN_TIMING_DEFS) {
        InitTarget(argFrom, argTo, argTarget, KVT_TWEEN_TIMING_ARGS);
        propertyToTween = property;
    }
    void ReturnToPool() override { ReturnToPoolOf(*this); }

    // Read at each step, so changing it during a run sends later values to the other property and
    // leaves the first at its last written size.
    LayoutElementProperty propertyToTween = LayoutElementProperty::MinWidth;

protected:
    void Write(Engine::UI::LayoutElement& element, float value) override;
};

// Not a target tweener: the manager's lookups of a label do not find its
// count-ups; its label is a plain read-only property.
class KVTNumericLabelTweener : public KVTComponentFloatTweenerCore<Engine::UI::Label> {
public:
    using ValueFormatter = std::function<std::string(float)>;
    KVTNumericLabelTweener() = default;
    KVTNumericLabelTweener(float argFrom, float argTo, Engine::UI::Label* argTarget,
                           ValueFormatter formatter, KVT_TWEEN_TIMING_PARAMS) {
        // The formatter is taken by value and moved along, so a costly capture is not copied again
        // on its way to the member.
        Init(argFrom, argTo, argTarget, std::move(formatter), KVT_TWEEN_TIMING_ARGS);
    }
    static std::shared_ptr<KVTNumericLabelTweener> GetPooledTween(float argFrom, float argTo,
                                                                  Engine::UI::Label* argTarget,
                                                                  ValueFormatter formatter,
                                                                  KVT_TWEEN_TIMING_PARAMS) {
        return FetchAndInit<KVTNumericLabelTweener>(argFrom, argTo, argTarget, std::move(formatter),
                                                    KVT_TWEEN_TIMING_ARGS);
    }
    void Init(float argFrom, float argTo, Engine::UI::Label* argTarget, ValueFormatter formatter,
              KVT_TWEEN_TIMING_DEFS) {
        InitTarget(argFrom, argTo, argTarget, KVT_TWEEN_TIMING_ARGS);
        // Replaces the formatter of an earlier run, so a reused tweener does not format with the
        // old one.
        _valueFormatter = std::move(formatter);
    }
    void ReturnToPool() override { ReturnToPoolOf(*this); }
    // Returns a reference into the tweener, so it must not outlive it, and a later Init changes
    // what it refers to.
    const ValueFormatter& valueFormatter() const { return _valueFormatter; }

protected:
    // A missing formatter throws (std::bad_function_call) like any step error.
    void Write(Engine::UI::Label& label, float value) override;

private:
    // Called once per step that finds the label alive. Objects it captured by value live as long
    // as it is stored here.
    ValueFormatter _valueFormatter;
};

// Adds no state of its own: the endpoints are in the slider's own units, and the interpolated
// value goes to SetValue unscaled.
class KVTSliderValueTweener : public KVTComponentFloatTweener<Engine::UI::Slider> {
public:
    KVTSliderValueTweener() = default;
    KVTSliderValueTweener(float argFrom, float argTo, Engine::UI::Slider* argTarget,
                          KVT_TWEEN_TIMING_PARAMS) {
        Init(argFrom, argTo, argTarget, KVT_TWEEN_TIMING_ARGS);
    }
    static std::shared_ptr<KVTSliderValueTweener> GetPooledTween(float argFrom, float argTo,
                                                                 Engine::UI::Slider* argTarget,
                                                                 KVT_TWEEN_TIMING_PARAMS) {
        return FetchAndInit<KVTSliderValueTweener>(argFrom, argTo, argTarget,
                                                   KVT_TWEEN_TIMING_ARGS);
    }
    void Init(float argFrom, float argTo, Engine::UI::Slider* argTarget, KVT_TWEEN_TIMING_DEFS) {
        InitTarget(argFrom, argTo, argTarget, KVT_TWEEN_TIMING_ARGS);
    }
    void ReturnToPool() override { ReturnToPoolOf(*this); }

protected:
    void Write(Engine::UI::Slider& slider, float value) override;
};

// A material float by property name. The value is computed even when the
// material is gone.
class KVTMaterialFloatValueTweener : public KVTFloatTweenerBase,
                                     public KVTITargetTweener<Engine::Material> {
public:
    KVTMaterialFloatValueTweener() = default;
    KVTMaterialFloatValueTweener(float argFrom, float argTo,
                                 const std::shared_ptr<Engine::Material>& argTarget,
                                 std::string propertyName, KVT_TWEEN_TIMING_PARAMS) {
        Init(argFrom, argTo, argTarget, std::move(propertyName), KVT_TWEEN_TIMING_ARGS);
    }
    static std::shared_ptr<KVTMaterialFloatValueTweener> GetPooledTween(
        float argFrom, float argTo, const std::shared_ptr<Engine::Material>& argTarget,
        std::string propertyName, KVT_TWEEN_TIMING_PARAMS) {
        return FetchAndInit<KVTMaterialFloatValueTweener>(
            argFrom, argTo, argTarget, std::move(propertyName), KVT_TWEEN_TIMING_ARGS);
    }
    void Init(float argFrom, float argTo, const std::shared_ptr<Engine::Material>& argTarget,
              std::string propertyName, KVT_TWEEN_TIMING_DEFS);
    void ReturnToPool() override { ReturnToPoolOf(*this); }
    // The temporary lock ends with this call, so the returned pointer does not hold the material.
    // Use it only while something else owns the material; it is null once the material is gone.
    Engine::Material* target() const override { return _target.lock().get(); }

    // The engine addresses material properties by name.
    std::string floatPropertyId;

protected:
    void PerformTween(float factor, bool isFinished) override;

private:
    // Weak, so a tween does not prolong the material's life. Each step locks it anew.
    std::weak_ptr<Engine::Material> _target;
};

// Works through the KVTIAudioSource interface and a weak pointer, so it cannot use the
// handle-based core. Unlike the material tweener, it leaves the value untouched once its source is
// gone.
class KVTAudioSourceVolumeTweener : public KVTFloatTweenerBase,
                                    public KVTITargetTweener<KVTIAudioSource> {
public:
    KVTAudioSourceVolumeTweener() = default;
    KVTAudioSourceVolumeTweener(float argFrom, float argTo,
                                const std::shared_ptr<KVTIAudioSource>& argTarget,
                                KVT_TWEEN_TIMING_PARAMS) {
        Init(argFrom, argTo, argTarget, KVT_TWEEN_TIMING_ARGS);
    }
    static std::shared_ptr<KVTAudioSourceVolumeTweener> GetPooledTween(
        float argFrom, float argTo, const std::shared_ptr<KVTIAudioSource>& argTarget,
        KVT_TWEEN_TIMING_PARAMS) {
        return FetchAndInit<KVTAudioSourceVolumeTweener>(argFrom, argTo, argTarget,
                                                         KVT_TWEEN_TIMING_ARGS);
    }
    // A volume fade alone does not hold the frame-rate limiter up.
    void Init(float argFrom, float argTo, const std::shared_ptr<KVTIAudioSource>& argTarget,
              KVT_TWEEN_TIMING_DEFS);
    void ReturnToPool() override { ReturnToPoolOf(*this); }
    // Non-owning, as with the material: the pointer is good only while another owner keeps the
    // source.
    KVTIAudioSource* target() const override { return _target.lock().get(); }

protected:
    // Interpolates between the endpoints first and limits the result to the volume range second,
    // so endpoints outside 0..1 flatten part of the fade.
    void PerformTween(float factor, bool isFinished) override;

private:
    std::weak_ptr<KVTIAudioSource> _target;
};

}  // namespace KVT::UI
