// The identity service's answer to an application-token request, as anything
// on the network could send it: the first byte picks its HTTP code, the rest
// is the body. The handler never throws and answers every waiting caller
// once; a token is kept only from a successful reply that reads, and it is
// the reply's own "token" text.
#include <string>

#include "fuzz/FuzzSupport.h"
#include "services/rest/KVTNetworkAppToken.h"
#include "services/rest/KVTRESTResponse.h"

namespace {

using KVT::Common::KVTHttpStatusCode;
using Context = KVT::Common::KVTNetworkAppToken::AppTokenContext;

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
    KVT::Common::KVTRESTResponse response;
    response.content = std::string(Fuzz::Text(data + 1, size - 1));
    response.statusCode = kCodes[data[0] % 4];
    const bool ok = response.statusCode == KVTHttpStatusCode::OK;
    response.responseStatus =
        ok ? KVT::Common::KVTResponseStatus::Completed : KVT::Common::KVTResponseStatus::Error;

    Context context({}, "https://identity.invalid", "/token");
    context.HandleTokenRefreshResponse(response);
    const auto reply = Context::AppTokenJsonObject::Parse(response.content);
    if (!ok || !reply) Fuzz::Check(context.token().empty());
    if (!context.token().empty()) Fuzz::Check(context.token() == reply->token);
    return 0;
}
