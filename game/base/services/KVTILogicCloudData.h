#pragma once
// A feature manager whose saved data the game logic carries through the cloud
// merge, the export copy and the account reset; each feature supplies its own.
#include "foundations/core/KVTICloudSaveable.h"

namespace KVT::Common {

class KVTILogicCloudData : public KVTICloudSaveable {
public:
    virtual void ResetPlayerAccountData() = 0;
};

}  // namespace KVT::Common
