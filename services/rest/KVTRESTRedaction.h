#pragma once
// Masks the secrets that REST traffic carries before any of it reaches a log:
// the query fields "sharedKey" and "signature" of the token request, the
// "ApplicationToken" and "X-TD-Write-Key" headers, and the "token" field of a
// token reply.
#include <string>
#include <string_view>
#include <vector>

#include "services/rest/KVTRESTParameter.h"

namespace KVT::Common::KVTRESTRedaction {

inline constexpr std::string_view MASK = "***";

// True for a query field or header whose value must never be logged.
bool IsSecretName(std::string_view name);
// The URL with the values of secret query fields replaced by the mask.
std::string RedactUrl(std::string_view url);
// A reply body with the value of a top-level JSON "token" field masked; other
// text unchanged.
std::string RedactContent(std::string_view content);
// "name=value" pairs of the parameters, secrets masked, for log lines.
std::string DescribeParameters(const std::vector<KVTRESTParameter>& parameters);

}  // namespace KVT::Common::KVTRESTRedaction
