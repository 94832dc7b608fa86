#pragma once
// The data-rights manager as the start-up sign-in tells it its result (false
// when no sign-in is attempted). The manager registers as its instance.
#include "foundations/core/KVTSingletonBehaviour.h"

namespace KVT::Common {

class KVTUserDataRightsManager : public KVTSingletonBehaviour<KVTUserDataRightsManager> {
public:
    virtual void UserAuthenticatedFromSocialManager(bool signedIn) = 0;

protected:
    KVTUserDataRightsManager() = default;
};

}  // namespace KVT::Common
