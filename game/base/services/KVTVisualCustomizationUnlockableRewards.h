#pragma once
// The unlocked visual rewards (card backs and faces) as a support link
// restores them. The store registers as its instance; without it the link
// is ignored.
#include <string>

#include "foundations/core/KVTSingletonBehaviour.h"

namespace KVT::Common {

class KVTVisualCustomizationUnlockableRewards
    : public KVTSingletonBehaviour<KVTVisualCustomizationUnlockableRewards> {
public:
    // The store checks the hash itself and logs a mismatch.
    virtual void AttemptRewardRestoreAFromUrl(const std::string& code, const std::string& hash) = 0;

protected:
    KVTVisualCustomizationUnlockableRewards() = default;
};

}  // namespace KVT::Common
