#pragma once
// The desktop has no platform account: every sign-in fails at once with a
// reason that says so; a sign-out does nothing.
#include "platform/accounts/KVTIGoogleSignInPlugin.h"

namespace KVT::Platform {

class KVTDesktopGoogleSignInPlugin : public KVTIGoogleSignInPlugin {
public:
    static constexpr const char* kUnavailableReason =
        "SignInUnavailable: Google sign-in is not available on this device";

    void StartGoogleSignInFlow(const std::string& webClientId, bool silently,
                               std::shared_ptr<KVTGoogleSignInCallbackInterface> callback) override;
    void StartGoogleSignOutFlow() override {}
};

}  // namespace KVT::Platform
