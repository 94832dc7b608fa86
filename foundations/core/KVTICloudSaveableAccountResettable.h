#pragma once
#include "foundations/core/KVTICloudSaveable.h"

namespace KVT::Common {

// Cloud-saved state that also returns to fresh when the player's account is reset.
class KVTICloudSaveableAccountResettable : public virtual KVTICloudSaveable {
public:
    virtual void ResetPlayerAccountData() = 0;
};

}  // namespace KVT::Common
