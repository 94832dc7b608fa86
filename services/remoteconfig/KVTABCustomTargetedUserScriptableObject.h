#pragma once
// A targeting asset of an A/B test: its check must pass before the player's
// first placement in the test (unless a link forced a bucket, which sets the
// override).
#include <string>

#include "services/remoteconfig/KVTABTest.h"

namespace KVT::Scripts::Common {

class KVTABCustomTargetedUserScriptableObject {
public:
    virtual ~KVTABCustomTargetedUserScriptableObject() = default;
    // A new check bound to this asset on every read.
    virtual KVT::Common::KVTABTest::CustomIsTargetedUserCheck targetedUserAdditionalCheck() = 0;
    void SetOverrideInitialization(bool value) { overrideInitialization = value; }

    std::string name;
    bool overrideInitialization = false;
};

}  // namespace KVT::Scripts::Common
