/*
 * Turns a sign-in request into a by-name static call on the Java plug-in and its answer back into
 * a typed callback. The callback object is wrapped in a proxy that travels as the call's last
 * argument, and the plug-in later invokes that proxy by method name.
 */
#include "platform/accounts/KVTAndroidGoogleSignInPlugin.h"

#include <utility>
#include <vector>

#include "platform/android/KVTIAndroidCallBridge.h"

namespace KVT::Platform {

namespace {

using Android::KVTAndroidValue;

// The plug-in's callback interface on the app side: its one method carries
// the sign-in's answer to the callback object.
class SignInCallbackProxy : public Android::KVTIAndroidProxy {
public:
    // Shares ownership, so the callback object lives at least as long as this proxy.
    explicit SignInCallbackProxy(std::shared_ptr<KVTGoogleSignInCallbackInterface> callback)
        : callback_(std::move(callback)) {}
    std::string interfaceName() const override {
        return KVTAndroidGoogleSignInPlugin::CALLBACK_INTERFACE;
    }
    KVTAndroidValue Invoke(const std::string& method,
                           const std::vector<KVTAndroidValue>& args) override {
        // Other method names and a null callback are answered with an empty value and otherwise
        // ignored.
        if (method != "OnCallback" || !callback_) return {};
        // A missing argument reads as an empty value instead of running past the end of the list.
        const auto at = [&args](std::size_t i) {
            return i < args.size() ? args[i] : KVTAndroidValue{};
        };
        callback_->OnCallback(Android::AsBool(at(0)), Android::AsText(at(1)),
                              Android::AsText(at(2)), Android::AsText(at(3)));
        return {};
    }

private:
    std::shared_ptr<KVTGoogleSignInCallbackInterface> callback_;
};

}  // namespace

KVTAndroidGoogleSignInPlugin::KVTAndroidGoogleSignInPlugin(Android::KVTIAndroidCallBridge* bridge)
    : bridge_(bridge) {}

void KVTAndroidGoogleSignInPlugin::StartGoogleSignInFlow(
    const std::string& webClientId, bool silently,
    std::shared_ptr<KVTGoogleSignInCallbackInterface> callback) {
    // Without a bridge the callback is dropped unanswered, so a caller can't count on a result
    // here.
    if (bridge_ == nullptr) return;
    const auto proxy =
        bridge_->CreateProxy(std::make_shared<SignInCallbackProxy>(std::move(callback)));
    // The plug-in is reached by name, so the method name and the order of these arguments must
    // match its Java side.
    bridge_->CallStatic(PLUGIN_CLASS, "StartGoogleSignInFlow", {webClientId, silently, proxy},
                        Android::KVTAndroidKind::None);
}

void KVTAndroidGoogleSignInPlugin::StartGoogleSignOutFlow() {
    if (bridge_ == nullptr) return;
    bridge_->CallStatic(PLUGIN_CLASS, "StartGoogleSignOutFlow", {}, Android::KVTAndroidKind::None);
}

}  // namespace KVT::Platform
