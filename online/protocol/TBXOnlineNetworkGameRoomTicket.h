#pragma once
// What is needed to join, rejoin or resume one game room. The lobby fills
// the address, room, match, entity and seat; the transport keeps the session
// of the first join so that a later join of the same ticket rejoins the seat.
#include <cstdint>
#include <string>

#include "online/protocol/TBXOnlineNetworkFields.h"

namespace TBX::Online::Network {

struct TBXOnlineNetworkGameRoomTicket {
    std::string serverEndpoint;
    std::string roomID;
    std::string sessionID;
    std::string entityId;
    std::string matchId;
    std::int32_t playerIdx = 0;
    std::int32_t numPlayersConnected = 0;
    TBXOnlineJson parameters = TBXOnlineJson::object();
    std::int64_t maximumReconnectionMs = 0;
    std::int64_t lastActiveTimestamp = 0;
    std::int32_t timersExpiredSinceLastRoundStart = 0;
    std::int64_t appReadyForRoundTimestamp = 0;
    std::int64_t serverRoundStartedTimestamp = 0;
    bool hasEntryForNextRound = false;
    bool hasReceivedOnGameWonAfterGameCompleted = false;
    bool consentedLeaveOfGameRoom = false;

    bool IsValid() const {
        return !serverEndpoint.empty() && !roomID.empty() && !entityId.empty() && !matchId.empty();
    }
};

}  // namespace TBX::Online::Network
