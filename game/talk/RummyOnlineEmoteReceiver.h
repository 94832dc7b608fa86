#pragma once
// An emote another online player sent, as the online attachment hands it to
// the table: converted into a request for the sender's seat and passed to the
// emote manager's entry for received emotes.
#include "online/protocol/TBXOnlineNetworkMessagesIn.h"
#include "player/emotes/TBXEmoteRequest.h"

namespace Rummy::Talk {

class RummyOnlineEmoteReceiver {
public:
    // Player text lines have ids from here up to PLAYER_LINE_LAST_ID.
    static constexpr std::int32_t PLAYER_LINE_FIRST_ID = 3000;
    static constexpr std::int32_t PLAYER_LINE_LAST_ID = 9999;

    // The request of the message: a player text line for a line id, else the
    // default request of the emote (a name stands for an id below 1).
    static TBX::Emotes::TBXEmoteRequest::Ptr MakeRequest(
        const TBX::Online::Network::TBXOnlineNetworkMessageEmoteIn& message);
    // Nothing while emotes are off or without an online attachment; else
    // the request goes to the Rummy emote manager for the app's seat of the
    // sender. True when it was handed over.
    static bool ReceiveEmoteRequest(
        const TBX::Online::Network::TBXOnlineNetworkMessageEmoteIn& message);
};

}  // namespace Rummy::Talk
