// The data-rights service's status replies (a portability request and its
// status), as anything on the network could send them. The parser never
// throws, and the claim code, put into an address as the manager puts it,
// cannot change the address's path or query.
#include <string>

#include "foundations/util/KVTUrlEncode.h"
#include "fuzz/FuzzSupport.h"
#include "services/privacy/KVTUserDataRightsManager.h"
#include "services/rest/KVTRESTResponse.h"

namespace {

bool Unreserved(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '_' || c == '.' || c == '~' || c == '%';
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Fuzz::QuietLogs();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using Manager = KVT::Common::KVTUserDataRightsManager;
    KVT::Common::KVTRESTResponse response;
    response.content = std::string(Fuzz::Text(data, size));
    const auto status = Manager::ParseStatus(response);
    if (!status) return 0;
    const std::string_view key = Manager::StatusTextKey(status->requestStatus);
    Fuzz::Check(key == "GDPR_PORTABILITY_STATUS_READY" ||
                key == "GDPR_PORTABILITY_STATUS_IN_PROGRESS" ||
                key == "GDPR_PORTABILITY_STATUS_RECEIVED");
    const std::string encoded = KVT::Common::UrlEncode(status->claimCode);
    for (const char c : encoded) Fuzz::Check(Unreserved(c));
    Fuzz::Check(KVT::Common::UrlDecode(encoded) == status->claimCode);
    return 0;
}
