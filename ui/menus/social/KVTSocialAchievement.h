#pragma once
// A goal whose progress is mirrored to an achievement of the platform's game
// service. The goals feature supplies them; each saves its own keys (the
// achieved flag "IsAchieved" and its statistics) under the prefix it is given.
#include <cstdint>

#include "foundations/core/KVTISaveable.h"
#include "game/base/services/KVTIGoalBase.h"
#include "ui/menus/social/KVTSocialAchievementDefinition.h"

namespace KVT::Social {

class KVTSocialAchievement : public Common::KVTIGoalBase, public Common::KVTISaveable {
public:
    // Picks the first progressive statistic as its progress; with one, sets
    // its service definition (id: the achievement manager's service id of
    // its goal id, target: its maximum progress). False without one.
    virtual bool Initialize() = 0;
    // Adds the amount to its progress; achieved when it reaches the maximum.
    virtual void CatchUpToExternalProgress(std::int32_t amount) = 0;
    // Not achieved, progress 0.
    virtual void ResetAchievementProgress() = 0;
    virtual std::int32_t GetProgressCurValue() const = 0;
    virtual std::int32_t GetProgressMaxValue() const = 0;
    virtual const KVTSocialAchievementDefinition& achievementDefinition() const = 0;
};

}  // namespace KVT::Social
