#pragma once
// The consent-notice step: runs the notice where it applies and calls back
// once consent is settled (at once where it does not apply).
#include <functional>

namespace KVT::Platform {

class KVTIConsentManagementHandler {
public:
    virtual ~KVTIConsentManagementHandler() = default;
    virtual void CheckConsentManagement(std::function<void()> onComplete) = 0;
};

}  // namespace KVT::Platform
