#pragma once
// What one REST request ended with, handed once to its handler.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "services/rest/KVTRESTParameter.h"
#include "services/rest/KVTRESTTypes.h"

namespace Engine::Net {
struct HttpResponse;
}

namespace KVT::Common {

class KVTRESTResponse {
public:
    static constexpr std::string_view RESPONSE_STRING_FORMAT =
        "[Response]:{0}\n[Status]:{1}\n[URL]:{2}\n[Content]:{3}";
    static constexpr std::string_view RESPONSE_STRING_ERROR_FORMAT =
        "[Response]:{0}\n[Status]:{1}\n[URL]:{2}\n[Error]:{3}\n[Content]:{4}";

    KVTRESTResponse() = default;

    // From a finished transfer to `url`. Replies of 400 and above, time-outs
    // and transport failures are errors; the body is kept in every case.
    static KVTRESTResponse FromTransfer(const Engine::Net::HttpResponse& transfer, std::string url);
    // A failure found before or instead of a transfer: status Error, HTTP code
    // 401 (as a refused token would give), no target, and failedBeforeTransfer
    // set so that callers can tell it from a real 401 reply.
    static KVTRESTResponse FromMessage(std::string message);
    // A response for a transfer that was never created.
    static KVTRESTResponse FromMissingTransfer();

    // Fields as the handler reads them.
    std::string content;
    std::optional<std::string> errorMessage;
    KVTResponseStatus responseStatus = KVTResponseStatus::None;
    KVTHttpStatusCode statusCode = KVTHttpStatusCode::OK;
    std::optional<std::string> targetUrl;
    std::vector<KVTRESTParameter> requestedParameters;
    // True for FromMessage responses: no request reached a server.
    bool failedBeforeTransfer = false;

    // The response as log text, with the secrets of signed requests and token
    // replies masked (see KVTRESTRedaction).
    std::string ToString() const;
};

}  // namespace KVT::Common
