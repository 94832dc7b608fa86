#pragma once
// The bridge between the identity login and the platform account's sign-in
// plug-in: it starts the sign-in and the sign-out and brings the plug-in's
// answer, which arrives on a thread of the plug-in's own, back to the main
// thread as one call of the newest caller's callback.
#include <functional>
#include <memory>
#include <string>

#include "platform/accounts/KVTIGoogleSignInPlugin.h"

namespace KVT::Common {

class KVTAndroidGoogleSignIn {
public:
    // success, user id, identity token (a JSON web token), failure reason.
    using Callback =
        std::function<void(bool, const std::string&, const std::string&, const std::string&)>;

    // The plug-in the bridge talks to; the desktop's (every sign-in fails)
    // until one is set. Not owned.
    static void SetPlugin(Platform::KVTIGoogleSignInPlugin* plugin);

    // A new sign-in replaces the pending callback.
    static void StartGoogleSignInFlowAndroid(const std::string& webClientID, bool silently,
                                             Callback callback);
    static void StartGoogleSignOutFlowAndroid();
    static bool HasPendingCallback();

    // The plug-in's callback object: hands the answer to the main thread.
    class GoogleSignInCallback : public Platform::KVTGoogleSignInCallbackInterface {
    public:
        void OnCallback(bool success, const std::string& userId, const std::string& userIdToken,
                        const std::string& failureReason) override;
    };
};

}  // namespace KVT::Common
