#pragma once
// The room message "emote" from another player: the sending seat as the
// server numbers it, the emote or line id, and the emote's cross-compatible
// name (which stands for the id when the id is below 1).
#include <cstdint>
#include <string>

namespace TBX::Online {

struct TBXOnlineNetworkMessageEmoteIn {
    int playerIndex = 0;
    std::int32_t emoteId = 0;
    std::string emoteName;
};

}  // namespace TBX::Online
