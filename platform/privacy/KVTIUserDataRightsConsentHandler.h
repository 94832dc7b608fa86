#pragma once
// A first-launch consent popup (the current one or the legacy one): whether
// it must be shown, and showing it; `onAccepted` runs once the person has
// accepted.
#include <functional>

namespace KVT::Platform {

class KVTIUserDataRightsConsentHandler {
public:
    virtual ~KVTIUserDataRightsConsentHandler() = default;
    virtual bool ShouldShowUserDataRightsConsent() = 0;
    virtual void Init(bool isTablet, std::function<void()> onAccepted) = 0;
};

}  // namespace KVT::Platform
