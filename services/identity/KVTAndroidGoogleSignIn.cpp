/*
 * Passes sign-in and sign-out requests to the current plug-in and keeps the caller's callback in a
 * single slot until the answer comes. The answer object holds no callback itself: it queues a
 * closure for the main thread, which empties the slot and calls what was in it. Exceptions from
 * the plug-in or the callback are logged and go no further.
 */
#include "services/identity/KVTAndroidGoogleSignIn.h"

#include <exception>
#include <utility>

#include "foundations/dispatch/KVTThreadManager.h"
#include "foundations/logging/KVTLogger.h"
#include "platform/accounts/KVTDesktopGoogleSignInPlugin.h"

namespace KVT::Common {

namespace {
// Main thread only: set by a start, read and cleared by the answer's closure.
KVTAndroidGoogleSignIn::Callback& Pending() {
    static KVTAndroidGoogleSignIn::Callback pending;
    return pending;
}
// A null slot means the desktop plug-in; setting null again returns to it.
Platform::KVTIGoogleSignInPlugin*& PluginSlot() {
    static Platform::KVTIGoogleSignInPlugin* plugin = nullptr;
    return plugin;
}
Platform::KVTIGoogleSignInPlugin& Plugin() {
    static Platform::KVTDesktopGoogleSignInPlugin desktop;
    return PluginSlot() ? *PluginSlot() : desktop;
}
}  // namespace

void KVTAndroidGoogleSignIn::SetPlugin(Platform::KVTIGoogleSignInPlugin* plugin) {
    PluginSlot() = plugin;
}

bool KVTAndroidGoogleSignIn::HasPendingCallback() {
    return static_cast<bool>(Pending());
}

void KVTAndroidGoogleSignIn::StartGoogleSignInFlowAndroid(const std::string& webClientID,
                                                          bool silently, Callback callback) {
    // Stored before the plug-in starts, so that an answer arriving during the call already finds
    // it.
    Pending() = std::move(callback);
    try {
        Plugin().StartGoogleSignInFlow(webClientID, silently,
                                       std::make_shared<GoogleSignInCallback>());
    } catch (const std::exception& e) {
        KVTLogger::LogException(e);
    }
}

void KVTAndroidGoogleSignIn::StartGoogleSignOutFlowAndroid() {
    try {
        Plugin().StartGoogleSignOutFlow();
    } catch (const std::exception& e) {
        KVTLogger::LogException(e);
    }
}

void KVTAndroidGoogleSignIn::GoogleSignInCallback::OnCallback(bool success,
                                                              const std::string& userId,
                                                              const std::string& userIdToken,
                                                              const std::string& failureReason) {
    // The texts are copied into the closure because the references may be gone when it runs.
    KVTThreadManager::ExecuteOnMainThread([success, userId, userIdToken, failureReason] {
        // The slot is emptied before the call, so the callback may start a new sign-in, and a
        // second answer finds nothing to call.
        auto callback = std::move(Pending());
        Pending() = nullptr;
        if (!callback) return;
        try {
            callback(success, userId, userIdToken, failureReason);
        } catch (const std::exception& e) {
            KVTLogger::LogException(e);
        }
    });
}

}  // namespace KVT::Common
