#pragma once
// The scheduler of smart local notifications, as far as features tell it
// how the player engages with them. The scheduler registers as its
// instance; without it (or with the capability off) nothing is recorded.
#include "foundations/core/KVTSingletonBehaviour.h"

namespace KVT::Common {

enum class KVTSmartNotificationTag : int { Goals = 1 };

class KVTSmartNotificationScheduler : public KVTSingletonBehaviour<KVTSmartNotificationScheduler> {
public:
    static bool IsCapabilityEnabled() {
        return instance() != nullptr && instance()->capabilityEnabled;
    }
    // The player engaged with the feature behind the tag.
    virtual void IncrementHistoryForTag(KVTSmartNotificationTag tag) = 0;

    bool capabilityEnabled = true;

protected:
    KVTSmartNotificationScheduler() = default;
};

}  // namespace KVT::Common
