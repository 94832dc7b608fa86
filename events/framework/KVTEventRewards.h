#pragma once
// The rewards of an event definition and the contracts of its reward
// definitions. A kind's rewards class derives from KVTEventRewards and says
// which rewards it gives; the base gives none.
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace KVT::Events {

class KVTIEventDefinition;
class KVTIEventInstance;
class KVTIEventRewardsStatus;

// Common to every reward definition.
class KVTIEventRewardDefinition {
public:
    virtual ~KVTIEventRewardDefinition() = default;
};

// How an aspect-ratio fitter keeps an icon's shape.
enum class KVTBadgeAspectMode {
    None = 0,
    WidthControlsHeight = 1,
    HeightControlsWidth = 2,
    FitInParent = 3,
    EnvelopeParent = 4,
};

// A badge: its images and colours for an event and the status of its reward.
class KVTIEventBadgeRewardDefinition : public KVTIEventRewardDefinition {
public:
    virtual std::string GetBadgeSprite(const KVTIEventDefinition* argEventDefinition,
                                       const KVTIEventRewardsStatus* argRewardStatus) const = 0;
    virtual std::string GetBadgeBorderSprite(
        const KVTIEventDefinition* argEventDefinition,
        const KVTIEventRewardsStatus* argRewardStatus) const = 0;
    virtual Engine::Color GetBadgeColor(const KVTIEventDefinition* argEventDefinition,
                                        const KVTIEventRewardsStatus* argRewardStatus) const = 0;
    virtual Engine::Color GetBadgeBorderColor(
        const KVTIEventDefinition* argEventDefinition,
        const KVTIEventRewardsStatus* argRewardStatus) const = 0;
    virtual KVTBadgeAspectMode GetBadgeIconAspectRatioMode() const = 0;
    virtual float GetBadgeIconAspectRatioScale() const = 0;
    virtual Engine::Vector3 GetBadgeBorderRectTransformScale() const = 0;
};

class KVTIEventCardBackRewardDefinition {
public:
    virtual ~KVTIEventCardBackRewardDefinition() = default;
    virtual int cardBackId() const = 0;
};

class KVTIEventCardDecorationRewardDefinition : public KVTIEventRewardDefinition {
public:
    // Resource paths of the decoration textures for the event.
    virtual std::vector<std::string> GetCardDecorationTextures(
        const KVTIEventInstance* argEventInstance) const = 0;
    virtual bool shouldAlsoAwardCardBacks() const = 0;
    virtual std::vector<const KVTIEventCardBackRewardDefinition*> GetCardBackReward(
        const KVTIEventInstance* argEventInstance) const = 0;
};

class KVTEventRewards {
public:
    virtual ~KVTEventRewards() = default;
    virtual bool hasBadgeReward() const { return false; }
    virtual const KVTIEventBadgeRewardDefinition* badgeReward() const { return nullptr; }
    virtual bool hasCardDecorationReward() const { return false; }
    virtual const KVTIEventCardDecorationRewardDefinition* cardDecorationReward() const {
        return nullptr;
    }
    virtual bool hasCardBackReward() const { return false; }
    virtual const KVTIEventCardBackRewardDefinition* cardBackReward() const { return nullptr; }
};

}  // namespace KVT::Events
