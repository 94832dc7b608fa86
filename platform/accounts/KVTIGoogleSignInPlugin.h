#pragma once
// The platform account's sign-in as the device's plug-in offers it: a sign-in
// with the app's web client id that answers once, from a thread of the
// plug-in's own, through the callback object it was handed; and a sign-out
// that answers nothing.
#include <memory>
#include <string>

namespace KVT::Platform {

class KVTGoogleSignInCallbackInterface {
public:
    virtual ~KVTGoogleSignInCallbackInterface() = default;
    // The identity token is the account's signed JSON web token.
    virtual void OnCallback(bool success, const std::string& userId, const std::string& userIdToken,
                            const std::string& failureReason) = 0;
};

class KVTIGoogleSignInPlugin {
public:
    virtual ~KVTIGoogleSignInPlugin() = default;
    virtual void StartGoogleSignInFlow(
        const std::string& webClientId, bool silently,
        std::shared_ptr<KVTGoogleSignInCallbackInterface> callback) = 0;
    virtual void StartGoogleSignOutFlow() = 0;
};

}  // namespace KVT::Platform
