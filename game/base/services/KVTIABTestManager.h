#pragma once
// The A/B test manager as the start-up and a launch link reach it: the tests
// pick their buckets at start-up, and a support or test link may place the
// player in a named test's bucket. The manager registers as its instance;
// without it the link's selection is ignored.
#include <string_view>

#include "foundations/core/KVTSingletonBehaviour.h"

namespace KVT::Common {

class KVTIABTestManager : public KVTSingletonBehaviour<KVTIABTestManager> {
public:
    virtual void HandleLaunchUrl(std::string_view testName, std::string_view bucketName) = 0;
    // Sets up the tests for this run; a new user may be placed in new tests.
    virtual void InitializeTests(bool isNewUser) = 0;

protected:
    KVTIABTestManager() = default;
};

}  // namespace KVT::Common
