/*
 * Packs a type name and a body into one string behind a length byte, and splits such a string into
 * copies of both, leaving the body undecoded.
 */
#include "online/transport/TBXOnlineRealtimeFrame.h"

namespace TBX::Online::Network::Realtime {

std::string TBXOnlineRealtimeFrame::Encode(std::string_view type, std::string_view body) {
    if (type.empty() || type.size() > 255) return {};
    std::string bytes;
    bytes.reserve(1 + type.size() + body.size());
    bytes.push_back(static_cast<char>(static_cast<unsigned char>(type.size())));
    bytes.append(type);
    bytes.append(body);
    return bytes;
}

std::optional<TBXOnlineRealtimeFrame> TBXOnlineRealtimeFrame::Decode(std::string_view bytes) {
    if (bytes.empty()) return std::nullopt;
    // Without the unsigned cast, a length of 128 or more would turn negative where char is signed.
    const std::size_t length = static_cast<unsigned char>(bytes[0]);
    if (length == 0 || bytes.size() < 1 + length) return std::nullopt;
    TBXOnlineRealtimeFrame frame;
    frame.type.assign(bytes.substr(1, length));
    frame.body.assign(bytes.substr(1 + length));
    return frame;
}

}  // namespace TBX::Online::Network::Realtime
