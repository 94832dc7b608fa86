// The game server's answers to an identity login and to an account link, as
// anything on the network could send them: the first byte picks the answer
// and its HTTP code, the rest is the body. The handlers never throw; a login
// answer always ends the login in flight and gives a session only with a
// successful reply; a link answer reports at most once.
#include <string>

#include "fuzz/FuzzSupport.h"
#include "services/identity/KVTAuthenticationManager.h"
#include "services/rest/KVTRESTResponse.h"

namespace KVT::Common {

// Reaches the manager's reply handlers without a network.
class KVTAuthenticationManagerTestAccess {
public:
    static void Login(KVTAuthenticationManager& m, const KVTRESTResponse& r, bool loadCloud,
                      const KVTAuthenticationManager::CloudLoadedCallback& callback) {
        m.SetIsLoggingIn(true);
        m.OnLoginReply(r, loadCloud, callback);
    }
    static void Link(KVTAuthenticationManager& m, const KVTRESTResponse& r,
                     const std::string& previousToken,
                     KVTAuthenticationManager::SignInCallback callback) {
        m.OnLinkReply(r, KVTAuthenticationManager::PROVIDER_GOOGLE, previousToken,
                      std::move(callback));
    }
};

}  // namespace KVT::Common

namespace {

using KVT::Common::KVTHttpStatusCode;

constexpr KVTHttpStatusCode kCodes[] = {KVTHttpStatusCode::OK, KVTHttpStatusCode::Forbidden,
                                        KVTHttpStatusCode::BadRequest,
                                        KVTHttpStatusCode::InternalServerError};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Fuzz::QuietLogs();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    using Access = KVT::Common::KVTAuthenticationManagerTestAccess;
    KVT::Common::KVTRESTResponse response;
    response.content = std::string(Fuzz::Text(data + 1, size - 1));
    response.statusCode = kCodes[data[0] % 4];
    const bool ok = response.statusCode == KVTHttpStatusCode::OK;
    response.responseStatus =
        ok ? KVT::Common::KVTResponseStatus::Completed : KVT::Common::KVTResponseStatus::Error;
    KVT::Common::KVTAuthenticationManager manager;
    manager.SetGamePlayerID("player");
    if (data[0] & 0x10) {
        int reports = 0;
        Access::Link(manager, response, (data[0] & 0x20) ? "earlier" : "",
                     [&](bool, const std::string&, float) { ++reports; });
        Fuzz::Check(reports <= 1);
        return 0;
    }
    Access::Login(manager, response, false, nullptr);
    Fuzz::Check(!manager.isLoggingIn());
    if (!ok) Fuzz::Check(!manager.HasValidSessionToken());
    return 0;
}
