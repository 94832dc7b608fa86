#pragma once
// The Google sign-in of the app's Android plug-in, through the by-name call
// bridge: the plug-in's static "StartGoogleSignInFlow" (web client id, silent
// flag, callback proxy) and "StartGoogleSignOutFlow" (no arguments). The
// plug-in answers a sign-in by calling "OnCallback" (success, user id,
// identity token, failure reason) on the proxy, from a thread of its own;
// the proxy hands the four values to the callback object it was made for.
// A call that the bridge refuses throws to the caller. Without a bridge
// (off a device) nothing is called. Dormant here: the desktop's plug-in
// serves this app.
#include <memory>
#include <string>

#include "platform/accounts/KVTIGoogleSignInPlugin.h"

namespace KVT::Platform::Android {
class KVTIAndroidCallBridge;
}

namespace KVT::Platform {

class KVTAndroidGoogleSignInPlugin : public KVTIGoogleSignInPlugin {
public:
    static constexpr const char* PLUGIN_CLASS = "com.quorvant.rummyengine.KVTGoogleSignIn";
    static constexpr const char* CALLBACK_INTERFACE =
        "com.quorvant.rummyengine.KVTGoogleSignInCallbackInterface";

    explicit KVTAndroidGoogleSignInPlugin(Android::KVTIAndroidCallBridge* bridge);

    void StartGoogleSignInFlow(const std::string& webClientId, bool silently,
                               std::shared_ptr<KVTGoogleSignInCallbackInterface> callback) override;
    void StartGoogleSignOutFlow() override;

private:
    Android::KVTIAndroidCallBridge* bridge_;
};

}  // namespace KVT::Platform
