#pragma once
// One reply of a lobby's REST exchange: the address asked, the reply text,
// the HTTP status (0 without a reply), the transport or parse error, and the
// payload read from the text on first use (the member named by the payload
// key, or the whole object without one).
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace TBX::Online::Network {

struct TBXOnlineNetworkLobbyRESTResponse {
    // A matchmaker's reply is a few small objects: a larger or deeper text
    // is refused unread, so that reading it stays within a frame.
    static constexpr std::size_t MAX_REPLY_BYTES = 256 * 1024;
    static constexpr std::size_t MAX_REPLY_DEPTH = 32;

    std::string responseTo;
    std::optional<std::string> responseText;
    std::int64_t responseCode = 0;
    std::optional<std::string> error;
    std::optional<std::string> responseDictKey;

    // The payload object; none when the text is empty, is not a JSON object
    // or lacks the payload member. Text that does not parse, or is past a
    // bound, sets `error`.
    const nlohmann::json* dictionary();

private:
    std::optional<nlohmann::json> dictionary_;
    bool read_ = false;
};

}  // namespace TBX::Online::Network
