#pragma once
// A first-launch consent popup (the current one or the legacy one): whether
// it must be shown, and showing it; `onAccepted` runs once the person has
// accepted. The loading screen that showed it tells it each turn of the
// screen, so popups laid out per orientation follow the turn.
#include <functional>

namespace KVT::Platform {

class KVTIUserDataRightsConsentHandler {
public:
    virtual ~KVTIUserDataRightsConsentHandler() = default;
    virtual bool ShouldShowUserDataRightsConsent() = 0;
    virtual void Init(bool isTablet, std::function<void()> onAccepted) = 0;
    // The screen turned to portrait (taller than wide) or to landscape.
    virtual void SetPortraitOrientation() = 0;
    virtual void SetLandscapeOrientation() = 0;
};

}  // namespace KVT::Platform
