#pragma once
// The cloud-save client of the maker's account service.
#include "foundations/core/KVTSingletonBehaviour.h"

namespace KVT::Common {

class KVTCloudSaveClient : public KVTSingletonBehaviour<KVTCloudSaveClient> {
public:
    static bool IsAvailable() { return instance() != nullptr && instance()->available; }
    virtual bool AttemptToShowCloudSaveAfterGamePopup() = 0;
    virtual void LoadLatestCloud() = 0;

    bool available = true;

protected:
    KVTCloudSaveClient() = default;
};

}  // namespace KVT::Common
