#pragma once
// The pictures of one travel event, as resource paths (an empty path is no
// picture): hub icons, overlay and background, the in-game button's and the
// prompt's icons, the badge in colour and in grey, and the level marker.
#include <functional>
#include <string>

#include "events/framework/KVTIEventAssets.h"
#include "events/travel/KVTTravelEventBadgeStatus.h"

namespace KVT::Events::Travel {

class KVTTravelEventAssets : public KVTIEventAssets {
public:
    std::string eventHubIcon() const override { return _eventHubIcon; }
    std::string eventHubIconCompleted() const override { return _eventHubIconCompleted; }
    std::string eventHubIconShadow() const override { return _eventHubIconShadow; }
    // The locked overlay when it is set and loads, otherwise the shadow.
    std::string eventHubLockedOverlay() const override {
        if (!_eventHubLockedOverlay.empty() &&
            (!spriteLoads || spriteLoads(_eventHubLockedOverlay)))
            return _eventHubLockedOverlay;
        return _eventHubIconShadow;
    }
    std::string eventHubBackground() const override { return _eventHubBackground; }
    std::string playfieldButtonIcon() const override { return _playfieldButtonIcon; }
    std::string eventPromptIcon() const override { return _eventPromptIcon; }
    std::string eventHubIconBarEmptyIcon() const override { return {}; }
    // Travel events show no icon bar in the hub: a programming error.
    std::string GetEventHubBarIcon(int argIndex) const override;

    const std::string& badgeSprite() const { return _badgeSprite; }
    const std::string& grayscaleBadgeSprite() const { return _grayscaleBadgeSprite; }
    bool grayscaleBadgeIsSet() const { return !_grayscaleBadgeSprite.empty(); }
    const std::string& markerSprite() const { return _markerSprite; }
    // The badge shows in colour only once all three badges are earned, or
    // when there is no grey picture.
    std::string GetBadgeSpriteForStatus(KVTTravelEventBadgeStatus status) const {
        if (status > KVTTravelEventBadgeStatus::SecondBadge || !grayscaleBadgeIsSet())
            return _badgeSprite;
        return _grayscaleBadgeSprite;
    }

    std::string _eventHubIcon;
    std::string _eventHubIconCompleted;
    std::string _eventHubIconShadow;
    std::string _eventHubLockedOverlay;
    std::string _eventHubBackground;
    std::string _playfieldButtonIcon;
    std::string _eventPromptIcon;
    std::string _badgeSprite;
    std::string _grayscaleBadgeSprite;
    std::string _markerSprite;
    // Whether a picture of that path loads; none counts every set path.
    std::function<bool(const std::string&)> spriteLoads;
};

}  // namespace KVT::Events::Travel
