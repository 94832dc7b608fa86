/*
 * Brings both sign-in callback shapes to one forwarding call.
 */
#include "ui/menus/social/KVTEngineSocialPlatform.h"

#include "foundations/logging/KVTLogger.h"

namespace KVT::Social {

void KVTEngineSocialPlatform::Authenticate(KVTGameServiceLocalUser* user, AuthCallback cb, bool) {
    KVT::Common::KVTLogger::Log("Authenticating the user! Or at least attempting to.");
    p.Authenticate(user, std::move(cb));
}

void KVTEngineSocialPlatform::Authenticate(KVTGameServiceLocalUser* user, AuthResultCallback cb,
                                           bool silent) {
    // Naming AuthCallback selects the overload above, where the attempt is logged once. The
    // wrapper drops the error text, so this caller learns only true or false.
    Authenticate(user, AuthCallback([cb = std::move(cb)](bool success, std::optional<std::string>) {
                     if (cb) cb(success);
                 }),
                 silent);
}

}  // namespace KVT::Social
