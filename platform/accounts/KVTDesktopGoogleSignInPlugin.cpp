/*
 * Reports the failure on the calling thread, before the call returns, with empty user id and
 * token.
 */
#include "platform/accounts/KVTDesktopGoogleSignInPlugin.h"

namespace KVT::Platform {

void KVTDesktopGoogleSignInPlugin::StartGoogleSignInFlow(
    const std::string&, bool, std::shared_ptr<KVTGoogleSignInCallbackInterface> callback) {
    if (callback) callback->OnCallback(false, {}, {}, kUnavailableReason);
}

}  // namespace KVT::Platform
