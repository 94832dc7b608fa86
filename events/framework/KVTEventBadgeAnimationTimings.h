#pragma once
// The timings of a map's badge-earned animation (seconds, the dimmer's
// opacity, the spring's elasticity and the smallest scale the badge shrinks
// to in the rewards button), part of the weekly and travel-pattern kinds'
// badge node configurations.
namespace KVT::Events {

struct KVTEventBadgeAnimationTimings {
    float dimmerFadeInDuration = 0.15f;
    float badgeFadeInDuration = 0.3f;
    float badgeAppearDuration = 0.6f;
    float holdDuration = 1.35f;
    float moveToTabDuration = 0.6f;
    float badgeFadeOutDuration = 0.3f;
    float dimmerAlpha = 0.7f;
    float appearTweenElasticity = 2.0f;
    float minimumBadgeScale = 0.05f;
};

}  // namespace KVT::Events
