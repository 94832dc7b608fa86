#pragma once
// The badge that carries a game's leagues points off the game results: it
// takes the picture of the badge it starts from, appears there, grows for
// its first scale step, then flies to its own resting place (where its
// template puts it, by the leagues entry) shrinking back, shows the change
// of points ("+#;-#;0") and hides when it lands.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector3.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "ui/framework/tween/KVTTweenerBase.h"

namespace Rummy::Results {

class TBXLeaguesPointsTallyBadge : public Engine::Component {
public:
    static void DescribeFields(Engine::FieldTable<TBXLeaguesPointsTallyBadge>& t);
    ~TBXLeaguesPointsTallyBadge() override;

    // Nothing for none.
    void InitiateBadgeTransitionWithOriginImage(const Engine::UI::Image* origin);
    void SetPointsTallyBadgePoints(std::int32_t points);
    // Drawn above its siblings.
    void ForceBadgeToTop();
    bool isFlying() const { return flight_ != nullptr && !flight_->tweenCompleted(); }

    Engine::Handle<Engine::UI::Image> badgeImage;
    Engine::Handle<Engine::UI::Label> pointsLabel;
    // The first scale step, and the flight after it, seconds; the badge's
    // size at the top of the first step.
    float initialScaleAnimationTime = 0.35f;
    float flightDuration = 0.6f;
    float initialScale = 1.3f;

private:
    void Stop();
    KVT::UI::KVTTweenerPtr flight_;
    // Where the badge rests, taken the first time it flies.
    Engine::Vector3 rest_{0.0f, 0.0f, 0.0f};
    bool restKnown_ = false;
};

}  // namespace Rummy::Results
