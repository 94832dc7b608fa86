#pragma once
// The card front of a decoration node: at rest on its spot for unlocked and
// achieved levels, hidden on locked ones, and revealed out of the node when
// the level opens: it grows, shrinks, is slung halfway to its spot with a
// tilt and settles there. Driven by the map's frame.
#include <functional>
#include <memory>
#include <optional>

#include "engine/render/Texture.h"
#include "events/sagamap/KVTSagaMapLevelMarker.h"
#include "events/sagamap/layout/KVTDecorationRevealTiming.h"
#include "events/sagamap/layout/KVTSagaMapNodeRules.h"
#include "ui/framework/tween/KVTTweenerBase.h"

namespace KVT::SagaMap {

class KVTSagaMapDecorationCard {
public:
    static constexpr int DECORATION_FRONT_DEFAULT_SORTING_LAYER = 7;
    static constexpr int DECORATION_FRONT_ANIMATION_SORTING_LAYER = 15;

    struct Spot {
        KVTMapPoint position;
        float rotation = 0.0f;  // degrees
    };

    using Easing = UI::KVTTweenerBase::TweenEasing;
    // The reveal's easings, set in the button's template; the sling's move
    // is always back-in.
    struct Easings {
        Easing cardExpandEasing = Easing::Linear;
        Easing cardShrinkEasing = Easing::Linear;
        Easing slingRotationEasing = Easing::ExpoOut;
        Easing cardToSpotPositionTweenEasing = Easing::ExpoOut;
        Easing cardToSpotRotationTweenEasing = Easing::ExpoOut;
    };

    KVTDecorationRevealTuning tuning;
    Easings easings;
    std::function<void(const char*)> playAudioHook;

    void UpdateState(KVTNodeState state, const std::optional<Spot>& spot);
    // Without a node or spot the card hides and the reveal completes at once.
    void PlayReveal(const std::optional<KVTMapPoint>& node, const std::optional<Spot>& spot,
                    float onCompleteDelay, std::function<void()> onComplete);
    void Update(float seconds);

    // The level's decoration picture on the card front; none keeps the
    // template's art.
    void SetPicture(std::shared_ptr<const Engine::Texture> picture) {
        picture_ = std::move(picture);
    }
    const std::shared_ptr<const Engine::Texture>& picture() const { return picture_; }

    bool visible() const { return visible_; }
    bool revealing() const { return revealing_; }
    KVTMapPoint position() const { return position_; }
    float scale() const { return scale_; }
    float rotation() const { return rotation_; }
    int sortingOrder() const { return sortingOrder_; }
    // How many times the unlocked effect has played: once per reveal, when
    // the card has grown out of its node.
    unsigned unlockedEffectPlays() const { return unlockedEffectPlays_; }

private:
    void Evaluate();

    std::shared_ptr<const Engine::Texture> picture_;
    bool visible_ = false, revealing_ = false;
    KVTMapPoint position_;
    float scale_ = 0.0f, rotation_ = 0.0f;
    int sortingOrder_ = DECORATION_FRONT_DEFAULT_SORTING_LAYER;
    KVTDecorationRevealTimeline timeline_;
    KVTMapPoint from_, mid_, to_;
    float elapsed_ = 0.0f;
    bool grewSounded_ = false, slingSounded_ = false, landSounded_ = false;
    unsigned unlockedEffectPlays_ = 0;
    std::function<void()> onComplete_;
};

}  // namespace KVT::SagaMap
