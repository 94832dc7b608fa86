#include "game/table/RummyJokerSwapFlight.h"

#include <memory>

#include "engine/core/Handle.h"
#include "game/base/KVTCard.h"
#include "ui/framework/tween/KVTVector3Tweeners.h"

namespace Rummy::Table {

using KVT::Common::KVTCard;
using KVT::UI::KVTPositionTweener;
using KVT::UI::KVTScaleTweener;
using Easing = KVT::UI::KVTTweenerBase::TweenEasing;

namespace {

Engine::Vector3 Flat(float scale) {
    return {scale, scale, 1.0f};
}

// One stage: position and scale together; the completion follows the move.
void Stage(KVTCard& card, Engine::Vector3 from, Engine::Vector3 to, float fromScale, float toScale,
           float duration, float delay, Easing easing, std::function<void()> done) {
    Engine::Object* object = &card.GetObject();
    KVTScaleTweener::GetPooledTween(Flat(fromScale), Flat(toScale), object, false, duration, delay,
                                    easing)
        ->Start();
    KVTPositionTweener::GetPooledTween(from, to, object, false, duration, delay, easing,
                                       std::move(done))
        ->Start();
}

}  // namespace

void RummyJokerSwapFlight::Play(KVTCard& joker, Engine::Vector3 endPosition,
                                Engine::Vector3 startPosition, float startScale,
                                const Controller::RummyJokerSwapFlightTiming& timing,
                                std::function<void()> onLanded) {
    const float endScale = joker.GetNormalScaleValue();
    const float topScale = startScale * timing.scale;
    // The middle of the table, at the card's own depth.
    const Engine::Vector3 top{0.0f, 0.0f, startPosition.z};
    joker.CancelAllAnimations(false, false);
    joker.OverrideOrderInLayer(FLIGHT_ORDER_IN_LAYER);
    joker.GetTransform().SetLocalPosition(startPosition);
    joker.GetTransform().SetLocalScale(Flat(startScale));
    // A card gone with its table ends the flight where it is.
    Engine::Handle<KVTCard> card(&joker);
    auto landed = [card, endPosition, done = std::move(onLanded)] {
        if (KVTCard* c = card.Get()) {
            c->GetTransform().SetLocalPosition(endPosition);
            // Back to its normal scale and its neighbours' drawing order.
            c->CancelAllAnimations(false, false);
        }
        if (done) done();
    };
    // The landing waits out the hold at the top.
    auto land = [card, top, endPosition, topScale, endScale, timing,
                 landed = std::move(landed)]() mutable {
        if (KVTCard* c = card.Get())
            Stage(*c, top, endPosition, topScale, endScale, timing.downDuration,
                  timing.holdDuration, Easing::IOSEaseInOut, std::move(landed));
    };
    Stage(joker, startPosition, top, startScale, topScale, timing.upDuration, 0.0f, Easing::QuadOut,
          std::move(land));
}

}  // namespace Rummy::Table
