#pragma once
// The darkening behind a popup: a full-screen graphic whose colour is tweened
// between transparent and an end colour, and which reports a tap beside the
// popup. The shared variant serves several views and stays dark while any of
// them is stacked, sitting just below the top-most.
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Handle.h"
#include "engine/math/Color.h"
#include "ui/framework/tween/KVTColorTweeners.h"

namespace Engine::UI {
class Graphic;
}

namespace KVT::UI {

class KVTIDimmableViewShared;

class KVTBackgroundDimmer : public Engine::Component {
public:
    using OnBackgroundDimmerClicked = std::function<void(KVTBackgroundDimmer&)>;
    using Easing = KVTTweenerBase::TweenEasing;

    static constexpr Engine::Color DEFAULT_GLOBAL_END_COLOR{0.0f, 0.0f, 0.0f, 0.75f};
    static constexpr float OVER_SIZE_DIM_SCALE = 2.0f;

    static void DescribeFields(Engine::FieldTable<KVTBackgroundDimmer> t);

    // The graphic defaults to one on the dimmer's own object.
    void SetTarget(Engine::UI::Graphic* graphic);
    Engine::UI::Graphic* target() const;

    void Dim(bool instant);
    void Clear(bool instant);
    // Opaque black, 0.35 s, CubeIn in and CubeOut out; kept for later dims.
    void SetupSpecialFullscreenDim();
    bool isVisible() const;
    Engine::Color EndColor() const {
        return useCustomEndColor ? endColor : DEFAULT_GLOBAL_END_COLOR;
    }

    OnBackgroundDimmerClicked onClicked;
    bool useCustomEndColor = false;
    Engine::Color endColor{0.0f, 0.0f, 0.0f, 0.5f};
    float tweenDuration = 0.2f;
    float tweenDelay = 0.0f;
    Easing tweenEasingTypeIn = Easing::IOSEaseOut;
    Easing tweenEasingTypeOut = Easing::IOSEaseOut;

    // The tap handler.
    virtual void OnEventTriggerClicked();

protected:
    void OnCreated() override;
    void OnDisabled() override;

private:
    void Setup();
    void Tween(Engine::Color from, Engine::Color to, bool out);
    void TweenFinished();
    void StopTween();

    Engine::Handle<Engine::UI::Graphic> _target;
    std::shared_ptr<KVTUIGraphicColorTweener> tweener;
    bool isFirstDim = true;
    bool hooked = false;
};

class KVTBackgroundDimmerShared : public KVTBackgroundDimmer {
public:
    using OnTouch = std::function<void()>;
    static void DescribeFields(Engine::FieldTable<KVTBackgroundDimmerShared>& t) {
        KVTBackgroundDimmer::DescribeFields(t.As<KVTBackgroundDimmer>());
    }
    struct DimUser {
        KVTIDimmableViewShared* user = nullptr;
        int uiDepth = 0;
        OnTouch delOnTouch;
        Engine::Handle<Engine::Object> object;
    };

    // `userObject` is the view's scene object (its sibling position places
    // the dimmer), or none for a view that is not a scene component.
    void AddUser(KVTIDimmableViewShared* user, Engine::Object* userObject, OnTouch onTouch,
                 bool forceInstantDim);
    void RemoveUser(KVTIDimmableViewShared* user);
    const std::vector<DimUser>& users() const { return _users; }

    void OnEventTriggerClicked() override;

private:
    // Just below the user's object as it stands now (its recorded depth goes
    // stale once other views are pushed and moved last).
    void MoveBelow(const DimUser& user);

    std::vector<DimUser> _users;
};

}  // namespace KVT::UI
