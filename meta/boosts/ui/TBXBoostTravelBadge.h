#pragma once
// The boost badge of the XP-boost-earned popup: it grows in where it stands,
// then flies to its destination, shrinking or growing to the destination's
// width on the way, and reports its arrival once.
//
// Data fields: "beforeTransitionDelayTime", "entranceDuration",
// "travelDuration" (seconds).
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector3.h"
#include "engine/ui/RectTransform.h"
#include "meta/boosts/ui/TBXIBoostTravelBadge.h"

namespace TBX::Boosts {

class TBXBoostTravelBadge : public Engine::Component, public TBXIBoostTravelBadge {
public:
    static void DescribeFields(Engine::FieldTable<TBXBoostTravelBadge> t);

    void InitiateBadgeTransition() override;
    void SetBadgeToTravelToDestination(Engine::UI::RectTransform* destination,
                                       std::function<void()> onArrival) override;
    float beforeTransitionDelayTime() const override { return beforeTransitionDelay; }
    bool IsTravelling() const { return travelling; }

    float beforeTransitionDelay = 0.6f;
    float entranceDuration = 0.3f;
    float travelDuration = 0.6f;

protected:
    void OnFrame() override;

private:
    enum class Phase { Idle, Entrance, Flight };
    Phase phase = Phase::Idle;
    bool travelling = false;
    float elapsed = 0.0f;
    Engine::Vector3 fromPosition, fromScale, toScale;
    Engine::Handle<Engine::UI::RectTransform> destination;
    std::function<void()> arrival;
};

}  // namespace TBX::Boosts
