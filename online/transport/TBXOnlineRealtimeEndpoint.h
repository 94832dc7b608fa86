#pragma once
// A room service address: "ws://host:port/path" or "wss://host:port/path"
// (port and path optional). Any other form is refused.
#include <optional>
#include <string>

namespace TBX::Online::Network::Realtime {

struct TBXOnlineRealtimeEndpoint {
    bool secure = false;
    std::string host;
    std::string port;
    std::string target = "/";

    static std::optional<TBXOnlineRealtimeEndpoint> Parse(const std::string& text);
};

}  // namespace TBX::Online::Network::Realtime
