#pragma once
// The A/B test manager as a launch link reaches it: a support or test link
// may place the player in a named test's bucket. The manager registers as
// its instance; without it the link's selection is ignored.
#include <string_view>

#include "foundations/core/KVTSingletonBehaviour.h"

namespace KVT::Common {

class KVTABTestManager : public KVTSingletonBehaviour<KVTABTestManager> {
public:
    virtual void HandleLaunchUrl(std::string_view testName, std::string_view bucketName) = 0;

protected:
    KVTABTestManager() = default;
};

}  // namespace KVT::Common
