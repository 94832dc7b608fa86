#pragma once
// The scheduler of smart local notifications, as far as features tell it
// how the player engages with them. The scheduler registers as its
// instance; without it (or with the capability off) nothing is recorded.
#include "foundations/core/KVTSingletonBehaviour.h"

namespace KVT::Common {

enum class KVTSmartNotificationTag : int {
    None = 0,
    Goals = 1,
    Comeback = 2,
    Streak = 3,
    GameInProgress = 4,
    Achievements = 1001,
    Seasons = 1002,
    Tournaments = 1003,
    DailyChallenger = 1004,
    Champions = 1005,
    CaptureTheCrowns = 1006,
    SpecialOpponents = 1007,
    Leagues = 1008,
    OnlineGame = 1009,
};

class KVTISmartNotificationScheduler
    : public KVTSingletonBehaviour<KVTISmartNotificationScheduler> {
public:
    static bool IsCapabilityEnabled() {
        return instance() != nullptr && instance()->isSmartNotificationCapabilityEnabled();
    }
    virtual bool isSmartNotificationCapabilityEnabled() const = 0;
    // The player engaged with the feature behind the tag.
    virtual void IncrementHistoryForTag(KVTSmartNotificationTag tag) = 0;

protected:
    KVTISmartNotificationScheduler() = default;
};

}  // namespace KVT::Common
