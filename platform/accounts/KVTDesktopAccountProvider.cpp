/*
 * Answers every sign-in with a failure before SignIn returns, so the callback runs inside the
 * caller's own call.
 */
#include "platform/accounts/KVTDesktopAccountProvider.h"

#include <utility>

namespace KVT::Platform {

KVTDesktopAccountProvider::KVTDesktopAccountProvider(std::string serviceName)
    : serviceName_(std::move(serviceName)) {}

void KVTDesktopAccountProvider::SignIn(bool, Callback onResult) {
    if (!onResult) return;
    KVTAccountSignInResult result;
    // For "Apple" the text begins "SignInUnavailable: Apple sign-in"; success keeps its default of
    // false.
    result.failureReason = std::string(kUnavailableReason) + ": " + serviceName_ +
                           " sign-in is not available on this device";
    onResult(result);
}

}  // namespace KVT::Platform
