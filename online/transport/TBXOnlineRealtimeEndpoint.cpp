/*
 * Splits a room service address into scheme, host, port and target, and returns nothing as soon as
 * one part does not fit.
 */
#include "online/transport/TBXOnlineRealtimeEndpoint.h"

#include <algorithm>
#include <cctype>

namespace TBX::Online::Network::Realtime {

std::optional<TBXOnlineRealtimeEndpoint> TBXOnlineRealtimeEndpoint::Parse(const std::string& text) {
    TBXOnlineRealtimeEndpoint endpoint;
    std::string rest;
    if (text.rfind("ws://", 0) == 0) {
        rest = text.substr(5);
    } else if (text.rfind("wss://", 0) == 0) {
        endpoint.secure = true;
        rest = text.substr(6);
    } else {
        return std::nullopt;
    }
    const auto slash = rest.find('/');
    std::string authority = rest.substr(0, slash);
    if (slash != std::string::npos) endpoint.target = rest.substr(slash);
    const auto colon = authority.rfind(':');
    if (colon != std::string::npos) {
        endpoint.port = authority.substr(colon + 1);
        authority.resize(colon);
        // At most five digits reach std::stoi, so it cannot throw: 99999 converts and then fails
        // the range check, as does 0.
        const bool digits = !endpoint.port.empty() && endpoint.port.size() <= 5 &&
                            std::all_of(endpoint.port.begin(), endpoint.port.end(),
                                        [](unsigned char c) { return std::isdigit(c) != 0; });
        if (!digits || std::stoi(endpoint.port) > 65535 || std::stoi(endpoint.port) == 0) {
            return std::nullopt;
        }
    } else {
        endpoint.port = endpoint.secure ? "443" : "80";
    }
    // Letters, digits, dots and hyphens only, which also refuses bracketed IPv6 addresses and user
    // names before an "@".
    const bool hostOk =
        !authority.empty() && std::all_of(authority.begin(), authority.end(), [](unsigned char c) {
            return std::isalnum(c) != 0 || c == '.' || c == '-';
        });
    if (!hostOk) return std::nullopt;
    endpoint.host = authority;
    return endpoint;
}

}  // namespace TBX::Online::Network::Realtime
