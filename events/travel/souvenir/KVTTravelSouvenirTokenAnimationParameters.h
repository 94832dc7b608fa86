#pragma once
// How a found souvenir token animates: the flash on the card, the coin
// growing on it (the last coin of a deal grows at the screen centre and
// shrinks back), its flight into the objective header, and the extra wait of
// the winning sequence. Delays and durations in seconds; the values come
// from the shipped configuration.
#include "ui/framework/tween/KVTTweenerBase.h"

namespace KVT::Events::TravelSouvenir {

struct KVTTravelSouvenirTokenAnimationParameters {
    using Easing = ::KVT::UI::KVTTweenerBase::TweenEasing;

    float flareTapDelay = 0.0f, flareDragDelay = 0.0f, flareDuration = 0.3f;
    Easing flareOpacityEasing = Easing::Linear;
    float coinGrowTapDelay = 0.0f, coinGrowDragDelay = 0.0f, coinGrowDuration = 0.2f,
          coinGrowEndScale = 1.3f;
    Easing coinGrowEasing = Easing::Linear;
    float finalCoinGrowDuration = 0.4f, finalCoinGrowEndScale = 2.0f;
    Easing finalCoinGrowEasing = Easing::Linear, finalCoinGrowPositionEasing = Easing::Linear;
    float finalCoinShrinkDelay = 0.2f, finalCoinShrinkDuration = 0.2f,
          finalCoinShrinkEndScale = 1.0f;
    Easing finalCoinShrinkEasing = Easing::Linear;
    float coinFlyDelay = 0.0f, coinFlyDuration = 0.5f, coinFlyEndScale = 0.5f;
    Easing coinFlyScaleEasing = Easing::Linear, coinFlyPositionEasing = Easing::Linear;
    float finalCoinFlyDelay = 0.1f;
    float gameWonDelay = 0.25f;
};

}  // namespace KVT::Events::TravelSouvenir
