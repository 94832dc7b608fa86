#pragma once
// Who looks for a match, and the lobby connection parameters.
#include <string>

#include "online/protocol/TBXOnlineNetworkFields.h"

namespace TBX::Online::Network {

struct TBXOnlineNetworkLobbyRoomTicket {
    std::string playerId;
    TBXOnlineJson parameters = TBXOnlineJson::object();
};

}  // namespace TBX::Online::Network
