#pragma once
// Rewrites one query field of a URL.
#include <string>
#include <string_view>

namespace KVT::Common::KVTNetworkingUtil {

// Sets `parameterName` to `value` in the URL's query (in place when the field
// exists, else appended) and returns the URL with its other parts unchanged.
// Every field is written back percent-encoded, so a value holding "&", "="
// or "#" stays one value.
std::string SetQueryParameter(std::string_view urlString, std::string_view parameterName,
                              std::string_view value);

}  // namespace KVT::Common::KVTNetworkingUtil
