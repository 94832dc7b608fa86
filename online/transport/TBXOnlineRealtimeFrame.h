#pragma once
// The frames of the real-time room connection. Every frame is one binary
// WebSocket message laid out as
//
//   byte 0        length N of the type name (1 to 255)
//   bytes 1..N    the type name, UTF-8
//   bytes N+1..   the body: a MessagePack map
//
// Room messages travel under their own names ("joinGame", "ping", ...). The
// connection's own frames carry names that start with '$':
//
//   "$join"       client: {"roomId", "options": {"entityId", "matchId"}}; a
//                 rejoin of the same seat adds "sessionId" to the options
//   "$reconnect"  client: {"roomId", "sessionId"}
//   "$joined"     service: {"roomId", "sessionId"} (the session of the seat)
//   "$error"      service: {"code", "message"}; before "$joined" it refuses
//                 the join or reconnection (code 4212: the room is gone),
//                 after it is a room error
//   "$leave"      client: {"consented"}; the service then closes with 1000
//
// A connection lost without a close frame reports close code 1006.
#include <optional>
#include <string>
#include <string_view>

namespace TBX::Online::Network::Realtime {

struct TBXOnlineRealtimeFrame {
    static constexpr const char* JOIN = "$join";
    static constexpr const char* RECONNECT = "$reconnect";
    static constexpr const char* JOINED = "$joined";
    static constexpr const char* ERROR = "$error";
    static constexpr const char* LEAVE = "$leave";

    std::string type;
    std::string body;

    // Empty for a type name that does not fit the layout.
    static std::string Encode(std::string_view type, std::string_view body);
    // None when the bytes do not hold a type name.
    static std::optional<TBXOnlineRealtimeFrame> Decode(std::string_view bytes);
};

}  // namespace TBX::Online::Network::Realtime
