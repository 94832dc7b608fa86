#pragma once
// A badge that flies: it grows at an origin rectangle (the initial step),
// waits for its caller, then travels to a destination rectangle resizing on
// the way and reports its arrival. Rectangles are canvas-space; the head
// (the moved object) is placed by its anchored position at a rectangle's
// centre. Cancelling stops a flight where it is and hides the badge; a
// travel step's callback runs once, also when the flight is cancelled.
//
// Data fields: the timing values and curves below by name (a missing curve
// is linear), "endScaleAnimationObject" (ClipAnimationComponent id, optional).
#include <functional>
#include <memory>

#include "engine/anim/ClipAnimationComponent.h"
#include "engine/core/Component.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Handle.h"
#include "engine/math/Rect.h"
#include "ui/framework/tween/KVTTweenSequenceController.h"
#include "ui/framework/tween/KVTTweenerBase.h"

namespace Engine::UI {
class RectTransform;
}

namespace TBX::Leagues {

class TBXLeaguesTravelAnimationBadge : public Engine::Component {
public:
    using Easing = KVT::UI::KVTTweenerBase::TweenEasing;

    static void DescribeFields(Engine::FieldTable<TBXLeaguesTravelAnimationBadge> t);
    ~TBXLeaguesTravelAnimationBadge() override;

    // The object that is moved and resized.
    virtual Engine::Object* headAnimatedObject() const = 0;

    void CancelTransitionAnimation();
    void ForceBadgeToTop();
    float GetTotalAnimationTimeForTransition() const;
    float GetTotalAnimationTimeWithoutInitialStep() const;
    bool isTransitioning() const { return isTransitioning_; }
    // Canvas-space rectangle (x, y of the top-left corner with y negated,
    // width, height, in canvas units) of a rect transform.
    static Engine::Rect GetCanvasSpaceRect(const Engine::UI::RectTransform& rect);

    float initialScaleModifier = 1.5f;
    float initialScaleAnimationTime = 0.65f;
    Easing initialScaleEasing = Easing::CubeOut;
    KVT::UI::KVTAnimationCurvePtr initialScaleCurve;
    float beforeTransitionDelayTime = 1.0f;
    float transitionTravelAnimationTime = 0.75f;
    Easing transitionTravelEasing = Easing::CubeOut;
    KVT::UI::KVTAnimationCurvePtr transitionTravelCurve;
    float transitionScaleAnimationTime = 0.75f;
    Easing transitionScaleEasing = Easing::CubeOut;
    KVT::UI::KVTAnimationCurvePtr transitionScaleCurve;
    float endDelayTime = 0.0f;
    Engine::Handle<Engine::Anim::ClipAnimationComponent> endScaleAnimationObject;
    float endScaleModifier = 1.0f;
    float endScaleAnimationTime = 0.0f;
    Easing endScaleEasing = Easing::CubeOut;
    KVT::UI::KVTAnimationCurvePtr endScaleCurve;

protected:
    void InitiateBadgeTransitionWithOriginTransform(const Engine::UI::RectTransform* origin);
    void SetBadgeToTravelToDestinationTransform(const Engine::UI::RectTransform* destination,
                                                std::function<void()> completion);

private:
    void SetBadgeActive(bool active);
    // A generic tweener over the factor with the step's timing and curve.
    static KVT::UI::KVTTweenerPtr CreateSimpleAnimation(float duration, float delay, Easing easing,
                                                        const KVT::UI::KVTAnimationCurvePtr& curve,
                                                        std::function<void(float)> update);
    void PlaceHead(const Engine::Rect& rect);
    std::unique_ptr<KVT::UI::KVTTweenSequenceController> initialSequence_;
    std::unique_ptr<KVT::UI::KVTTweenSequenceController> travelSequence_;
    bool isTransitioning_ = false;
};

}  // namespace TBX::Leagues
